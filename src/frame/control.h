#pragma once
// The screen controller: the program's main loop. It runs what the current screen id
// names and takes the id that comes back as the next one.

#include <memory>
#include <string>

class TControl {
public:
    /// Starts at "MAIN-MENU" and never returns; the program ends inside it.
    [[noreturn]] void mainLoop();
    /// One pass: runs the row of the id and returns the next id.
    std::string runScreen(const std::string& screenId);

    std::string where;  ///< the current screen id
};

extern std::unique_ptr<TControl> control;
