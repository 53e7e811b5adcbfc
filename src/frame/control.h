#pragma once
// The screen controller: the program's main loop. It runs what the current screen id
// names and takes the id that comes back as the next one.

#include <memory>
#include <string>

class TControl {
public:
    /// Starts on the title screen and never returns; the program ends inside it.
    [[noreturn]] void mainLoop();
    /// One pass: runs the row of the id (screen_ids.h) and returns the next id. An id
    /// without a row prints a console line and leads to the title screen.
    std::string runScreen(const std::string& screenId);

    std::string where;  ///< the current screen id
};

extern std::unique_ptr<TControl> control;
