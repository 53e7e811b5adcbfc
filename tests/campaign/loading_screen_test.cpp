/*
 * Drives the loading screen's five phases and its fade by hand, then through the whole program,
 * and checks them from outside: the progress `p`, the number of frames presented, the pixels of
 * the last frame and the system cursor. The tests share the global `loadingScreen`, so each starts
 * by making the game anew at 1024x768. The phases run in order because `p` adds up across them,
 * and the fade comes after the last.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

#include "campaign/loading_screen.h"
#include "campaign/main_menu.h"
#include "campaign/menu_script.h"
#include "frame/control.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "profile/options.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

using menus::Script;

void runPhases() {
    loadingScreen->PART1();
    loadingScreen->PART2();
    loadingScreen->PART3();
    loadingScreen->PART4();
    loadingScreen->PART5();
}

/// The brightness of a point of the last frame.
int brightness(int x, int y) {
    const auto pixels = plat::headless::FramePixels();
    // Four bytes per pixel in rows of 1024, so this holds only for a frame 1024 wide: (328, 695)
    // starts at byte (695 * 1024 + 328) * 4 = 2848032. The sum runs from 0 to 765.
    const std::uint8_t* p = &pixels[(y * 1024 + x) * 4];
    return p[0] + p[1] + p[2];
}

TEST(LoadingScreen, HasItsArtBeforeTheDisplayOpens) {
    plat::headless::CloseDisplay();
    rig::CreateGame(1024, 768);
    ASSERT_FALSE(plat::DisplayOpen());
    EXPECT_EQ(loadingScreen->txtLoading, "Loading...");
    EXPECT_TRUE(loadingScreen->font);
    EXPECT_TRUE(loadingScreen->back);
    EXPECT_TRUE(loadingScreen->bar);
    EXPECT_TRUE(loadingScreen->barFrame);
    EXPECT_TRUE(loadingScreen->logo);
    EXPECT_EQ(loadingScreen->p, 0);
}

TEST(LoadingScreen, PicksAnyOfTheTenBackgrounds) {
    rig::CreateGame(1024, 768);
    std::set<int> picked;
    for (int start = 0; start < 60; ++start) {
        plat::headless::Advance(1);  // another start, another seed
        picked.insert(TLoadingScreen().backgroundNumber);
    }
    // Comparing whole sets catches a number outside 1 to 10 as well as one that never came up.
    EXPECT_EQ(picked, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(LoadingScreen, EveryStepPresentsAFrameAndTheBarEndsFull) {
    rig::BootGame(1024, 768);
    Script script;
    struct Phase {
        void (TLoadingScreen::*run)();
        int progressAfter;
        long frames;
    };
    // `progressAfter` is the running total, `frames` the phase's own count. The frames add up to
    // 26: one with the empty bar, then one for each of the 25 steps.
    const Phase phases[] = {
        {&TLoadingScreen::PART1, 1, 2},  {&TLoadingScreen::PART2, 8, 7},
        {&TLoadingScreen::PART3, 12, 4}, {&TLoadingScreen::PART4, 18, 6},
        {&TLoadingScreen::PART5, 23, 7},
    };
    long before = 0;
    for (const Phase& phase : phases) {
        (loadingScreen.get()->*phase.run)();
        EXPECT_EQ(loadingScreen->p, phase.progressAfter);
        EXPECT_EQ(script.frames() - before, phase.frames);
        before = script.frames();
    }
    // 25 steps asked for against a bar of 23: the last two leave it full.
    EXPECT_EQ(loadingScreen->adp, 25);

    loadingScreen->fadeUp();
    EXPECT_EQ(loadingScreen->fade, 1.0f);
    EXPECT_NEAR(script.frames() - before, 21, 1);  // the first frame has next to no delta
}

TEST(LoadingScreen, TheBarFillsFromTheLeftAsTheStepsGo) {
    rig::BootGame(1024, 768);
    // The bar spans x 312 to 712, its middle row at y 695.
    constexpr int kRow = 695;
    const auto frameAt = [](int p) {
        loadingScreen->p = p;
        loadingScreen->drawNormal();
        std::vector<int> row;
        // Samples start and stop 16 units inside the bar's ends, which gives 92 of them.
        for (int x = 328; x < 696; x += 4) row.push_back(brightness(x, kRow));
        return row;
    };
    const std::vector<int> empty = frameAt(0);
    const std::vector<int> full = frameAt(23);
    int differing = 0;
    for (std::size_t i = 0; i < full.size(); ++i) differing += full[i] != empty[i];
    // At least 83 of the 92 samples must differ; if full and empty looked alike, the comparisons
    // below would prove nothing.
    EXPECT_GT(differing, static_cast<int>(full.size()) * 9 / 10) << "the full bar looks empty";

    // At 12 of 23 steps the fill ends at x 312 + 400 * 12 / 23: the full bar left of it,
    // the empty one right of it.
    const std::vector<int> half = frameAt(12);
    // Integer division gives 312 + 4800 / 23 = 520. The samples at 516, 520 and 524 are left
    // unchecked, as the edge of the fill lies there.
    constexpr int kFillEnd = 312 + 400 * 12 / 23;
    for (std::size_t i = 0; i < half.size(); ++i) {
        const int x = 328 + static_cast<int>(i) * 4;
        if (x < kFillEnd - 4) {
            EXPECT_EQ(half[i], full[i]) << "x " << x << " is not filled";
        } else if (x > kFillEnd + 4) {
            EXPECT_EQ(half[i], empty[i]) << "x " << x << " is filled";
        }
    }
}

TEST(LoadingScreen, TheSystemCursorFollowsTheCursorSetting) {
    for (const int custom : {0, 1}) {
        rig::BootGame(1024, 768);
        options->customCursor = custom;
        loadingScreen->PART1();
        EXPECT_EQ(plat::headless::CursorShown(), custom == 0) << "custom cursor " << custom;
        loadingScreen->PART2();
        loadingScreen->PART3();
        EXPECT_TRUE(TMouse::img);
        loadingScreen->PART4();
        loadingScreen->PART5();
        EXPECT_EQ(plat::headless::CursorShown(), custom == 0) << "custom cursor " << custom;
    }
}

TEST(LoadingScreen, ACloseRequestDuringThePhasesIsHeardInTheFade) {
    rig::BootGame(1024, 768);
    Script script;
    // PART1 presents two frames, so the request arrives during PART2.
    script.at(3, [] { plat::headless::RequestClose(); });
    // Here -1 stands for phases that ran through without ending the program.
    EXPECT_EQ(rig::ExitStatusOf(runPhases), -1);
    // Removed first, so that finding the file afterwards shows that the exit in the fade wrote it.
    std::filesystem::remove(rig::SettingsFile());
    EXPECT_EQ(rig::ExitStatusOf([] { loadingScreen->fadeUp(); }), 0);
    EXPECT_LT(loadingScreen->fade, 1.0f);
    EXPECT_TRUE(plat::Exists(rig::SettingsFile()));
    EXPECT_FALSE(plat::Exists(myDocsFolder + "/Profiles/profiles.dat"));
}

TEST(LoadingScreen, RunsAtTheStartBetweenTheOpeningDisplayAndTheTitleScreen) {
    rig::CreateGame(1024, 768);
    Script script;
    std::vector<int> progress;  // of the loading screen, frame by frame until the title
    for (long n = 1; n <= 200; ++n) {
        script.at(n, [&] {
            // Recording stops once the title screen begins to show, so the frames of the fade are
            // included.
            if (mainMenu->alpha == 0) progress.push_back(loadingScreen->p);
        });
    }
    script.at(200, [] { plat::headless::RequestClose(); });
    EXPECT_EQ(rig::ExitStatusOf(StartProgram), 0);
    // Guards the index below: the empty first frame plus 25 steps makes 26 entries, the last of
    // them at 25.
    ASSERT_GE(progress.size(), 26u);
    EXPECT_EQ(progress.front(), 0);  // the first frame shows the empty bar
    EXPECT_EQ(progress[25], 23);
    EXPECT_EQ(loadingScreen->fade, 1.0f);  // faded out before the title screen came
    EXPECT_EQ(control->where, "MAIN-MENU");
}

}  // namespace
