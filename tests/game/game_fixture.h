#pragma once
// Playing real levels through the game screen's loop: the booted game on a 1024x768
// display (so a pointer pixel is a virtual unit), the real catalogues, sounds and art, a
// profile playing a level of tests/data/game/, and a player who moves, presses and waits
// one step a frame while the screen's loops (and the dialogs nested in them) run.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "campaign/level_manager.h"
#include "campaign/level_summary.h"
#include "campaign/lose_screen.h"
#include "campaign/popup.h"
#include "frame/folders.h"
#include "frame/program.h"
#include "game/hints.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "platform/aspect.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "profile/options.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"
#include "puzzle/tile_catalogue.h"
#include "rig/game.h"
#include "rig/rig.h"
#include "sound/global_snd.h"

namespace gametest {

/// A script of steps, one taken per presented frame. A step returns true when it is done;
/// a waiting step returns false until its moment has come.
class Player {
public:
    using Step = std::function<bool()>;
    static constexpr int kDialogFadeInFrames = 70;

    /// Points at a place of the virtual screen, computed when the step runs, wherever the
    /// display shows it (a wide or windowed display moves and stretches the screen).
    Player& moveTo(std::function<std::pair<float, float>()> where) {
        return then([where] {
            const auto [x, y] = where();
            const float vw = plat::VirtualWidth(), vh = plat::VirtualHeight();
            if (vw <= 0 || vh <= 0) {
                plat::headless::MovePointerPixels(x, y);
                return;
            }
            plat::headless::MovePointerPixels(
                (x + plat::AspectOriginX()) * static_cast<float>(plat::DisplayWidth()) / vw,
                (y + plat::AspectOriginY()) * static_cast<float>(plat::DisplayHeight()) / vh);
        });
    }
    Player& moveTo(float x, float y) {
        return moveTo([x, y] { return std::pair{x, y}; });
    }
    Player& press(int button = plat::kLeftButton) {
        return then([button] { plat::headless::SetButton(button, true); });
    }
    Player& release(int button = plat::kLeftButton) {
        return then([button] { plat::headless::SetButton(button, false); });
    }
    /// Down and up again before the next frame looks: a click between two frames.
    Player& tap(int button = plat::kLeftButton) {
        return then([button] {
            plat::headless::SetButton(button, true);
            plat::headless::SetButton(button, false);
        });
    }
    /// Down, held for `frames` frames, up.
    Player& hold(int frames, int button = plat::kLeftButton) {
        press(button);
        wait(frames - 1);
        return release(button);
    }
    Player& key(int code) {
        return then([code] { plat::headless::PressKey(code); });
    }
    Player& wait(int frames) {
        for (int i = 0; i < frames; ++i) steps_.push_back([] { return true; });
        return *this;
    }
    Player& waitUntil(std::function<bool()> condition) {
        steps_.push_back(std::move(condition));
        return *this;
    }
    Player& then(std::function<void()> action) {
        steps_.push_back([action] {
            action();
            return true;
        });
        return *this;
    }
    /// A click on a widget of a layout (its centre), for the dialogs over the game.
    Player& clickWidget(std::function<TGui*()> layout, const std::string& widget) {
        waitUntil([layout, widget] {
            const TGui* gui = layout();
            return gui && gui->GetObject(widget);
        });
        moveTo([layout, widget] {
            const TGuiObject* object = layout()->GetObject(widget);
            return std::pair{static_cast<float>(object->dim.cx),
                             static_cast<float>(object->dim.cy)};
        });
        wait(kDialogFadeInFrames);  // dialogs take clicks only once they are shown
        return hold(2);
    }

    bool done() const { return steps_.empty(); }
    /// One frame's turn.
    void step() {
        if (!steps_.empty() && steps_.front()()) steps_.pop_front();
    }

private:
    std::deque<Step> steps_;
};

/// A fresh game for each test, with a profile that plays a campaign stage.
class GameScreenTest : public ::testing::Test {
protected:
    /// Frames after which a script that never lets the screen end counts as stuck.
    static constexpr long kFrameLimit = 60 * 60;

    void SetUp() override {
        rig::BootGame(1024, 768);
        setupTiles();
        setupColors();
        globalSnd->setup();
        levelManager->setup();
        mainGame->setup();
        profile = profileManager->CreateNewProfile("Tess");
        profile->actStageId_Picross = 1;
        profile->actStageId_Fill = 1;
    }
    void TearDown() override { plat::headless::OnFrame({}); }

    /// Makes the level file of tests/data/game/ the profile's level in progress and binds
    /// it to the game screen.
    TLevel& startLevel(const std::string& file) {
        std::unique_ptr<TLevel> loaded = LoadLevel(rig::TestData("game/" + file), 0);
        profile->tryb = loaded->tryb;
        std::unique_ptr<TLevel>& slot =
            loaded->tryb == kTrybPicross ? profile->levelPicross : profile->levelFill;
        slot = std::move(loaded);
        mainGame->setLevel(slot.get());
        return *slot;
    }

    /// Runs the game screen's loop while the player's script plays; gives its result.
    std::string play() {
        stuck = false;
        const long start = plat::headless::FramesPresented();
        plat::headless::OnFrame([this, start](long frame) {
            player.step();
            if (frame - start > kFrameLimit && !stuck) {
                stuck = true;
                plat::headless::RequestClose();
            }
        });
        std::string result;
        const int status = rig::ExitStatusOf([&] { result = mainGame->mainloop(); });
        plat::headless::OnFrame({});
        EXPECT_FALSE(stuck) << "the game screen did not end";
        EXPECT_EQ(status, -1) << "the program ended";
        return result;
    }

    /// The centre of a Picross or Fill cell, as it stands when the step runs.
    static std::function<std::pair<float, float>()> picrossCell(int r, int c) {
        return [r, c] {
            const TATile* cell = mainGame->level->picrossCell(r, c);
            return std::pair{static_cast<float>(cell->x), static_cast<float>(cell->y)};
        };
    }
    static std::function<std::pair<float, float>()> fillCell(int r, int c) {
        return [r, c] {
            const TTile* cell = mainGame->level->fillCell(r, c);
            return std::pair{cell->x, cell->y};
        };
    }
    /// Waits until the game screen plays (its opening is over).
    void waitForPlay() {
        player.waitUntil([] { return mainGame->state == PlayState::Play; });
    }
    /// The level summary's "play" once it shows, and the lose dialog's answers.
    void continueFromSummary() {
        player.clickWidget([] { return levelSummary->gui.get(); }, "play");
    }
    void answerLoseDialog(const std::string& widget) {
        player.clickWidget([] { return loseScreen->gui.get(); }, widget);
    }

    Player player;
    TProfile* profile = nullptr;
    bool stuck = false;
};

}  // namespace gametest
