// What outlives a run of the game screen: the flights of a level land when that level is
// played on, and are dropped when another level is bound or the level is over.

#include "effects/mistake_marks.h"
#include "game_fixture.h"

namespace gametest {
namespace {

using LevelBinding = GameScreenTest;

/// One of each flight over the bound level: a mistake mark, a hint flying to a cell and a
/// pickup flying to a button.
void launchFlights(TLevel& level) {
    CreateMistake(300, 300, 0, &level);
    auto hint = std::make_shared<TFlyingHint>();
    hint->docelowyTile = level.atiles[4][4];
    hint->aim(884, 540, 300, 300);
    flyingHints.add(hint);
    auto pickup = std::make_shared<TFlyingAddHint>();
    pickup->myHint = level.hints[0];
    pickup->aim(300, 300, 884, 540);
    flyingAddHints.add(pickup);
}

TEST_F(LevelBinding, AnotherLevelDropsTheFlightsAndTheSameLevelKeepsThem) {
    TLevel& level = startLevel("picross_cross.lvl");
    launchFlights(level);

    mainGame->setLevel(&level);
    EXPECT_EQ(flyingRocksList.size(), 1u);
    EXPECT_EQ(flyingHints.size(), 1u);
    EXPECT_EQ(flyingAddHints.size(), 1u);

    startLevel("picross_two_rows.lvl");
    EXPECT_TRUE(flyingRocksList.empty());
    EXPECT_TRUE(flyingHints.empty());
    EXPECT_TRUE(flyingAddHints.empty());
}

TEST_F(LevelBinding, MarkInTheAirWhenThePauseMenuLeavesLandsWhenTheLevelGoesOn) {
    TLevel& level = startLevel("picross_cross.lvl");
    waitForPlay();
    player.moveTo(picrossCell(1, 0)).wait(1).tap().wait(2);  // a wrong uncover
    player.clickWidget([] { return mainGame->gui.get(); }, "pause");
    player.clickWidget([] { return options->gui.get(); }, "backToMap");
    EXPECT_EQ(play(), "MAP-SCREEN");
    EXPECT_EQ(level.mistakes, 0);
    ASSERT_EQ(flyingRocksList.size(), 1u);

    mainGame->setLevel(&level);
    player.waitUntil([&] { return level.mistakes == 1; }).then([] { mainGame->_exit = 1; });
    play();
    EXPECT_EQ(level.mistakes, 1);
}

TEST_F(LevelBinding, ARestartDropsTheMarksAndPickupsInTheAir) {
    TLevel& level = startLevel("picross_cross.lvl");
    waitForPlay();
    player.then([&] { launchFlights(level); });
    player.clickWidget([] { return mainGame->gui.get(); }, "pause");
    player.clickWidget([] { return options->gui.get(); }, "restart");
    player.clickWidget([] { return popUp ? popUp->gui.get() : nullptr; }, "yes");

    EXPECT_EQ(play(), "RESTART-LEVEL");
    EXPECT_TRUE(flyingRocksList.empty());
    EXPECT_TRUE(flyingAddHints.empty());
    EXPECT_EQ(level.mistakes, 0);
}

}  // namespace
}  // namespace gametest
