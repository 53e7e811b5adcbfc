// Where boards stand: cell sizes per size class, positions of both puzzle kinds, the
// Picross clue bands, grid frame and win zoom, and the cover fade.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "puzzle_fixture.h"

namespace {

using puzzletest::fillFile;
using puzzletest::picrossFile;
using puzzletest::PuzzleTest;

// Every line of such a board is one unbroken run, so each row and column carries a single clue.
std::vector<std::string> fullBoard(int rows, int cols) {
    return std::vector<std::string>(rows, std::string(cols, '#'));
}

class BoardLayout : public PuzzleTest {};

// The positions are cell centres, and at scale 1 the middle cell of each board lands on (425,
// 384): for size 0, 305 + 2 * 60 = 425 and 264 + 2 * 60 = 384. The scale-2 case keeps the first
// cell at 335 and the width at 225 while the step doubles to 90, so scaling spreads the cells
// rightwards without centring them again.
TEST_F(BoardLayout, FillBoardsAreCentredAndScaledFromTheirFirstCell) {
    struct Case {
        int size;
        float scale;
        float cell, firstX, firstY, stepX;
    } cases[] = {
        {0, 1, 60, 305, 264, 60}, {1, 1, 45, 335, 294, 45}, {2, 1, 32, 361, 320, 32},
        {3, 1, 24, 377, 336, 24}, {4, 1, 20, 385, 344, 20}, {1, 2, 45, 335, 294, 90},
    };
    for (const auto& c : cases) {
        auto level = fillFile(std::vector(5, std::vector<std::string>(5, "0 0 0||||")), c.size)
                         .set("scale", {c.scale})
                         .load();
        const std::string what = "size " + std::to_string(c.size);
        EXPECT_FLOAT_EQ(level->tileW, c.cell) << what;
        EXPECT_FLOAT_EQ(level->width, 5 * c.cell) << what;
        EXPECT_FLOAT_EQ(level->tile[0][0]->x, c.firstX) << what;
        EXPECT_FLOAT_EQ(level->tile[0][0]->y, c.firstY) << what;
        EXPECT_FLOAT_EQ(level->tile[0][1]->x - level->tile[0][0]->x, c.stepX) << what;
        EXPECT_EQ(level->tile[4][4]->size, c.size) << what;
        // The win zoom starts from the board's size.
        EXPECT_FLOAT_EQ(level->x, level->width) << what;
    }
}

TEST_F(BoardLayout, PicrossBoardsStandRightOfAndBelowTheirClueBands) {
    // A full 5 x 5 board: one clue a line, so the bands are 15 + one cell wide and
    // 15 + 0.7 cell high.
    struct Case {
        // Band heights drop their fraction: for size 1, 15 + 0.7 * 45 = 46.5 gives 46.
        int size;
        int firstX, firstY, bandW, bandH;
    } cases[] = {
        {0, 313, 263, 75, 57}, {1, 343, 295, 60, 46}, {2, 369, 323, 47, 37},
        {3, 385, 340, 39, 31}, {4, 393, 349, 35, 29},
    };
    for (const auto& c : cases) {
        auto level = picrossFile(fullBoard(5, 5), c.size).load();
        const int cell = kCellUnits[c.size];
        const std::string what = "size " + std::to_string(c.size);
        EXPECT_EQ(level->COUNT_NumbersWidth(), c.bandW) << what;
        EXPECT_EQ(level->COUNT_NumbersHeight(), c.bandH) << what;
        EXPECT_FLOAT_EQ(level->width, 5 * cell + c.bandW) << what;
        EXPECT_EQ(level->atiles[0][0]->x, c.firstX) << what;
        EXPECT_EQ(level->atiles[0][0]->y, c.firstY) << what;
        EXPECT_EQ(level->atiles[4][4]->x, c.firstX + 4 * cell) << what;
        // The halving is in whole units, so a 45-unit cell gives 22 and size 1 expects 295 - 22 =
        // 273.
        EXPECT_EQ(level->leftY, c.firstY - cell / 2) << what;
        // Laying out again gives the same sizes: the bands are added to a fresh size.
        level->COUNT_Dims();
        EXPECT_FLOAT_EQ(level->width, 5 * cell + c.bandW) << what;
    }
}

// Size 2 has 32-unit cells, and the step from index 4 to index 5 crosses a block boundary, which
// adds 2. Fifteen cells cross two such boundaries, hence the extra 4 from the first cell to the
// last.
TEST_F(BoardLayout, EveryFifthPicrossColumnAndRowLeavesAGap) {
    auto level = picrossFile(fullBoard(15, 15), 2).load();
    const auto& row = level->atiles[0];
    EXPECT_EQ(row[4]->x - row[3]->x, 32);
    EXPECT_EQ(row[5]->x - row[4]->x, 34);
    EXPECT_EQ(row[14]->x - row[0]->x, 14 * 32 + 4);
    EXPECT_EQ(level->atiles[14][0]->y - level->atiles[0][0]->y, 14 * 32 + 4);
}

TEST_F(BoardLayout, GridFramesLineTheBlocks) {
    auto count = [](const TLevel& level, float a) {
        return std::count_if(level.additionalFrames.begin(), level.additionalFrames.end(),
                             [&](const TAddFrame& f) { return f.a == a; });
    };
    auto large = picrossFile(fullBoard(15, 15), 2).load();
    EXPECT_EQ(large->additionalFrames.size(), 12u);  // 4 + 4 block lines, 4 corners
    EXPECT_EQ(count(*large, 0.2f), 0);

    auto ten = picrossFile(fullBoard(10, 10), 1).load();
    // Ten cells have 11 boundaries in each direction, so 11 + 11 + 4 = 26. Boundaries 0, 5 and 10
    // edge the blocks of five; the other 8 each way account for the 16 frames at 0.2, and 3 + 3 +
    // 4 for the 10 at 0.5.
    EXPECT_EQ(ten->additionalFrames.size(), 26u);  // a line at every boundary, 4 corners
    EXPECT_EQ(count(*ten, 0.2f), 16);
    EXPECT_EQ(count(*ten, 0.5f), 10);

    // The first vertical line stands 2 units left of the board, 3 on a board of 45-unit
    // cells (when it does not have 10 rows).
    for (int size : {0, 1}) {
        auto level = picrossFile(fullBoard(5, 5), size).load();
        // This relies on the order of the list: the leftmost vertical line has to be the first
        // frame added.
        const TAddFrame& line = level->additionalFrames.front();
        // Cell positions are centres, so half a cell goes off to reach the board's edge: for size
        // 1, 343 - 22 = 321, which puts the line at 318.
        const int left = level->atiles[0][0]->x - kCellUnits[size] / 2;
        EXPECT_EQ(line.x, left - (size == 1 ? 3 : 2)) << size;
        EXPECT_EQ(line.w, 2);
        EXPECT_EQ(line.spec, 1);
        EXPECT_EQ(line.h, 5 * kCellUnits[size]) << size;
    }
}

TEST_F(BoardLayout, BandMetricsTakeTheFirstRowWithTheMostClues) {
    // The first two rows tie at two clues, 1 then 10 and 10 then 1 from the left, so the outermost
    // clue tells which row was taken.
    auto level = picrossFile({"#.##########", "##########.#", "############"}).load();
    EXPECT_EQ(level->maxLeftNumbers, 2);
    // TextWidth measures in the current font, so the clue font has to be set first.
    plat::SetImageFont(TNumber::font[0]);
    EXPECT_EQ(level->firstLeftInt, plat::TextWidth("1"));
    // Were the two widths equal, the check above could not tell the rows apart.
    EXPECT_NE(plat::TextWidth("1"), plat::TextWidth("10"));
    EXPECT_EQ(level->maxUpNumbers, 2);  // column 10: a run above the gap, one below
}

TEST_F(BoardLayout, PicrossWinZoomClosesTheGaps) {
    auto level = picrossFile(fullBoard(10, 10), 1).load();
    // The play positions are kept in row order, the order in which the loop below walks the cells.
    std::vector<std::pair<int, int>> play;
    for (const auto& row : level->atiles) {
        for (const auto& cell : row) play.emplace_back(cell->x, cell->y);
    }
    level->COUNT_Dif();
    // At 0, the start of the zoom, each cell stands one unit right of and below its place in play,
    // gaps included.
    level->COUNT_Position2(0);
    std::size_t i = 0;
    for (const auto& row : level->atiles) {
        for (const auto& cell : row) {
            EXPECT_EQ(cell->x, play[i].first + 1);
            EXPECT_EQ(cell->y, play[i].second + 1);
            ++i;
        }
    }
    level->centW = 512 - level->centerX;
    level->COUNT_Position2(1);
    // In play this step crosses a block boundary; at 1, the end of the zoom, it is a plain 45-unit
    // cell.
    EXPECT_EQ(level->atiles[0][5]->x - level->atiles[0][4]->x, 45);
    const float middle = (level->atiles[0][0]->x + level->atiles[0][9]->x) / 2.0f;
    EXPECT_NEAR(middle, 512 + 1, 1);
    EXPECT_FLOAT_EQ(level->width, 450);  // no clue bands any more
}

TEST_F(BoardLayout, CoverFadeStopsExactlyAtItsTarget) {
    auto level = picrossFile(fullBoard(5, 5)).load();
    level->dEmptyA = 0;
    TTile::eAlpha = 1;
    TTile::dEAlpha = 0;
    level->updateAlpha();
    EXPECT_FLOAT_EQ(level->emptyA, 0.95f);
    // A frame this long has to use up what is left of both fades and land on 0, not pass below it.
    delta = 100;
    level->updateAlpha();
    EXPECT_EQ(level->emptyA, 0);
    EXPECT_EQ(TTile::eAlpha, 0);
    // These two are static, shared by every tile, so they are put back for the tests that follow.
    TTile::eAlpha = TTile::dEAlpha = 1;
}

}  // namespace
