// Picross levels played through the game screen: won by uncovering, lost by mistakes.

#include "effects/flying_tiles.h"
#include "effects/mistake_marks.h"
#include "game_fixture.h"

namespace gametest {
namespace {

using PicrossPlay = GameScreenTest;

// The tick tool's button, right of the hand's.
constexpr float kTickX = 980, kTickY = 210;

std::vector<int> pendingDueTimes(int row) {
    std::vector<int> due;
    for (int c = 0; c < mainGame->level->cols; ++c) {
        const TATile* cell = mainGame->level->picrossCell(row, c);
        if (cell->state != TATile::Pending::None) due.push_back(cell->time);
    }
    return due;
}

/// A left drag with the hand tool along a row, from one column to another.
void dragRow(Player& player, int row, int from, int to,
             std::function<std::pair<float, float>()> (*cell)(int, int)) {
    player.moveTo(cell(row, from)).wait(1).press();
    const int step = to < from ? -1 : 1;
    for (int c = from + step; c != to + step; c += step) player.moveTo(cell(row, c)).wait(1);
    player.release();
}

TEST_F(PicrossPlay, DraggedRowAndTickToolUncoverThePictureAndWin) {
    TLevel& level = startLevel("picross_cross.lvl");
    std::vector<int> due;
    waitForPlay();
    dragRow(player, 0, 0, 4, picrossCell);
    player.then([&] { due = pendingDueTimes(0); });
    // The tick tool: its right button uncovers.
    player.wait(30).moveTo(kTickX, kTickY).wait(1).tap().wait(1);
    player.moveTo(picrossCell(2, 2)).wait(1).hold(3, plat::kRightButton);
    continueFromSummary();

    EXPECT_EQ(play(), "NEXT-LEVEL");

    ASSERT_EQ(due.size(), 5u);  // decided anchor first, 75 ms apart
    for (int i = 1; i < 5; ++i) EXPECT_EQ(due[i] - due[i - 1], 75);
    EXPECT_EQ(profile->tool, kTickTool);
    EXPECT_EQ(level.score, 60);
    EXPECT_EQ(level.mistakes, 0);
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(level.picrossCell(0, c)->odkryte);
    EXPECT_FALSE(level.picrossCell(2, 2)->zepsute);
    EXPECT_FLOAT_EQ(level.scale, 1.3f);  // a board under 340 units ends the zoom at 1.3
}

TEST_F(PicrossPlay, DeveloperKeysWinAtOnce) {
    cheatsOn = 1;
    TLevel& level = startLevel("picross_cross.lvl");
    waitForPlay();
    player.key('W');  // the completed board, the zoom and the summary
    continueFromSummary();
    EXPECT_EQ(play(), "NEXT-LEVEL");
    EXPECT_TRUE(level.picrossCell(2, 2)->odkryte);
    EXPECT_EQ(level.score, 0);

    startLevel("picross_two_rows.lvl");
    long pressed = 0;
    waitForPlay();
    player.then([&] { pressed = plat::headless::FramesPresented(); }).key('G');
    EXPECT_EQ(play(), "NEXT-LEVEL");
    EXPECT_LE(plat::headless::FramesPresented() - pressed, 3);  // no zoom, no summary
    EXPECT_TRUE(profile->QUEST_LevelPlayed(1, 1));
    cheatsOn = 0;
}

TEST_F(PicrossPlay, TickToolBreaksWithTheLeftButtonAndDiagonalDragsRunAlongTheRow) {
    TLevel& level = startLevel("picross_cross.lvl");
    profile->tool = kTickTool;
    waitForPlay();
    // Equal row and column distance: the line runs along the anchor's row.
    player.moveTo(picrossCell(3, 0)).wait(1).press().moveTo(picrossCell(4, 1)).wait(2).release();
    player.wait(20).then([] { mainGame->_exit = 1; });

    play();

    EXPECT_TRUE(level.picrossCell(3, 0)->odkryte);
    EXPECT_TRUE(level.picrossCell(3, 1)->odkryte);
    EXPECT_FALSE(level.picrossCell(4, 1)->odkryte);
    EXPECT_EQ(level.mistakes, 0);
    EXPECT_EQ(level.score, 20);  // two empty cells broken: both right
}

TEST_F(PicrossPlay, SixthLandedMistakeLosesTheLevel) {
    TLevel& level = startLevel("picross_cross.lvl");
    bool playingWithSixWrong = false;
    waitForPlay();
    dragRow(player, 1, 0, 4, picrossCell);  // five empty cells uncovered
    player.moveTo(picrossCell(3, 0)).wait(1).tap().wait(2);
    player.then([&] {
        // The sixth decision is made, but its mark is still in the air.
        playingWithSixWrong = level.picrossCell(3, 0)->zepsute &&
                              mainGame->state == PlayState::Play && level.mistakes < 6;
    });
    player.waitUntil([] { return mainGame->state == PlayState::Lose; });
    player.then([&] {
        EXPECT_EQ(level.mistakes, 6);
        EXPECT_EQ(flyingTiles.size(), 25u);  // every cell falls
    });
    answerLoseDialog("restart");

    EXPECT_EQ(play(), "RESTART-LEVEL");
    EXPECT_TRUE(playingWithSixWrong);
    EXPECT_TRUE(flyingRocksList.empty());
}

struct LoseAnswer {
    const char* widget;
    const char* result;
    const char* resumeWith;  ///< the screen recorded for the next continue
};

class LoseDialogAnswers : public GameScreenTest,
                          public ::testing::WithParamInterface<LoseAnswer> {};

TEST_P(LoseDialogAnswers, EndTheScreen) {
    startLevel("picross_cross.lvl");
    mainGame->level->maxMistakes = 0;
    waitForPlay();
    player.moveTo(picrossCell(1, 0)).wait(1).tap();
    answerLoseDialog(GetParam().widget);

    EXPECT_EQ(play(), GetParam().result);
    EXPECT_EQ(profile->screenPicross, GetParam().resumeWith);
}

INSTANTIATE_TEST_SUITE_P(Game, LoseDialogAnswers,
                         ::testing::Values(LoseAnswer{"restart", "RESTART-LEVEL", "MAIN-GAME"},
                                           LoseAnswer{"mainMenu", "MAIN-MENU", "STAGE-SCREEN"}));

TEST_F(PicrossPlay, LevelWaitsForTheCellsOfALostLevelToLand) {
    // A cell still falling from the level played before.
    auto fallen = std::make_shared<TATile>();
    CreateFlyingATile(fallen, 100, 100, 100, 868, 100, 868, 1, 0, 1, 0, 0, 90, 500, 0);
    startLevel("picross_cross.lvl");
    long firstPlayFrame = 0;
    const long start = plat::headless::FramesPresented();
    waitForPlay();
    player.then([&] { firstPlayFrame = plat::headless::FramesPresented() - start; });
    player.then([] { mainGame->_exit = 1; });

    play();

    EXPECT_GE(firstPlayFrame, 30);  // half a second of frames at 60 a second
}

}  // namespace
}  // namespace gametest
