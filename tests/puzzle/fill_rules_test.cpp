// The Fill puzzle: clue counts over blocks, fixed X cells, the palette, painting strokes,
// the hint, the show-me pulse and the win by counts and totals.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "datafiles/split.h"
#include "effects/particles.h"
#include "frame/mouse.h"
#include "puzzle_fixture.h"

namespace {

using puzzletest::fillFile;
using puzzletest::PuzzleTest;

using Board = std::vector<std::vector<std::string>>;
const std::string kBackground = "0 0 0||||";

/// A board of `rows` x `cols` background cells, with some cells given.
Board board(int rows, int cols, const std::vector<std::tuple<int, int, std::string>>& cells) {
    Board b(rows, std::vector<std::string>(cols, kBackground));
    for (const auto& [r, c, text] : cells) b[r][c] = text;
    return b;
}

class FillRules : public PuzzleTest {
protected:
    TColor* red() { return getColorById(2); }
    TColor* green() { return getColorById(5); }
    TColor* xMarker() { return getColorById(1); }

    /// Paints as one left-button stroke with `colour` in `mode`, recounting as the board
    /// input does after an X-marker call.
    void stroke(TLevel& level, std::initializer_list<std::pair<int, int>> cells, TColor* colour,
                int mode) {
        for (const auto& [r, c] : cells) {
            TTile& cell = *level.tile[r][c];
            cell.putColorByUser2(colour, mode);
            cell.holded = true;
        }
        level.COUNT_UserPutColorNumber();
        releaseButtons(level);
    }
    void releaseButtons(TLevel& level) {
        for (auto& row : level.tile) {
            for (auto& cell : row) cell->holded = false;
        }
    }
};

TEST_F(FillRules, CluesCountTheirBlockOnTheBoardOnly) {
    const std::string paintedGreen = "0 0 0||5|5|";
    Board b(3, std::vector<std::string>(3, paintedGreen));
    b[0][0] = "4 1 0|5|5|5|";  // a corner: 4 cells
    b[0][1] = "6 1 0|5|5|5|";  // an edge: 6 cells
    b[1][1] = "9 1 0|5|5|5|";  // inside: 9 cells
    b[2][2] = "0 0 0||5|2|";   // paint of another colour counts for nothing here
    auto level = fillFile(b).load();
    level->COUNT_UserPutColorNumber();
    EXPECT_EQ(level->tile[0][0]->userCount, 4);
    EXPECT_EQ(level->tile[0][1]->userCount, 6);
    EXPECT_EQ(level->tile[1][1]->userCount, 8);
    EXPECT_TRUE(level->tile[0][0]->isDone());
    EXPECT_FALSE(level->tile[1][1]->isDone());
    EXPECT_TRUE(level->tile[2][0]->isDone());  // no clue: always done
    EXPECT_FALSE(level->COUNT_Single_Tile_ByUser(green(), -1, 0));

    auto clueless = fillFile(board(2, 2, {{0, 0, "0 0 0||5|5|"}})).load();
    clueless->COUNT_UserPutColorNumber();
    EXPECT_EQ(clueless->tile[0][0]->userCount, 0);
}

TEST_F(FillRules, ZeroCluesFixTheirBlocksOnce) {
    auto level =
        fillFile(board(4, 4, {{0, 0, "0 1 0|1|||"}, {0, 2, "0 1 0|1|||"}, {3, 3, "1 1 0|2|||"}}))
            .load();
    int fixed = 0;
    for (const auto& row : level->tile) {
        for (const auto& cell : row) fixed += cell->isZero ? 1 : 0;
    }
    EXPECT_EQ(fixed, 8);  // rows 0 and 1, every column
    EXPECT_FALSE(level->tile[2][0]->isZero);
    // A zero clue is met while nothing of its block is painted in the X marker.
    EXPECT_TRUE(level->tile[0][0]->isDone());
    // A fixed X cell is never under the pointer.
    mouse = std::make_unique<TMouse>();
    mouse->x = level->tile[0][0]->x;
    mouse->y = level->tile[0][0]->y;
    EXPECT_FALSE(level->tile[0][0]->update());
    mouse->x = level->tile[3][3]->x + 22.5f;  // on the box's right edge
    mouse->y = level->tile[3][3]->y;
    EXPECT_TRUE(level->tile[3][3]->update());
    mouse.reset();
}

TEST_F(FillRules, PaletteIsTheXMarkerThenTheSolutionColoursInBoardOrder) {
    auto level = fillFile(board(2, 3,
                                {{0, 2, "0 0 0||5||"},
                                 {1, 0, "0 0 0||2||"},
                                 {1, 1, "0 0 0||5||"},
                                 {1, 2, "3 1 0|7||7|"}}))
                     .load();
    EXPECT_EQ(level->availableColors, (std::vector<TColor*>{xMarker(), green(), red()}));
    auto plain = fillFile(board(2, 2, {})).load();
    EXPECT_EQ(plain->availableColors, std::vector<TColor*>{xMarker()});
}

TEST_F(FillRules, PaintingStrokesPutOnTakeOffAndKeepOtherColours) {
    auto level = fillFile(board(1, 4, {{0, 1, "0 0 0|||5|"}, {0, 2, "0 0 0||||2 5"}})).load();
    play(level);
    TTile& blank = *level->tile[0][0];
    TTile& painted = *level->tile[0][1];
    TTile& marked = *level->tile[0][2];

    stroke(*level, {{0, 0}, {0, 1}, {0, 2}}, red(), 1);
    EXPECT_EQ(blank.putColor, red());
    EXPECT_EQ(painted.putColor, green());  // another colour has to come off first
    EXPECT_EQ(marked.putColor, red());
    EXPECT_EQ(marked.xList, std::vector<TColor*>{green()});  // only red's mark goes

    stroke(*level, {{0, 0}, {0, 1}}, green(), 0);
    EXPECT_EQ(blank.putColor, red());
    EXPECT_EQ(painted.putColor, nullptr);

    // A cell is worked once per stroke, even when the stroke comes back to it.
    blank.putColorByUser2(red(), 0);
    blank.holded = true;
    blank.putColorByUser2(red(), 0);
    EXPECT_EQ(blank.putColor, nullptr);
    releaseButtons(*level);

    // Other rules than "NORMAL" paint nothing.
    profile_.gameType = "OTHER";
    stroke(*level, {{0, 3}}, red(), 1);
    EXPECT_EQ(level->tile[0][3]->putColor, nullptr);
}

TEST_F(FillRules, XMarkerStrokesWorkInTheLastPaintingColour) {
    auto level =
        fillFile(board(1, 3, {{0, 0, "0 0 0|||2|"}, {0, 1, "0 0 0|||2|"}, {0, 2, "0 0 0||||2"}}))
            .load();
    play(level);
    mainGame->pickedColor = xMarker();
    mainGame->lastColor = red();
    TTile& first = *level->tile[0][0];
    TTile& second = *level->tile[0][1];

    stroke(*level, {{0, 0}}, xMarker(), 0);
    EXPECT_EQ(first.putColor, nullptr);  // unpainted, though it had no mark to take
    EXPECT_TRUE(first.xList.empty());
    stroke(*level, {{0, 1}}, xMarker(), 1);
    EXPECT_EQ(second.putColor, nullptr);
    EXPECT_EQ(second.xList, std::vector<TColor*>{red()});

    // The right button turns each cell's mark over on its own.
    for (int c : {1, 2}) level->tile[0][c]->putXByUser_RIGHTHOLDED(1);
    EXPECT_TRUE(second.xList.empty());
    EXPECT_TRUE(level->tile[0][2]->xList.empty());
    level->tile[0][0]->putXByUser_RIGHTHOLDED(0);
    EXPECT_EQ(first.xList, std::vector<TColor*>{red()});
}

TEST_F(FillRules, TheHintSetsItsCellsRight) {
    auto level = fillFile(board(3, 3,
                                {{0, 0, "2 1 0|5|5|2|"},
                                 {0, 1, "0 0 0||5||"},
                                 {1, 0, "0 0 0||2|5|2"},
                                 {1, 1, "0 0 0|||5|"},
                                 {2, 2, "0 0 0||1||"}}))
                     .load();
    play(level);
    level->ResolveDovodTiles(-1, -1, 3, 3);           // around the corner cell: its block of four
    EXPECT_EQ(level->tile[0][0]->putColor, green());  // wrong paint replaced
    EXPECT_EQ(level->tile[0][1]->putColor, green());
    EXPECT_EQ(level->tile[1][0]->putColor, red());
    EXPECT_EQ(level->tile[1][0]->xList, std::vector<TColor*>{red()});
    // A background cell loses its paint and gets the marks of every real palette colour.
    EXPECT_EQ(level->tile[1][1]->putColor, nullptr);
    EXPECT_EQ(level->tile[1][1]->xList, (std::vector<TColor*>{green(), red()}));
    EXPECT_EQ(level->tile[0][0]->userCount, 2);     // recounted at once
    EXPECT_TRUE(level->tile[0][2]->xList.empty());  // outside the rectangle

    level->ResolveDovodTiles(2, 2, 1, 1);
    EXPECT_EQ(level->tile[2][2]->putColor, nullptr);  // a solution in the X marker: nothing
}

TEST_F(FillRules, TheHintResolvesFixedXCellsToo) {
    auto level = fillFile(board(2, 2, {{0, 0, "0 1 0|1|||"}, {1, 1, "0 0 0||5||"}})).load();
    ASSERT_TRUE(level->tile[1][1]->isZero);  // an authoring slip: a colour in a zero block
    level->ResolveDovodTiles(0, 0, 2, 2);
    EXPECT_EQ(level->tile[1][1]->putColor, green());
    EXPECT_EQ(level->tile[0][1]->xList, std::vector<TColor*>{green()});
}

TEST_F(FillRules, WonByMetCluesAndEqualTotals) {
    const Board solution =
        board(2, 3, {{0, 0, "2 1 0|5|5||"}, {0, 1, "0 0 0||5||"}, {1, 2, "0 0 0||2||"}});
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, std::string>> paint;
        bool cluesMet, balanced, greenDone;
    } cases[] = {
        {"nothing painted", {}, false, false, false},
        {"the solution", {{0, 0, "5"}, {0, 1, "5"}, {1, 2, "2"}}, true, true, true},
        {"right counts on other cells", {{1, 0, "5"}, {1, 1, "5"}, {1, 2, "2"}}, true, true, true},
        // what offers the wrong-cells button
        {"a colour too many",
         {{0, 0, "5"}, {0, 1, "5"}, {1, 2, "2"}, {0, 2, "2"}},
         true,
         false,
         true},
        {"the clue short", {{0, 0, "5"}, {0, 2, "5"}, {1, 2, "2"}}, false, true, false},
    };
    for (const auto& c : cases) {
        Board b = solution;
        for (const auto& [r, col, id] : c.paint) {
            auto parts = rozbijTekst(b[r][col], "|");
            parts.resize(5);
            parts[3] = id;
            b[r][col] = parts[0] + "|" + parts[1] + "|" + parts[2] + "|" + parts[3] + "|";
        }
        auto level = fillFile(b).load();
        level->COUNT_UserPutColorNumber();
        const TLevel::FillProgress progress = level->fillProgress();
        EXPECT_EQ(progress.cluesMet, c.cluesMet) << c.what;
        EXPECT_EQ(progress.coloursBalanced, c.balanced) << c.what;
        EXPECT_EQ(level->isFillSolved(), c.cluesMet && c.balanced) << c.what;
        EXPECT_EQ(green()->IsDone(*level), c.greenDone) << c.what;
        EXPECT_TRUE(xMarker()->IsDone(*level)) << c.what;
        EXPECT_TRUE(getColorById(7)->IsDone(*level)) << c.what;  // not on this board
    }
}

TEST_F(FillRules, ShowMePulseRisesFallsAndEndsWithTheLevel) {
    auto level = fillFile(board(1, 2, {{0, 0, "1 1 0|5|||"}, {0, 1, "0 0 0||5||"}})).load();
    TTile& clue = *level->tile[0][0];
    clue.showMeAlpha = 0;
    clue.dShowMeAlpha = 1;
    int frames = 0;
    float peak = 0;
    do {
        clue._updateShowMeAlpha();
        peak = std::max(peak, clue.showMeAlpha);
        ++frames;
    } while (clue.showMeAlpha > 0 && frames < 1000);
    EXPECT_FLOAT_EQ(peak, 1.5f);
    EXPECT_NEAR(frames, 300, 3);  // 150 frame units each way

    // A pulse still running when the level ends stops making particles.
    clearParticles();
    clue.dShowMeAlpha = 1;
    for (int i = 0; i < 10; ++i) clue._updateShowMeAlpha();
    clue.DrawShow(green());
    EXPECT_EQ(particlesList.size(), 1u);
    level->updateAlpha();
    for (int i = 0; i < 20; ++i) {
        wait(100);
        clue.Draw(green());
    }
    EXPECT_EQ(particlesList.size(), 1u);
    EXPECT_FLOAT_EQ(clue.showMeAlpha, 0);
    clearParticles();
}

}  // namespace
