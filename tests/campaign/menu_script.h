#pragma once
// A player for the menu tests: actions that run after a given frame has been presented,
// counted from the script's start, and clicks at virtual-screen points. The tests run
// the game on a 1024x768 desktop, so a display pixel is a virtual unit. A screen that is
// still running after `kMaxFrames` fails the test instead of hanging it.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/gui.h"
#include "platform/headless.h"
#include "platform/input.h"

namespace menus {

class Script {
public:
    static constexpr long kMaxFrames = 3000;

    Script() : start(plat::headless::FramesPresented()) {
        plat::headless::OnFrame([this](long frame) {
            const long n = frame - start;
            frames = n;
            if (n > kMaxFrames) throw std::runtime_error("the screen did not end in time");
            const auto due = actions.find(n);
            if (due == actions.end()) return;
            const auto run = std::move(due->second);
            actions.erase(due);
            for (const auto& action : run) action();
        });
    }
    ~Script() { plat::headless::OnFrame({}); }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    /// Runs the action after the n-th frame from now has been presented (n from 1).
    void at(long n, std::function<void()> action) { actions[n].push_back(std::move(action)); }
    /// A left click (press and release) at the point, seen by the frame after the n-th.
    void clickAt(long n, float x, float y) {
        at(n, [x, y] {
            plat::headless::MovePointerPixels(x, y);
            plat::headless::SetButton(plat::kLeftButton, true);
            plat::headless::SetButton(plat::kLeftButton, false);
        });
    }
    /// A click on the centre of a layout's widget.
    void clickOn(long n, const TGui& gui, const std::string& id) {
        const TGuiObject* widget = gui.GetObject(id);
        if (!widget) throw std::logic_error("the layout has no widget " + id);
        clickAt(n, static_cast<float>(widget->dim.cx), static_cast<float>(widget->dim.cy));
    }
    void press(long n, int key) {
        at(n, [key] { plat::headless::PressKey(key); });
    }
    /// Frames presented since the script started.
    long presented() const { return frames; }

private:
    long start;
    long frames = 0;
    std::map<long, std::vector<std::function<void()>>> actions;
};

}  // namespace menus
