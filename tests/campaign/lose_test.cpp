// The lose dialog: its two answers, clicks at any opacity, and the cells that go on
// falling behind it.

#include "campaign/lose_screen.h"
#include "dialog_fixture.h"
#include "effects/flying_tiles.h"
#include "puzzle/picross_cell.h"

namespace dialogtest {
namespace {

using LoseDialog = DialogTest;

TEST_F(LoseDialog, AnswersRestartOrMainMenu) {
    script.click(kShown, kRestart).start();
    EXPECT_EQ(loseScreen->mainLoop(), TLoseScreen::kRestart);

    rig::InputScript menu;
    menu.click(kShown, kMainMenu).start();
    EXPECT_EQ(loseScreen->mainLoop(), TLoseScreen::kMainMenu);
}

TEST_F(LoseDialog, ClicksCountWhileFadingAndTheLastWins) {
    // Restart while it still fades in, then the main menu while it fades out again.
    script.click(3, kRestart).click(6, kMainMenu).start();
    EXPECT_EQ(loseScreen->mainLoop(), TLoseScreen::kMainMenu);
    EXPECT_LT(script.frames(), kShown);
}

TEST_F(LoseDialog, TheFallingCellsGoOnBehindIt) {
    auto cell = std::make_shared<TATile>();
    CreateFlyingATile(cell, 400, 300, 400, 1068, 400, 1068, 1, 0, 1, 0, 0, 360, 300, 0);
    script.click(kShown + 10, kRestart).start();
    loseScreen->mainLoop();
    EXPECT_TRUE(flyingTiles.empty());  // 300 ms of flight in half a second of dialog
}

}  // namespace
}  // namespace dialogtest
