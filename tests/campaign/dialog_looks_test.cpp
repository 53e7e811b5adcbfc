// The dialogs over a real game screen with a level on it, saved as pictures to be looked
// at: the lose dialog over a falling board, the level summary's board view.

#include "campaign/level_summary.h"
#include "campaign/loading_screen.h"
#include "campaign/lose_screen.h"
#include "dialog_fixture.h"
#include "game/main_game.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "puzzle/level.h"
#include "rig/rig.h"

namespace dialogtest {
namespace {

class OverTheGame : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        loadingScreen->PART1();
        loadingScreen->PART2();
        TProfile* bob = profileManager->CreateNewProfile("BOB");
        bob->tryb = kTrybPicross;
        bob->QUEST_SetLevelAndStage(1, 1);
        bob->levelPicross = LoadLevel(rig::TestData("puzzle/half_played_picross.lvl"), 1);
        mainGame->setLevel(bob->levelPicross.get());
    }
    void TearDown() override { mainGame->setLevel(nullptr); }
};

TEST_F(OverTheGame, LoseDialog) {
    script.shoot(kShown, shot("lose")).click(kShown, kMainMenu).start();
    EXPECT_EQ(loseScreen->mainLoop(), TLoseScreen::kMainMenu);
}

TEST_F(OverTheGame, LevelSummaryBoardView) {
    script.shoot(60, shot("summary")).click(60, kPlay).start();
    EXPECT_EQ(levelSummary->mainloop(), "NEXT-LEVEL");
}

}  // namespace
}  // namespace dialogtest
