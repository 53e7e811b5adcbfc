#pragma once
// Input played into a screen's own frame loop while it runs: each step is due at a frame
// counted from the moment the script starts (the first frame presented after it is 1).
// A step acts after its frame is presented, so the screen sees it in its next update.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "gui/gui.h"
#include "platform/aspect.h"
#include "platform/headless.h"
#include "platform/input.h"

namespace rig {

/// Frames a click takes: the button goes down, then up this many frames later.
inline constexpr long kClickFrames = 2;

class InputScript {
public:
    InputScript() = default;
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;
    ~InputScript() { plat::headless::OnFrame({}); }

    InputScript& at(long frame, std::function<void()> step) {
        steps_[frame].push_back(std::move(step));
        return *this;
    }
    /// The pointer to (x, y) in virtual units.
    InputScript& point(long frame, float x, float y) {
        return at(frame, [x, y] { plat::MoveAspectMouse(x, y); });
    }
    InputScript& press(long frame, bool down) {
        return at(frame, [down] { plat::headless::SetButton(plat::kLeftButton, down); });
    }
    /// A left click at (x, y): pointer and press at `frame`, release kClickFrames later.
    InputScript& click(long frame, float x, float y) {
        point(frame, x, y);
        press(frame, true);
        return press(frame + kClickFrames, false);
    }
    /// The same at a point with members x and y.
    template <class Point>
    InputScript& click(long frame, const Point& p) {
        return click(frame, p.x, p.y);
    }
    /// A left click at (x, y) that goes down and up between two frames, as a touchpad
    /// tap does; the screen sees it in the frame after `frame`.
    InputScript& tap(long frame, float x, float y) {
        return at(frame, [x, y] {
            plat::MoveAspectMouse(x, y);
            plat::headless::SetButton(plat::kLeftButton, true);
            plat::headless::SetButton(plat::kLeftButton, false);
        });
    }
    /// A tap on the centre of a layout's widget.
    InputScript& tapOn(long frame, const TGui& gui, const std::string& id) {
        const TGuiObject* widget = gui.GetObject(id);
        if (!widget) throw std::logic_error("the layout has no widget " + id);
        return tap(frame, static_cast<float>(widget->dim.cx), static_cast<float>(widget->dim.cy));
    }
    InputScript& key(long frame, int code) {
        return at(frame, [code] { plat::headless::PressKey(code); });
    }
    /// Saves the frame just presented as a PNG file.
    InputScript& shoot(long frame, const std::string& path) {
        return at(frame, [path] { plat::headless::SaveFramePng(path); });
    }

    /// A screen still running this many frames after the start fails the test instead
    /// of hanging it.
    InputScript& limit(long frames) {
        limit_ = frames;
        return *this;
    }

    /// Installs the script; the loop that runs next plays it.
    void start() {
        first_ = plat::headless::FramesPresented();
        plat::headless::OnFrame([this](long frame) {
            if (limit_ > 0 && frame - first_ > limit_) {
                throw std::runtime_error("the screen did not end in time");
            }
            const auto due = steps_.find(frame - first_);
            if (due == steps_.end()) return;
            for (const auto& step : due->second) step();
        });
    }
    /// Frames presented since the script started.
    long frames() const { return plat::headless::FramesPresented() - first_; }

private:
    std::map<long, std::vector<std::function<void()>>> steps_;
    long first_ = 0;
    long limit_ = 0;  ///< none
};

}  // namespace rig
