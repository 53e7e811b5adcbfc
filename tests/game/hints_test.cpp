// The hint buttons through the game screen: a Picross button sends two flying hints and
// recharges from the pickups that right uncovers earn; a Fill button arms the area hint,
// which a click on a cell applies and a right click gives back.

#include <cstdint>
#include <vector>

#include "game_fixture.h"
#include "platform/gfx.h"

namespace gametest {
namespace {

using Hints = GameScreenTest;

// The first hint button's centre; the second stands 56 units to its right.
constexpr float kHintX = 884, kHintY = 540;

std::vector<TATile*> undecidedPictureCells() {
    std::vector<TATile*> cells;
    for (auto& row : mainGame->level->atiles) {
        for (auto& cell : row) {
            if (cell->td && !cell->odkryte) cells.push_back(cell.get());
        }
    }
    return cells;
}

TEST_F(Hints, PicrossHintDecidesTwoCellsAndFourUncoversRechargeIt) {
    TLevel& level = startLevel("picross_two_rows.lvl");  // one charged button, one used
    THint& first = *level.hints[0];
    THint& second = *level.hints[1];
    std::vector<TATile*> targets;
    std::vector<TATile*> toUncover;
    waitForPlay();
    player.moveTo(kHintX, kHintY).wait(1).tap().wait(1);
    player.then([&] {
        EXPECT_EQ(first.t, 1);
        ASSERT_EQ(flyingHints.size(), 2u);
        for (const auto& hint : flyingHints.items()) targets.push_back(hint->docelowyTile.get());
        EXPECT_NE(targets[0], targets[1]);
    });
    player.waitUntil([] { return flyingHints.empty(); }).wait(2);
    player.then([&] {
        for (const TATile* cell : targets) {
            EXPECT_TRUE(cell->odkryte);
            EXPECT_FALSE(cell->zepsute);  // decided the right way
        }
        EXPECT_TRUE(flyingAddHints.empty());  // and earning nothing
        EXPECT_EQ(level.score, 20);
        toUncover = undecidedPictureCells();
        toUncover.resize(5);
    });
    // Four uncovers charge the first used button; a fifth pickup flies to the other.
    for (int i = 0; i < 5; ++i) {
        player.moveTo([&, i] {
                  return std::pair{float(toUncover[i]->x), float(toUncover[i]->y)};
              })
            .wait(1)
            .tap()
            .wait(2);
    }
    player.waitUntil([] { return flyingAddHints.empty(); }).wait(30);
    player.then([&] {
        EXPECT_TRUE(first.loaded());
        EXPECT_FALSE(second.loaded());
        EXPECT_FLOAT_EQ(second.dMyLoad, 0.25f);
        mainGame->_exit = 1;
    });

    play();
}

TEST_F(Hints, FillHintResolvesTheBlockUnderTheClickAndARightClickGivesItBack) {
    TLevel& level = startLevel("fill_corners.lvl");  // three charged buttons
    THint& first = *level.hints[0];
    waitForPlay();
    // Armed, then given back by a right click: charged again, without a flash.
    player.moveTo(kHintX, kHintY).wait(1).tap().wait(1);
    player.then([&] { EXPECT_TRUE(mainGame->dovodActionType); });
    player.tap(plat::kRightButton).wait(1);
    player.then([&] {
        EXPECT_FALSE(mainGame->dovodActionType);
        EXPECT_TRUE(first.loaded());
        EXPECT_EQ(first.a, 0);
    });
    // Armed again; a click off the board keeps it armed, a click on a cell applies it.
    player.moveTo(kHintX, kHintY).wait(1).tap().wait(1);
    player.moveTo(600, 700).wait(1).tap().wait(1);
    player.then([&] { EXPECT_TRUE(mainGame->dovodActionType); });
    player.moveTo(fillCell(0, 0)).wait(1).tap().wait(1);
    player.then([] { mainGame->_exit = 1; });

    play();

    EXPECT_FALSE(mainGame->dovodActionType);
    EXPECT_FALSE(first.loaded());  // the applied hint keeps its button used
    // The on-board cells of the corner block take their solution.
    for (const auto& [r, c] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        EXPECT_EQ(level.fillCell(r, c)->putColor, level.fillCell(r, c)->color);
    }
    EXPECT_TRUE(level.fillCell(0, 0)->isDone());
    EXPECT_EQ(level.fillCell(0, 2)->putColor, nullptr);  // outside the block
}

TEST_F(Hints, ARechargingButtonShowsEveryQuarterOfItsCharge) {
    // A used button on black with a share of its charge; the pixels that differ from the
    // bare used look show how much of the charge a player sees.
    const auto drawnWith = [](float load) {
        THint button;
        button.t = 1;
        button.x = 512;
        button.y = 384;
        button.myLoad = load;
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        rig::ResetDrawing();
        button.Draw();
        plat::Flip();
        return plat::headless::FramePixels();
    };
    const std::vector<std::uint8_t> used = drawnWith(0);
    std::vector<int> shown;
    for (const float load : {0.25f, 0.5f, 0.75f, 1.0f}) {
        const std::vector<std::uint8_t> pixels = drawnWith(load);
        int differing = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            if (pixels[i] != used[i] || pixels[i + 1] != used[i + 1] ||
                pixels[i + 2] != used[i + 2]) {
                ++differing;
            }
        }
        shown.push_back(differing);
    }
    // Each pickup shows a fair share more: not nothing after the first, not all after the
    // third.
    for (std::size_t q = 0; q < shown.size(); ++q) {
        const int added = shown[q] - (q == 0 ? 0 : shown[q - 1]);
        EXPECT_GT(added, shown.back() / 10) << "pickup " << q + 1;
    }
}

}  // namespace
}  // namespace gametest
