// A Fill level played through the game screen: painted to a win with X marks beside the
// paint, the "show" button walking the unmet clues, and the wrong-cells button.

#include "game_fixture.h"

namespace gametest {
namespace {

using FillPlay = GameScreenTest;

// The palette: the X marker, red, orange, left to right.
constexpr float kPaletteY = 280;
constexpr float kXMarkerX = 886, kRedX = 938, kOrangeX = 990;
constexpr float kShowX = 936, kShowY = 205;              // the "show" widget
constexpr float kWrongCellsX = 937, kWrongCellsY = 488;  // the stray-cells button

/// A left stroke over the cells, in order.
void stroke(Player& player, const std::vector<std::pair<int, int>>& cells,
            std::function<std::pair<float, float>()> (*cell)(int, int),
            int button = plat::kLeftButton) {
    player.moveTo(cell(cells[0].first, cells[0].second)).wait(1).press(button);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        player.moveTo(cell(cells[i].first, cells[i].second)).wait(1);
    }
    player.wait(1).release(button).wait(1);
}

bool hasX(const TTile* cell, int colourId) {
    return std::any_of(cell->xList.begin(), cell->xList.end(),
                       [&](const TColor* c) { return c->id == colourId; });
}

TEST_F(FillPlay, PaintedWithXMarksAndAStrayShownToAWin) {
    TLevel& level = startLevel("fill_corners.lvl");
    const TTile* redClue = level.fillCell(0, 0);
    const TTile* orangeClue = level.fillCell(4, 4);
    std::vector<const TTile*> shown;
    const auto remember = [&] { shown.push_back(mainGame->lastShowTile); };
    std::vector<TTile*> marked;
    waitForPlay();
    // "show" walks the unmet clues in reading order, then starts again.
    for (int i = 0; i < 3; ++i)
        player.moveTo(kShowX, kShowY).wait(1).hold(2).wait(1).then(remember);

    // Red is picked at the start: the red block, and a stray red cell.
    stroke(player, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, fillCell);
    stroke(player, {{0, 4}}, fillCell);
    player.moveTo(kOrangeX, kPaletteY).wait(1).tap().wait(1);
    stroke(player, {{3, 3}, {3, 4}, {4, 4}, {4, 3}}, fillCell);
    // The X marker marks in orange, the colour in use before it; the right button marks
    // in the picked colour itself.
    player.moveTo(kXMarkerX, kPaletteY).wait(1).tap().wait(1);
    stroke(player, {{2, 2}, {2, 3}}, fillCell);
    player.moveTo(kRedX, kPaletteY).wait(1).tap().wait(1);
    stroke(player, {{2, 0}}, fillCell, plat::kRightButton);

    // Every clue is met, but red is painted once too often: the button is offered.
    player.wait(25).then([&] {
        EXPECT_EQ(mainGame->state, PlayState::Play);
        EXPECT_EQ(mainGame->butA, 1);
    });
    player.moveTo(kWrongCellsX, kWrongCellsY).wait(1).tap().wait(1);
    player.then([&] {
        marked = mainGame->badTiles;
        EXPECT_FALSE(mainGame->dovodActionType);  // no hint is armed by the press
    });
    // Taking the stray's paint off wins.
    stroke(player, {{0, 4}}, fillCell);
    continueFromSummary();

    EXPECT_EQ(play(), "NEXT-LEVEL");

    EXPECT_EQ(shown, (std::vector<const TTile*>{redClue, orangeClue, redClue}));
    EXPECT_EQ(marked, (std::vector<TTile*>{level.fillCell(0, 4)}));
    for (const auto& button : level.hints) EXPECT_TRUE(button->loaded());
    EXPECT_TRUE(hasX(level.fillCell(2, 2), 3));
    EXPECT_TRUE(hasX(level.fillCell(2, 3), 3));
    EXPECT_TRUE(hasX(level.fillCell(2, 0), 2));
    EXPECT_EQ(level.fillCell(0, 4)->putColor, nullptr);
    EXPECT_TRUE(redClue->isDone());
    EXPECT_TRUE(orangeClue->isDone());
}

TEST_F(FillPlay, ShowDoesNothingOnceEveryClueIsMet) {
    TLevel& level = startLevel("fill_corners.lvl");
    waitForPlay();
    stroke(player, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, fillCell);
    stroke(player, {{0, 4}}, fillCell);  // a stray keeps the level from being won
    player.moveTo(kOrangeX, kPaletteY).wait(1).tap().wait(1);
    stroke(player, {{3, 3}, {3, 4}, {4, 4}, {4, 3}}, fillCell);
    player.moveTo(kShowX, kShowY).wait(1).hold(2).wait(1);
    player.then([] { mainGame->_exit = 1; });

    play();

    EXPECT_EQ(mainGame->lastShowTile, nullptr);
    for (auto& row : level.tile) {
        for (auto& cell : row) EXPECT_EQ(cell->dShowMeAlpha, 0);
    }
}

/// The board's paint, a row a line: R for a painted cell, . for any other.
std::vector<std::string> paintOf(const TLevel& level) {
    std::vector<std::string> rows;
    for (const auto& row : level.tile) {
        std::string line;
        for (const auto& cell : row) line += cell->putColor ? 'R' : '.';
        rows.push_back(line);
    }
    return rows;
}

/// Lets the left button go `frames` frames on, then keeps the board's paint in `seen` and
/// ends the level.
void releaseAndLook(Player& player, const TLevel& level, std::vector<std::string>& seen,
                    int frames = 1) {
    player.wait(frames).release().wait(1).then([&] { seen = paintOf(level); });
    player.then([] { mainGame->_exit = 1; });
}

// A quick swipe shows the pointer over one cell in a frame and over a far one in the next;
// every cell between is worked, as though the pointer had stopped on each, and the cell
// where the button went down decides whether the stroke paints or takes paint off.
TEST_F(FillPlay, AFastStrokeWorksEveryCellOnItsWay) {
    TLevel& level = startLevel("fill_corners.lvl");
    std::vector<std::vector<std::string>> seen;
    const auto look = [&] { seen.push_back(paintOf(level)); };
    /// Pressed over one cell, and over the other at the next frame.
    const auto swipe = [&](std::pair<int, int> from, std::pair<int, int> to) {
        player.moveTo(fillCell(from.first, from.second)).wait(1).press();
        player.moveTo(fillCell(to.first, to.second)).wait(1).release().wait(1).then(look);
    };
    waitForPlay();
    swipe({2, 0}, {2, 4});
    // Pressed on a painted cell, the pointer already two cells on before a frame sees the
    // press: the stroke takes paint off from the press onward.
    player.then([] {
        const auto [x, y] = fillCell(2, 4)();
        const auto [toX, toY] = fillCell(2, 1)();
        plat::headless::MovePointerPixels(x, y);
        plat::headless::SetButton(plat::kLeftButton, true);
        plat::headless::MovePointerPixels(toX, toY);
    });
    player.wait(1).release().wait(1).then(look);
    // Diagonals through the cells' corners, down-left and up-left: the corner cells beside
    // the way stay as they were; the clue cell of red at (0, 0) stays off the way.
    swipe({0, 4}, {4, 0});
    swipe({3, 3}, {1, 1});
    player.then([] { mainGame->_exit = 1; });

    play();

    using Board = std::vector<std::string>;
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (Board{".....", ".....", "RRRRR", ".....", "....."}));
    EXPECT_EQ(seen[1], (Board{".....", ".....", "R....", ".....", "....."}));
    EXPECT_EQ(seen[2], (Board{"....R", "...R.", "R.R..", ".R...", "R...."}));
    EXPECT_EQ(seen[3], (Board{"....R", ".R.R.", "R.R..", ".R.R.", "R...."}));
}

// A stroke that goes down beside the board and reaches it before a frame looks paints,
// as one that went down on an empty cell does, whatever the stroke before it did.
TEST_F(FillPlay, AStrokeFromBesideTheBoardTakesItsActionFromTheFirstCellItReaches) {
    TLevel& level = startLevel("fill_corners.lvl");
    std::vector<std::string> seen;
    waitForPlay();
    stroke(player, {{2, 2}}, fillCell);
    stroke(player, {{2, 2}}, fillCell);  // takes the paint off again: the action is "take away"
    player.then([] {
        const auto [x0, y0] = fillCell(2, 0)();
        const auto [x1, y1] = fillCell(2, 1)();
        plat::headless::MovePointerPixels(x0 - (x1 - x0), y0);
        plat::headless::SetButton(plat::kLeftButton, true);
        plat::headless::MovePointerPixels(x1, y1);
    });
    releaseAndLook(player, level, seen);
    play();
    EXPECT_EQ(seen, (std::vector<std::string>{".....", ".....", "RR...", ".....", "....."}));
}

// A level won by a stroke whose button is still down when the win lands; on the next
// level the button goes down again while its cells fly in and stays down into play. That
// stroke begins where the pointer is: it is no part of the last level's stroke.
TEST_F(FillPlay, AStrokeOfTheLevelBeforeReachesNoCellOfTheNext) {
    startLevel("fill_corners.lvl");
    waitForPlay();
    stroke(player, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, fillCell);
    player.moveTo(kOrangeX, kPaletteY).wait(1).tap().wait(1);
    player.moveTo(fillCell(3, 3)).wait(1).press();
    for (auto [r, c] : {std::pair{3, 4}, {4, 4}, {4, 3}}) player.moveTo(fillCell(r, c)).wait(1);
    player.wait(5).release().wait(1);
    continueFromSummary();
    EXPECT_EQ(play(), "NEXT-LEVEL");

    TLevel& next = startLevel("fill_corners.lvl");
    player.moveTo(fillCell(0, 4)).wait(1).press();
    waitForPlay();
    std::vector<std::string> seen;
    releaseAndLook(player, next, seen, 3);
    play();
    EXPECT_EQ(seen, (std::vector<std::string>{"....R", ".....", ".....", ".....", "....."}));
}

/// The board's X marks of red, a row a line: X for a mark, . for none.
std::vector<std::string> redXOf(const TLevel& level) {
    std::vector<std::string> rows;
    for (const auto& row : level.tile) {
        std::string line;
        for (const auto& cell : row) line += hasX(cell.get(), 2) ? 'X' : '.';
        rows.push_back(line);
    }
    return rows;
}

// The button goes up in the frame of the stroke's last move: the cells that last move
// crossed belong to the stroke, up to the cell where the button went up and no further.
TEST_F(FillPlay, TheMoveBeforeTheReleaseBelongsToTheStroke) {
    using Cell = std::pair<int, int>;
    struct Case {
        const char* what;
        int button;
        std::vector<Cell> way;  ///< pressed on the first cell, let go on the last
        Cell movedOnTo;         ///< where the pointer goes after the release, in that frame
        std::vector<std::string> board;
    };
    const std::vector<Case> cases = {
        {"paint along a row",
         plat::kLeftButton,
         {{2, 0}, {2, 2}, {2, 4}},
         {2, 4},
         {".....", ".....", "RRRRR", ".....", "....."}},
        {"paint down a column",
         plat::kLeftButton,
         {{0, 2}, {2, 2}, {4, 2}},
         {4, 2},
         {"..R..", "..R..", "..R..", "..R..", "..R.."}},
        {"X marks along a row",
         plat::kRightButton,
         {{2, 0}, {2, 2}, {2, 4}},
         {2, 4},
         {".....", ".....", "XXXXX", ".....", "....."}},
        {"let go, then moved on",
         plat::kLeftButton,
         {{2, 0}, {2, 1}, {2, 3}},
         {2, 4},
         {".....", ".....", "RRRR.", ".....", "....."}},
    };
    for (const Case& c : cases) {
        TLevel& level = startLevel("fill_corners.lvl");
        std::vector<std::string> seen;
        waitForPlay();
        player.moveTo(fillCell(c.way[0].first, c.way[0].second)).wait(1).press(c.button);
        for (std::size_t i = 1; i + 1 < c.way.size(); ++i) {
            player.moveTo(fillCell(c.way[i].first, c.way[i].second)).wait(1);
        }
        const auto last = fillCell(c.way.back().first, c.way.back().second);
        const auto onward = fillCell(c.movedOnTo.first, c.movedOnTo.second);
        player.then([&c, last, onward] {
            const auto [x, y] = last();
            plat::headless::MovePointerPixels(x, y);
            plat::headless::SetButton(c.button, false);
            const auto [toX, toY] = onward();
            plat::headless::MovePointerPixels(toX, toY);
        });
        player.wait(2).then([&] {
            seen = c.button == plat::kLeftButton ? paintOf(level) : redXOf(level);
            mainGame->_exit = 1;
        });
        play();
        EXPECT_EQ(seen, c.board) << c.what;
    }
}

// A stroke pressed beside the board paints from the first cell it reaches, however slowly
// it gets there, after a stroke that took paint off.
TEST_F(FillPlay, ASlowStrokeFromBesideTheBoardPaintsFromTheFirstCellItReaches) {
    struct Case {
        const char* what;
        float offX, offY;    ///< where the press is, from the first cell's centre, in cells
        float stepX, stepY;  ///< the pointer's move each frame, in cells
        std::vector<std::string> board;
    };
    const Case cases[] = {
        {"from the left of a row",
         -1.5f,
         0,
         0.2f,
         0,
         {".....", ".....", "RRRRR", ".....", "....."}},
        {"from above a column", 0, -1, 0, 0.2f, {"..R..", "..R..", "..R..", "..R..", "..R.."}},
    };
    for (const Case& c : cases) {
        TLevel& level = startLevel("fill_corners.lvl");
        std::vector<std::string> seen;
        waitForPlay();
        stroke(player, {{2, 2}}, fillCell);
        stroke(player, {{2, 2}}, fillCell);  // takes the paint off again
        // Row 2 or column 2, from beside the board to its far edge.
        const TTile& first = *level.fillCell(c.offX < 0 ? 2 : 0, c.offY < 0 ? 2 : 0);
        const float size = level.fillCell(0, 1)->x - level.fillCell(0, 0)->x;
        const float x0 = first.x + c.offX * size, y0 = first.y + c.offY * size;
        player.moveTo(x0, y0).wait(1).press().wait(1);
        for (int i = 1; i <= 30; ++i) {
            player.moveTo(x0 + c.stepX * size * i, y0 + c.stepY * size * i).wait(1);
        }
        releaseAndLook(player, level, seen);
        play();
        EXPECT_EQ(seen, c.board) << c.what;
    }
}

// A clue cell takes only its own colour: red over the orange clues leaves them as they
// are, and each digit blinks so the player sees why. A long stroke blinks each clue once
// and is heard refusing once.
TEST_F(FillPlay, AClueCellRefusesAnotherColourWithABlinkOfItsDigitAndASoftSound) {
    TLevel& level = startLevel("fill_clue_row.lvl");
    const TTile* left = level.fillCell(2, 1);
    const TTile* right = level.fillCell(2, 3);
    const auto refusing = [] {
        const TSoundData& sound = *globalSnd->getSoundData("refused");
        return std::count_if(sound.chn.begin(), sound.chn.end(),
                             [](const auto& c) { return plat::ChannelPlaying(c); });
    };
    struct Seen {
        bool leftBlinks, rightBlinks;
        long sounding;
        std::optional<int> rightRefusedAt;
    };
    std::vector<Seen> seen;
    const auto look = [&] {
        seen.push_back(
            {left->refusalBlink() > 0, right->refusalBlink() > 0, refusing(), right->refusedAt});
    };
    waitForPlay();
    // A click.
    player.moveTo(fillCell(2, 1)).wait(1).press().wait(1).then(look).release().wait(90);
    player.then(look);
    // A stroke along the row, past both clues and back onto the second.
    player.moveTo(fillCell(2, 0)).wait(1).press();
    for (int c : {1, 2, 3}) player.moveTo(fillCell(2, c)).wait(1);
    player.then(look);
    for (int c : {4, 3}) player.moveTo(fillCell(2, c)).wait(1);
    player.wait(1).then(look).release().wait(1);
    player.then([] { mainGame->_exit = 1; });

    play();

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].leftBlinks);
    EXPECT_FALSE(seen[0].rightBlinks);
    EXPECT_EQ(seen[0].sounding, 1);
    EXPECT_FALSE(seen[1].leftBlinks);  // the blink and the sound are short
    EXPECT_EQ(seen[1].sounding, 0);
    EXPECT_TRUE(seen[2].leftBlinks && seen[2].rightBlinks);
    EXPECT_EQ(seen[2].sounding, 1);
    EXPECT_EQ(seen[3].rightRefusedAt, seen[2].rightRefusedAt);  // once a stroke
    EXPECT_EQ(seen[3].sounding, 1);
    EXPECT_EQ(paintOf(level),
              (std::vector<std::string>{".....", ".....", "R.R.R", ".....", "....."}));
}

TEST_F(FillPlay, TheStrayCellsButtonHasAPlaceOfItsOwnAndRoomForItsCaption) {
    startLevel("fill_corners.lvl");
    const auto& button = mainGame->pomButton[0];
    const float left = TMainGame::kPomButtonSpot.x, top = TMainGame::kPomButtonSpot.y;
    const float right = left + ImgWidth(button), bottom = top + ImgHeight(button);
    // The nine places of the hint buttons, each 50 x 40 round its centre.
    for (int slot = 0; slot < 9; ++slot) {
        const float x = 884.0f + 56 * (slot % 3), y = 540.0f + 50 * (slot / 3);
        const bool apart = right <= x - 25 || left >= x + 25 || bottom <= y - 20 || top >= y + 20;
        EXPECT_TRUE(apart) << "hint slot " << slot + 1;
    }
    // The plaque spans the picture but for 11 units on its left and 5 on its right.
    plat::SetImageFont(TATile::font[4]);
    EXPECT_LE(plat::TextWidth(mainGame->txtShowBadTiles) + 2 * 12, ImgWidth(button) - 16);
    EXPECT_LE(plat::TextHeight(mainGame->txtShowBadTiles) + 2 * 5, ImgHeight(button) - 8);
}

// A stray cell on a large board is found at a glance: while it blinks, a mark closes in on
// it from well beyond its neighbours, not only the cell itself lighting up.
TEST_F(FillPlay, AShownStrayIsMarkedFromWellBeyondItsNeighbours) {
    TLevel& level = startLevel("fill_corners.lvl");
    const TTile& stray = *level.fillCell(2, 2);
    const float cell = level.fillCell(0, 1)->x - level.fillCell(0, 0)->x;
    std::vector<std::uint8_t> before;
    float farthest = 0;  ///< of the pixels the blink changes, from the stray's centre
    const auto measure = [&] {
        const std::vector<std::uint8_t> now = plat::headless::FramePixels();
        const int w = plat::DisplayWidth();
        for (std::size_t i = 0; i + 3 < now.size(); i += 4) {
            const int change = std::abs(now[i] - before[i]) + std::abs(now[i + 1] - before[i + 1]) +
                               std::abs(now[i + 2] - before[i + 2]);
            if (change < 90) continue;
            const float x = static_cast<float>((i / 4) % w), y = static_cast<float>((i / 4) / w);
            if (x < mainGame->lFrameX || x > mainGame->lFrameX + mainGame->lFrameW ||
                y < mainGame->lFrameY || y > mainGame->lFrameY + mainGame->lFrameH) {
                continue;  // the board alone
            }
            farthest = std::max(farthest, std::max(std::abs(x - stray.x), std::abs(y - stray.y)));
        }
    };
    waitForPlay();
    stroke(player, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, fillCell);
    stroke(player, {{2, 2}}, fillCell);  // the stray
    player.moveTo(kOrangeX, kPaletteY).wait(1).tap().wait(1);
    stroke(player, {{3, 3}, {3, 4}, {4, 4}, {4, 3}}, fillCell);
    player.moveTo(kWrongCellsX, kWrongCellsY).wait(25).then([&] {
        before = plat::headless::FramePixels();
    });
    player.tap();
    for (int i = 0; i < 40; ++i) player.then(measure);  // one whole blink
    player.then([] { mainGame->_exit = 1; });

    play();

    EXPECT_GE(farthest / cell, 1.5f) << "the mark reaches " << farthest / cell << " cells out";
}

TEST(StrayCellsBand, StandsWhereTheBoardLeavesRoom) {
    constexpr int kTextH = 59;  // two lines of the tips' small face
    struct Case {
        const char* board;
        float top, bottom;  // the board with its frame
        float bandY, bandH;
    } cases[] = {
        {"small, clear of the foot", 260, 520, 668, 100},
        {"ending on the band's edge", 100, 668, 668, 100},
        {"reaching the foot, more room below", 56, 690, 690, 78},
        {"reaching the foot, more room above", 90, 700, 0, 90},
    };
    for (const Case& c : cases) {
        const TMainGame::HelpBand band = TMainGame::helpBandFor(c.top, c.bottom, kTextH);
        EXPECT_EQ(band.y, c.bandY) << c.board;
        EXPECT_EQ(band.h, c.bandH) << c.board;
        EXPECT_TRUE(band.y + band.h <= c.top || band.y >= c.bottom) << c.board;
        EXPECT_GE(band.textTop, band.y) << c.board;
        EXPECT_LE(band.textTop + kTextH, band.y + band.h) << c.board;
    }
    // At the foot the text is centred on y 718.
    EXPECT_EQ(TMainGame::helpBandFor(260, 520, kTextH).textTop, 718 - kTextH / 2);
}

}  // namespace
}  // namespace gametest
