// The launcher screen over the shipped package: pressing icons opens their pages, the row
// pages by whole pages, Play and Back close it, and it stays away when it should.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "campaign/main_menu.h"
#include "campaign/menu_script.h"
#include "frame/folders.h"
#include "frame/program.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "profile/options.h"
#include "promo/launcher.h"
#include "promo_fixture.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

using menus::Script;
using promo_test::RecordingOpener;

constexpr long kShown = 25;   // the overlay clears in 20 frames
constexpr float kRowY = 140;  // through the icons (top 90, 100 high)
const std::string kWiki = "https://en.wikipedia.org/wiki/";

/// A press of the left button held for a frame at a point: the launcher's widgets act on
/// the button held down, not on a click.
void pressAt(Script& script, long frame, float x, float y) {
    script.at(frame, [x, y] {
        plat::headless::MovePointerPixels(x, y);
        plat::headless::SetButton(plat::kLeftButton, true);
    });
    script.at(frame + 2, [] { plat::headless::SetButton(plat::kLeftButton, false); });
}

class LauncherScreen : public ::testing::Test {
protected:
    void SetUp() override {
        rig::BootGame(1024, 768);
        isLauncherAvailable = 1;
        InitLauncherAtStart("tessarin", "");
        ASSERT_TRUE(launcher);
        ASSERT_FALSE(launcher->corrupted) << launcher->failure;
    }
    void TearDown() override {
        isLauncherAvailable = 0;
        launcher.reset();
        bDir = rig::Resources();
    }
    /// Closes the screen with its button after the frame.
    void close(Script& script, long frame, bool inGame) {
        const TLauncherButton& button = inGame ? *launcher->bBack : *launcher->bPlay;
        pressAt(script, frame, button.x, button.y);
    }

    RecordingOpener opener;
};

TEST_F(LauncherScreen, EachPressOnAnIconOpensItsPageOnce) {
    Script script;
    pressAt(script, kShown, 212, kRowY);
    pressAt(script, kShown + 5, 212, kRowY);  // a second press, a second opening
    // One press swept over two more icons opens each once.
    script.at(kShown + 10, [] {
        plat::headless::MovePointerPixels(362, kRowY);
        plat::headless::SetButton(plat::kLeftButton, true);
    });
    script.at(kShown + 12, [] { plat::headless::MovePointerPixels(512, kRowY); });
    script.at(kShown + 14, [] { plat::headless::MovePointerPixels(512, kRowY + 20); });
    script.at(kShown + 16, [] { plat::headless::SetButton(plat::kLeftButton, false); });
    pressAt(script, kShown + 20, launcher->baner->x, launcher->baner->y);
    script.at(kShown + 24, [] { plat::headless::SaveFramePng("/tmp/tessarin-launcher.png"); });
    close(script, kShown + 25, false);
    EXPECT_EQ(ShowLauncher(0), "MAIN-MENU");
    EXPECT_EQ(opener.opened,
              (std::vector<std::string>{kWiki + "Sudoku", kWiki + "Sudoku", kWiki + "Kakuro",
                                        kWiki + "Slitherlink", kWiki + "Logic_puzzle"}));
}

TEST_F(LauncherScreen, TheRightArrowPagesTheRowAndItsIconsFollow) {
    Script script;
    pressAt(script, kShown, launcher->bRight->x, launcher->bRight->y);
    pressAt(script, kShown + 1, 212, kRowY);  // while the row still moves: nothing
    pressAt(script, kShown + 10, 212, kRowY);
    close(script, kShown + 15, false);
    ShowLauncher(0);
    // Six icons: one page is as far as the row goes, so the second icon stands first.
    EXPECT_EQ(launcher->dTx, 150);
    EXPECT_EQ(opener.opened, std::vector<std::string>{kWiki + "Kakuro"});
}

TEST_F(LauncherScreen, TheRowPagesByWholePagesAndStopsAtItsEnds) {
    TLauncher& l = *launcher;
    while (l.icons.size() < 12) l.icons.push_back(std::make_unique<TLauncherIcon>());
    std::vector<float> targets;
    for (const bool right : {true, true, true, false, false, false}) {
        right ? l.SlideRight() : l.SlideLeft();
        targets.push_back(l.dTx);
        l.tx = l.dTx;  // the row has arrived
    }
    EXPECT_EQ(targets, (std::vector<float>{750, 1050, 1050, 300, 0, 0}));
    l.tx = 100;  // moving: an arrow press is dropped
    l.SlideLeft();
    EXPECT_EQ(l.dTx, 0);
}

TEST_F(LauncherScreen, FromTheTitleScreenItOffersBackInsteadOfPlay) {
    Script script;
    close(script, kShown, true);
    EXPECT_EQ(ShowLauncher(1), "MAIN-MENU");
    // Both stand in one place; only the one shown is updated and glows under the pointer.
    EXPECT_GT(launcher->bBack->per, 0);
    EXPECT_EQ(launcher->bPlay->per, 0);
}

TEST_F(LauncherScreen, TheTitleScreensMoreButtonShowsItInPlaceOfTheCarousel) {
    mainMenu->setup();
    mainMenu->dFade = 0;
    Script script;
    close(script, kShown, true);
    mainMenu->goMore();
    EXPECT_GT(script.frames(), kShown);
    EXPECT_GT(launcher->bBack->per, 0);
    EXPECT_EQ(mainMenu->dFade, 0);  // the title screen goes on
    EXPECT_NE(mainMenu->wynik, "MORE-GAMES");
}

TEST_F(LauncherScreen, ItStaysAwayWithItsSwitchFileOrABrokenPackage) {
    Script script;
    bDir =
        promo_test::ResourcesWith(rig::Resources(), {{"noLauncher.txt", "on"}}, rig::MakeTempDir());
    EXPECT_EQ(ShowLauncher(1), "MAIN-MENU");
    bDir = rig::Resources();
    launcher->corrupted = true;
    EXPECT_EQ(ShowLauncher(0), "MAIN-MENU");
    EXPECT_EQ(script.frames(), 0);
}

TEST_F(LauncherScreen, ClosingTheWindowEndsTheGameWithoutSaving) {
    const std::string profiles = myDocsFolder + "/Profiles/profiles.dat";
    Script script;
    script.at(5, [] { plat::headless::RequestClose(); });
    EXPECT_EQ(rig::ExitStatusOf([] { ShowLauncher(0); }), 0);
    EXPECT_FALSE(plat::Exists(profiles));
}

TEST_F(LauncherScreen, ClosingTheWindowFromTheTitleScreenEndsTheGameAsItsScreensDo) {
    // The way out that saves: the settings file comes back.
    const std::string settings = myDocsFolder + "/Data/settings.dat";
    std::filesystem::remove(settings);
    Script script;
    script.at(5, [] { plat::headless::RequestClose(); });
    EXPECT_EQ(rig::ExitStatusOf([] { ShowLauncher(1); }), 0);
    EXPECT_TRUE(plat::Exists(settings));
}

TEST_F(LauncherScreen, ALocalSwitchReadsThePackageInTheResources) {
    std::filesystem::remove_all(myDocsFolder + "/launcher");
    bDir = promo_test::ResourcesWith(rig::Resources(), {{"localLauncher.txt", "on"}},
                                     rig::MakeTempDir());
    plat::headless::ClearLogs();
    launcher = std::make_unique<TLauncher>();
    launcher->preferencesLocation = myDocsFolder;  // never seeded
    launcher->Setup();
    EXPECT_FALSE(launcher->corrupted) << launcher->failure;
    EXPECT_EQ(launcher->icons.size(), 6u);
    const auto& lines = plat::headless::ConsoleLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Local launcher"), lines.end());
}

}  // namespace
