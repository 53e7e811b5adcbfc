// A half-played level left through the pause menu comes back, after the program starts
// anew, as the player left it, and plays on from there.

#include <cstdlib>
#include <filesystem>

#include "campaign/level_manager.h"
#include "effects/mistake_marks.h"
#include "frame/folders.h"
#include "game_fixture.h"

namespace gametest {
namespace {

using Restart = GameScreenTest;

struct Snapshot {
    std::vector<std::string> cells;  ///< each cell's level-file string, row by row
    int mistakes = 0;
    int score = 0;
    int time = 0;
    std::vector<int> hints;  ///< each button's state: 0 charged, 1 used
};

Snapshot snapshot(const TLevel& level) {
    Snapshot shot{{}, level.mistakes, level.score, level.time, {}};
    for (const auto& row : level.atiles) {
        for (const auto& cell : row) shot.cells.push_back(cell->getMyString());
    }
    for (const auto& button : level.hints) shot.hints.push_back(button->t);
    return shot;
}

TEST_F(Restart, HalfPlayedPicrossLevelComesBackAsLeftAndPlaysOn) {
    startLevel("picross_two_rows.lvl");
    waitForPlay();
    player.moveTo(picrossCell(0, 0)).wait(1).press().moveTo(picrossCell(0, 2)).wait(2).release();
    player.moveTo(picrossCell(3, 3)).wait(1).tap();  // a mistake
    player.moveTo(884, 540).wait(1).tap();           // the charged hint
    player.waitUntil(
        [] { return flyingHints.empty() && flyingRocksList.empty() && flyingAddHints.empty(); });
    player.wait(10);
    player.clickWidget([] { return mainGame->gui.get(); }, "pause");
    player.clickWidget([] { return options->gui.get(); }, "mainMenu");
    ASSERT_EQ(play(), "MAIN-MENU");
    const Snapshot left = snapshot(*profile->levelPicross);
    profileManager->saveProfiles();  // as the program's end does
    const std::string home = std::getenv("HOME");

    // The program starts again, in the same home.
    rig::BootGame(1024, 768);
    setenv("HOME", home.c_str(), 1);
    systemSetup();
    setupTiles();
    setupColors();
    levelManager->setup();
    // The level that the profile names, stage 1 level 1, is this test's board: a board of
    // another level would be set aside as the profile loads.
    levelManager->getStageById(1, kTrybPicross)->levels.front().url =
        std::filesystem::relative(rig::TestData("game/picross_two_rows.lvl"), bDir).string();
    mainGame->setup();
    profileManager->loadProfiles();
    profile = profileManager->profile;
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->QUEST_Continue(), "MAIN-GAME");
    ASSERT_EQ(mainGame->level, profile->levelPicross.get());
    TLevel& level = *mainGame->level;
    const Snapshot back = snapshot(level);
    EXPECT_EQ(back.cells, left.cells);
    EXPECT_EQ(back.mistakes, 1);
    EXPECT_EQ(back.mistakes, left.mistakes);
    EXPECT_EQ(back.score, left.score);
    EXPECT_EQ(back.time, left.time);
    EXPECT_EQ(back.hints, left.hints);

    // The same screen plays on: only the cells still covered are left to uncover.
    waitForPlay();
    for (auto& row : level.atiles) {
        for (auto& cell : row) {
            if (cell->td && !cell->odkryte)
                player.moveTo(picrossCell(cell->r, cell->c)).wait(1).tap();
        }
    }
    continueFromSummary();
    EXPECT_EQ(play(), "NEXT-LEVEL");
    EXPECT_EQ(level.mistakes, 1);
    EXPECT_GT(level.time, left.time);
}

}  // namespace
}  // namespace gametest
