// How long a press on a Picross cell lasts, and what ends it: every release decides its
// cell, a press that a mouse flush or a cancel ended decides nothing, and a drag left over
// from an earlier run of the screen decides nothing either.

#include <algorithm>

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

// A quick flick: the button goes down and the pointer moves on before the next frame
// looks. The line still starts at the cell where the button went down.
TEST_F(PicrossPress, AQuickPressAndDragStartsAtTheCellWhereTheButtonWentDown) {
    struct Drag {
        int button;
        int row, fromColumn, toColumn;
    };
    const Drag drags[] = {{plat::kLeftButton, 0, 0, 3}, {plat::kRightButton, 1, 4, 1}};
    TLevel& level = startLevel("picross_cross.lvl");
    waitForPlay();
    for (const Drag& d : drags) {
        player.moveTo(picrossCell(d.row, d.fromColumn)).wait(1);
        const auto to = picrossCell(d.row, d.toColumn);
        player.then([d, to] {
            plat::headless::SetButton(d.button, true);
            const auto [x, y] = to();
            plat::headless::MovePointerPixels(x, y);
        });
        player.wait(3).release(d.button).wait(30);
    }
    player.then([] { mainGame->_exit = 1; });

    play();

    for (const Drag& d : drags) {
        for (int c = 0; c < 5; ++c) {
            const bool inLine =
                c >= std::min(d.fromColumn, d.toColumn) && c <= std::max(d.fromColumn, d.toColumn);
            EXPECT_EQ(level.picrossCell(d.row, c)->odkryte, inLine)
                << "row " << d.row << ", column " << c;
        }
    }
    EXPECT_EQ(level.mistakes, 0);
}

// The button goes up in the frame of the drag's last move: the line reaches the cell
// under the release, and no further when the pointer moves on.
TEST_F(PicrossPress, TheMoveBeforeTheReleaseBelongsToTheDrag) {
    struct Drag {
        int button;
        int row, via, releasedOn, movedOnTo;  ///< pressed on column 0
    };
    const Drag drags[] = {{plat::kLeftButton, 0, 2, 4, 4}, {plat::kRightButton, 1, 1, 3, 4}};
    TLevel& level = startLevel("picross_cross.lvl");
    waitForPlay();
    for (const Drag& d : drags) {
        player.moveTo(picrossCell(d.row, 0)).wait(1).press(d.button).wait(1);
        player.moveTo(picrossCell(d.row, d.via)).wait(1);
        const auto released = picrossCell(d.row, d.releasedOn);
        const auto onward = picrossCell(d.row, d.movedOnTo);
        player.then([d, released, onward] {
            const auto [x, y] = released();
            plat::headless::MovePointerPixels(x, y);
            plat::headless::SetButton(d.button, false);
            const auto [toX, toY] = onward();
            plat::headless::MovePointerPixels(toX, toY);
        });
        player.wait(30);
    }
    player.then([] { mainGame->_exit = 1; });

    play();

    for (const Drag& d : drags) {
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(level.picrossCell(d.row, c)->odkryte, c <= d.releasedOn)
                << "row " << d.row << ", column " << c;
        }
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
