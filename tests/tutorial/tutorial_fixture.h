#pragma once
// The tutorial as a new player meets it: the booted game on a 1024x768 display, loaded by
// the real loading phases (so the script, its texts and the tutorial levels are the
// shipped ones), a new profile, and a pupil who does what each tip asks, one step a
// frame, while the game screen's loops run.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "campaign/level_summary.h"
#include "campaign/loading_screen.h"
#include "campaign/popup.h"
#include "frame/control.h"
#include "frame/screen_ids.h"
#include "game/game_fixture.h"
#include "game/main_game.h"
#include "platform/headless.h"
#include "platform/text.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_tip.h"

namespace tutorialtest {

/// Places of the side panel that tips point at.
inline constexpr float kHandX = 900, kTickX = 980, kToolsY = 210;
inline constexpr float kFirstHintX = 884, kFirstHintY = 540;
inline constexpr float kShowX = 936, kShowY = 205;
/// A place off the board and the panel, for the clicks that only go on.
inline constexpr float kNowhereX = 120, kNowhereY = 720;

/// The centre of a Picross or Fill cell of the level being played, when the step runs.
inline std::function<std::pair<float, float>()> picrossAt(int r, int c) {
    return [r, c] {
        const TATile* cell = mainGame->level->picrossCell(r, c);
        return std::pair{static_cast<float>(cell->x), static_cast<float>(cell->y)};
    };
}
inline std::function<std::pair<float, float>()> fillAt(int r, int c) {
    return [r, c] {
        const TTile* cell = mainGame->level->fillCell(r, c);
        return std::pair{cell->x, cell->y};
    };
}

/// Boots the game through the loading phases, with a new current profile.
inline void bootWithTutorial() {
    rig::BootGame(1024, 768);
    loadingScreen->Setup();
    loadingScreen->PART1();
    loadingScreen->PART2();
    loadingScreen->PART3();
    loadingScreen->PART4();
    loadingScreen->PART5();
    profileManager->loadProfiles();
    profileManager->Check();
}

/// True while a tip runs, is fully shown and waits for the player: not in a WAIT, not
/// ending.
inline bool tipReady(const TTutorialTip* tip) {
    if (!tip || tip->erase || tip->a < 1) return false;
    return tip->actAction.empty() || plat::UpperCase(tip->actAction[0]) != "WAIT";
}

/// The ids of the script's tips of one kind, in script order.
inline std::vector<std::string> tipIdsOf(int tryb) {
    std::vector<std::string> ids;
    for (const auto& tip : tutorial->tipsList) {
        if (tip->tryb == tryb) ids.push_back(tip->id);
    }
    return ids;
}

/// Plays the tutorial of one kind: reacts to each tip as it is shown, solves the board
/// when a tip says to finish alone, goes on from each level summary.
class Pupil {
public:
    using Lesson = std::function<void(Pupil&)>;

    explicit Pupil(std::map<std::string, Lesson> lessons) : lessons_(std::move(lessons)) {}

    /// When the tip `id` shows, leaves the level once through the pause menu: "restart"
    /// (and yes to its question) or "mainMenu".
    void leaveAt(const std::string& id, const std::string& widget) { leaveAt_[id] = widget; }

    /// Called once a frame.
    void frame() {
        if (!player.done()) {
            player.step();
            return;
        }
        if (levelSummary && levelSummary->alpha > 0 && levelSummary->dFade == 0) {
            player.clickWidget([] { return levelSummary->gui.get(); }, "play");
            alone_ = false;
            return;
        }
        const TTutorialTip* tip = tutorial->actTip;
        const bool playing = mainGame->state == PlayState::Play && mainGame->dFade == 0;
        if (tipReady(tip) && handled_.count(tip->id) == 0 && playing) {
            const std::string id = tip->id;
            if (const auto leave = leaveAt_.find(id); leave != leaveAt_.end()) {
                const std::string widget = leave->second;
                leaveAt_.erase(leave);
                left.push_back(id);
                alone_ = false;
                handled_.clear();  // a level continued later shows its tips again
                player.clickWidget([] { return mainGame->gui.get(); }, "pause");
                player.clickWidget([] { return options->gui.get(); }, widget);
                if (widget == "restart") player.clickWidget([] { return popUp->gui.get(); }, "yes");
                player.waitUntil([] { return tutorial->actTip == nullptr; });  // the level ends
                return;
            }
            handled_.insert(id);
            shown.push_back(id);
            if (shootTo_) player.then([this, id] { plat::headless::SaveFramePng(shootTo_(id)); });
            const auto lesson = lessons_.find(id);
            if (lesson == lessons_.end()) {
                ADD_FAILURE() << "the pupil does not know what tip " << id << " asks";
                return;
            }
            lesson->second(*this);
            return;
        }
        if (alone_ && playing) solveStep();
    }

    /// Saves a screenshot of every tip when it is first shown.
    void shootTips(std::function<std::string(const std::string&)> path) {
        shootTo_ = std::move(path);
    }

    // ---- What a tip can ask ----

    void clickToGoOn() { player.moveTo(kNowhereX, kNowhereY).wait(1).tap(); }
    void clickAt(float x, float y) { player.moveTo(x, y).wait(2).tap().wait(2); }
    /// Picross: a click on each cell with the button.
    void clickCells(const std::vector<std::pair<int, int>>& cells, int button = plat::kLeftButton) {
        for (const auto& [r, c] : cells) {
            player.moveTo(picrossAt(r, c)).wait(1).tap(button);
        }
    }
    /// A drag over the cells with the button held (Picross and Fill alike).
    void drag(const std::vector<std::pair<int, int>>& cells, int button = plat::kLeftButton) {
        const bool fill = mainGame->level->tryb == kTrybFill;
        const auto at = [fill](int r, int c) { return fill ? fillAt(r, c) : picrossAt(r, c); };
        player.moveTo(at(cells.front().first, cells.front().second)).wait(1).press(button);
        for (const auto& [r, c] : cells) player.moveTo(at(r, c)).wait(2);
        player.release(button).wait(2);
    }
    /// Fill: the palette entry n, 0 being the X marker.
    void pickPalette(int n) {
        clickAt(886.0f + 52.0f * static_cast<float>(n % 3),
                280.0f + 52.0f * static_cast<float>(n / 3));
    }
    /// From now on the pupil solves the board as the tips have taught.
    void finishAlone() { alone_ = true; }

    gametest::Player player;
    std::vector<std::string> shown;  ///< tips acted on, in order
    std::vector<std::string> left;   ///< tips at which the level was left

private:
    /// One move toward the solution: the next cell that is still to be decided.
    void solveStep() {
        TLevel& level = *mainGame->level;
        if (level.tryb == kTrybPicross) {
            for (const auto& row : level.atiles) {
                for (const auto& cell : row) {
                    if (cell->isDone() || cell->state != TATile::Pending::None) continue;
                    // The tool swaps the buttons.
                    const bool uncover = cell->td != nullptr;
                    const bool left = uncover == (profileManager->profile->tool == 0);
                    clickCells({{cell->r, cell->c}}, left ? plat::kLeftButton : plat::kRightButton);
                    player.wait(2);
                    return;
                }
            }
            return;
        }
        for (const auto& row : level.tile) {
            for (const auto& cell : row) {
                if (!cell->color || cell->putColor == cell->color) continue;
                int n = 0;
                for (TColor* colour : level.availableColors) {
                    if (colour == cell->color) break;
                    ++n;
                }
                if (mainGame->pickedColor != cell->color) pickPalette(n);
                drag({{cell->r, cell->c}});
                return;
            }
        }
    }

    std::map<std::string, Lesson> lessons_;
    std::set<std::string> handled_;
    std::map<std::string, std::string> leaveAt_;
    std::function<std::string(const std::string&)> shootTo_;
    bool alone_ = false;
};

/// The screen controller's own passes, from the profile's new run while the ids lead from
/// level to level (the board, the next level, a restart), until the tutorial hands over to
/// the map or the player leaves for the title. Returns the id it stopped at.
inline std::string playThrough(Pupil& pupil, long frameLimit) {
    const long start = plat::headless::FramesPresented();
    bool stuck = false;
    plat::headless::OnFrame([&](long frame) {
        pupil.frame();
        if (frame - start > frameLimit && !stuck) {
            stuck = true;
            plat::headless::SaveFramePng("/tmp/tessarin-tutorial-stuck.png");  // to see why
            plat::headless::RequestClose();
        }
    });
    const auto betweenLevels = [](const std::string& id) {
        return id == screen_id::kMainGame || id == screen_id::kNextLevel ||
               id == screen_id::kRestartLevel;
    };
    control->where = screen_id::kMainGame;
    const int status = rig::ExitStatusOf([&] {
        while (betweenLevels(control->where)) control->where = control->runScreen(control->where);
    });
    plat::headless::OnFrame({});
    EXPECT_FALSE(stuck) << "the tutorial did not end; last tip acted on: "
                        << (pupil.shown.empty() ? "none" : pupil.shown.back());
    EXPECT_EQ(status, -1) << "the program ended";
    return control->where;
}

}  // namespace tutorialtest
