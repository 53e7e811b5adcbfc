// How long a press on a Picross cell lasts, and what ends it: every release decides its
// cell, a press that a mouse flush or a cancel ended decides nothing, and a drag left over
// from an earlier run of the screen decides nothing either.

#include "game_fixture.h"

namespace gametest {
namespace {

using PicrossPress = GameScreenTest;

struct Press {
    const char* what;
    int heldFrames;  ///< frames that see the button down; 0: down and up between frames
    bool decides;
    std::function<void(Player&)> during;  ///< while the button is down
};

TEST_F(PicrossPress, EveryReleaseDecidesItsCellAndAFlushedPressNothing) {
    const std::vector<Press> presses = {
        {"a tap between two frames", 0, true, {}},
        {"a press seen held in one frame", 1, true, {}},
        {"a press held for three frames", 3, true, {}},
        {"a press that a flush ends", 3, false,
         [](Player& p) { p.then([] { plat::FlushMouse(); }); }},
        {"a press cancelled with Esc", 3, false,
         [](Player& p) { p.key(plat::key::Escape).wait(1); }},
    };
    TLevel& level = startLevel("picross_cross.lvl");
    waitForPlay();
    for (int i = 0; i < static_cast<int>(presses.size()); ++i) {
        const Press& press = presses[i];
        player.moveTo(picrossCell(0, i)).wait(1);
        if (press.heldFrames == 0) {
            player.tap();
        } else {
            player.press().wait(press.heldFrames - 1);
            if (press.during) press.during(player);
            player.release();
        }
        player.wait(3);
    }
    player.then([] { mainGame->_exit = 1; });

    play();

    for (int i = 0; i < static_cast<int>(presses.size()); ++i) {
        EXPECT_EQ(level.picrossCell(0, i)->odkryte, presses[i].decides) << presses[i].what;
    }
    EXPECT_EQ(level.mistakes, 0);
}

TEST_F(PicrossPress, DragLeftOverFromTheLastRunDecidesNothing) {
    TLevel& level = startLevel("picross_cross.lvl");
    waitForPlay();
    // The screen ends while a drag along the second row is held.
    player.moveTo(picrossCell(1, 0)).wait(1).press(plat::kRightButton);
    player.moveTo(picrossCell(1, 3)).wait(2).then([] { mainGame->_exit = 1; });
    play();
    plat::headless::SetButton(plat::kRightButton, false);

    player.wait(10).then([] { mainGame->_exit = 1; });
    play();

    for (int c = 0; c < 5; ++c) EXPECT_FALSE(level.picrossCell(1, c)->odkryte) << c;
    EXPECT_TRUE(mainGame->overTiles.empty());
}

}  // namespace
}  // namespace gametest
