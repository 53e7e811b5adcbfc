#pragma once
// A test script that runs beside the game on a thread of its own, the two taking turns
// frame by frame: the game runs until it has presented a frame, then the script runs until
// it asks for the next one. Only one of them runs at any time, so the script reads and
// drives the game's objects as safely as the game's own code, and a long play reads as a
// straight story ("click there, wait until that shows") instead of a state machine that
// is stepped once a frame.
//
// The game is whatever `run` is given (the program's start-up, a screen's loop); it ends
// by returning or by the headless process end. Once the script has returned or given up
// (`giveUp`, or an `until` that waited too long) the game is asked to close, so the run
// always ends.

#include <gtest/gtest.h>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "gui/gui.h"
#include "gui/gui_object.h"
#include "platform/aspect.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "rig/game.h"

namespace rig {

class ScriptBeside {
public:
    /// Thrown on the script's thread when the game has ended or the script gave up; the
    /// script's helpers let it pass.
    struct Stopped {};

    /// Runs `game` on this thread and `script` beside it; returns the game's exit status
    /// as rig::ExitStatusOf does. A failure of the script is already reported to gtest.
    int run(const std::function<void()>& game, const std::function<void()>& script) {
        std::thread beside([&] {
            try {
                awaitTurn();
                script();
            } catch (const Stopped&) {
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the script stopped: " << e.what();
            }
            std::lock_guard lock(mutex_);
            scriptDone_ = true;
            scriptTurn_ = false;
            turn_.notify_all();
        });
        plat::headless::OnFrame([this](long) { handOver(); });
        int status = -1;
        std::exception_ptr failure;  // the game's own, passed on once the script has ended
        try {
            status = ExitStatusOf(game);
        } catch (...) {
            failure = std::current_exception();
        }
        plat::headless::OnFrame({});
        {
            std::lock_guard lock(mutex_);
            gameOver_ = true;
            turn_.notify_all();
        }
        beside.join();
        if (failure) std::rethrow_exception(failure);
        return status;
    }

    // ---- The script's side ----

    /// Lets the game run until it has presented its next frame. Throws Stopped once the
    /// game has ended.
    void nextFrame() {
        std::unique_lock lock(mutex_);
        scriptTurn_ = false;
        turn_.notify_all();
        turn_.wait(lock, [this] { return scriptTurn_ || gameOver_; });
        if (!scriptTurn_) throw Stopped{};
        ++frames_;
    }
    void frames(long n) {
        for (long i = 0; i < n; ++i) nextFrame();
    }
    /// Frames until `done` holds, calling `each` before every one of them; gives up after
    /// `limit` frames, naming `what` and saving the last frame to `stuckShot`.
    void until(const std::function<bool()>& done, long limit, const std::string& what,
               const std::function<void()>& each = {}) {
        for (long n = 0; !done(); ++n) {
            if (n >= limit) giveUp(what + ": not after " + std::to_string(limit) + " frames");
            if (each) each();
            nextFrame();
        }
    }
    /// Reports the failure, asks the game to close and ends the script.
    [[noreturn]] void giveUp(const std::string& why) {
        ADD_FAILURE() << why << " (the last frame: " << stuckShot << ")";
        plat::headless::SaveFramePng(stuckShot);
        throw Stopped{};
    }
    /// Frames the script has been given.
    long framesSeen() const { return frames_; }

    // ---- The player's hand, in the game's 1024x768 units wherever the window shows them ----

    void point(float x, float y) { plat::MoveAspectMouse(x, y); }
    /// The button held in one frame and released in the next, as a touchpad tap sends it.
    void tapHere(int button = plat::kLeftButton) {
        plat::headless::SetButton(button, true);
        plat::headless::SetButton(button, false);
        frames(2);
    }
    /// Points at (x, y), lets the game see the pointer there, then taps.
    void click(float x, float y, int button = plat::kLeftButton) {
        point(x, y);
        nextFrame();
        tapHere(button);
    }
    /// Clicks the middle of the layout's widget; gives up when there is none.
    void clickWidget(const TGui* gui, const std::string& id) {
        const TGuiObject* widget = gui ? gui->GetObject(id) : nullptr;
        if (!widget) giveUp("no widget " + id + " to click");
        click(static_cast<float>(widget->dim.cx), static_cast<float>(widget->dim.cy));
    }
    void key(int code) {
        plat::headless::PressKey(code);
        frames(2);
    }

    std::string stuckShot = "/tmp/tessarin-stuck.png";

private:
    /// The game's side, after each presented frame.
    void handOver() {
        std::unique_lock lock(mutex_);
        if (scriptDone_) {
            if (!closeAsked_) plat::headless::RequestClose();
            closeAsked_ = true;
            return;
        }
        scriptTurn_ = true;
        turn_.notify_all();
        turn_.wait(lock, [this] { return !scriptTurn_; });
    }
    void awaitTurn() {
        std::unique_lock lock(mutex_);
        turn_.wait(lock, [this] { return scriptTurn_ || gameOver_; });
        if (!scriptTurn_) throw Stopped{};
    }

    std::mutex mutex_;
    std::condition_variable turn_;
    bool scriptTurn_ = false;  ///< the script runs; else the game does
    bool gameOver_ = false;
    bool scriptDone_ = false;
    bool closeAsked_ = false;
    long frames_ = 0;
};

}  // namespace rig
