#pragma once
// The title screen.

#include <memory>
#include <string>

#include "frame/screen.h"
#include "platform/gfx.h"

class TMainMenu : public TEkran {
public:
    void Setup() override;
    void update() override;
    void draw() override;
    /// Runs the title screen until it has faded out; returns the next screen id.
    std::string mainLoop();

private:
    void prepare();
    plat::FontPtr titleFont;
    std::string title;
};

extern std::unique_ptr<TMainMenu> mainMenu;
