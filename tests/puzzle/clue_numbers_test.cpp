// Picross clue numbers: built from the board, done when a run and its bounds are decided,
// and crossed out before the level can be won by them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/system.h"
#include "puzzle_fixture.h"

namespace {

using puzzletest::picrossFile;
using puzzletest::PuzzleTest;

/// The numbers of a clue line as drawn from the board outward: the list runs from the
/// line's last run to its first.
template <class Line>
std::vector<int> values(const Line& line) {
    std::vector<int> out;
    for (const TNumber& clue : line.list) out.push_back(clue.value());
    return out;
}

/// One frame of the clue update, as the game screen runs it; true when every clue of the
/// board is crossed out.
bool updateClues(TLevel& level) {
    bool all = true;
    for (auto& row : level.numberRows) {
        for (auto& clue : row.list) all = clue.update() && all;
        row.CheckIfAll();
    }
    for (auto& column : level.numberCols) {
        for (auto& clue : column.list) all = clue.update() && all;
        column.CheckIfAll();
    }
    return all;
}

class ClueNumbers : public PuzzleTest {};

TEST_F(ClueNumbers, RowsAndColumnsCountTheirRuns) {
    struct Case {
        const char* row;
        std::vector<int> clues;  // nearest the board first
    } cases[] = {
        {"##.#.", {1, 2}},    {"#####", {5}}, {".....", {0}},
        {"#.#.#", {1, 1, 1}}, {"..###", {3}}, {"#....", {1}},
    };
    for (const auto& c : cases) {
        auto level = picrossFile({c.row}).load();
        ASSERT_EQ(level->numberRows.size(), 1u);
        EXPECT_EQ(values(level->numberRows[0]), c.clues) << c.row;
    }
    auto level = picrossFile({"#.", "##", ".#"}).load();
    EXPECT_EQ(values(level->numberCols[0]), std::vector<int>{2});
    EXPECT_EQ(values(level->numberCols[1]), std::vector<int>{2});
}

TEST_F(ClueNumbers, RunsKnowTheEmptyCellsThatBoundThem) {
    auto level = picrossFile({"##.#"}).load();
    const TNumberRow& row = level->numberRows[0];
    TATile* gap = level->atiles[0][2].get();
    const TNumber& last = row.list[0];  // the 1, nearest the board
    EXPECT_EQ(last.value(), 1);
    EXPECT_EQ(last.myLim1, gap);
    EXPECT_EQ(last.myLim2, gap);
    const TNumber& first = row.list[1];
    EXPECT_EQ(first.myLim1, nullptr);
    EXPECT_EQ(first.myLim2, gap);
    // The cell width of the layout is the step between the clues.
    EXPECT_EQ(row.w, 60);
}

TEST_F(ClueNumbers, ARunIsDoneOnceItsCellsAndBoundsAreDecided) {
    auto level = picrossFile({"##.#"}).load();
    TNumber& pair = level->numberRows[0].list[1];
    level->atiles[0][0]->odkryte = true;
    level->atiles[0][1]->odkryte = true;
    pair.update();
    EXPECT_FALSE(pair.isDone);  // its bound is still open
    level->atiles[0][2]->odkryte = true;
    level->atiles[0][2]->zepsute = true;  // a wrong decision decides it all the same
    // Done for good from this frame on, and crossed out in 20 frames.
    int frames = 1;
    while (!pair.update()) {
        ++frames;
        level->atiles[0][0]->odkryte = false;
    }
    EXPECT_TRUE(pair.isDone);
    EXPECT_EQ(frames, 20);
}

TEST_F(ClueNumbers, AZeroClueWaitsForItsWholeLine) {
    auto level = picrossFile({"...", "#.#"}).load();
    TNumber& zero = level->numberRows[0].list[0];
    EXPECT_EQ(zero.value(), 0);
    EXPECT_EQ(zero.myRow, 0);
    level->atiles[0][0]->odkryte = true;
    level->atiles[0][1]->odkryte = true;
    zero.update();
    EXPECT_FALSE(zero.isDone);
    EXPECT_FALSE(level->rowClear(0));
    level->atiles[0][2]->odkryte = true;
    EXPECT_TRUE(level->rowClear(0));
    zero.update();
    EXPECT_TRUE(zero.isDone);
    EXPECT_EQ(level->numberCols[1].list[0].myCol, 1);
}

TEST_F(ClueNumbers, TheBoardIsWonByItsCluesOnlyOnceTheLastStrokeHasFinished) {
    auto level = picrossFile({"#.", ".#"}).load();
    for (auto& row : level->atiles) {
        for (auto& cell : row) cell->odkryte = true;
    }
    int frames = 1;
    while (!updateClues(*level)) ++frames;
    EXPECT_EQ(frames, 20);
    // Every line is all done, so its clues dim; they reach a quarter 15 frames in.
    for (const auto& row : level->numberRows) {
        EXPECT_TRUE(row.isAllDone());
        EXPECT_FLOAT_EQ(row.list[0].alpha, 0.25f);
        EXPECT_FLOAT_EQ(row.list[0].GetMyAlpha(), 0.5f);
    }
}

TEST_F(ClueNumbers, ReloadedLevelBuildsFreshCluesFromItsCells) {
    auto level = picrossFile({"oo.", "..."}).load();
    TNumber& run = level->numberRows[0].list[0];
    EXPECT_FALSE(run.isDone);
    EXPECT_FLOAT_EQ(run.a, 1);
    level->atiles[0][2]->odkryte = true;
    updateClues(*level);
    EXPECT_TRUE(run.isDone);  // done in the first frame of play
}

}  // namespace

namespace {

/// The widest stretch of columns without yellow ink between the first and the last inked
/// column of [left, right), over the rows [top, top + height) of the back buffer.
int widestGap(const std::vector<std::uint8_t>& rgba, int left, int right, int top, int height) {
    std::vector<bool> inked;
    for (int x = left; x < right; ++x) {
        bool ink = false;
        for (int y = top; y < top + height; ++y) {
            const std::uint8_t* p = &rgba[(y * 1024 + x) * 4];
            ink = ink || (p[0] > 128 && p[1] > 128 && p[2] < 100);
        }
        inked.push_back(ink);
    }
    const auto first = std::find(inked.begin(), inked.end(), true);
    const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
    int widest = 0, run = 0;
    for (auto it = first; it < last; ++it) {
        run = *it ? 0 : run + 1;
        widest = std::max(widest, run);
    }
    return widest;
}

}  // namespace

TEST_F(ClueNumbers, TheDigitsOfOneClueStandTogether) {
    // The digit face gives its 1 wide margins: without closing up, 13 shows a gap after the
    // 1 twice that inside 23, and a large board's clues read as two numbers each.
    if (!plat::DisplayOpen()) plat::OpenDisplay(1024, 768, false);
    plat::SetVirtualResolution(1024, 768);
    plat::SetOrigin(0, 0);
    plat::SetViewport(0, 0, 1024, 768);
    TNumber::font[0] = plat::LoadImageFont(plat::Embedded("font2.ttf"), 32);
    const int values[] = {13, 23, 11, 21, 10, 20};
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    rig::ResetDrawing();
    for (int i = 0; i < 6; ++i) {
        TNumber clue;
        clue.tiles.assign(static_cast<std::size_t>(values[i]), nullptr);
        clue.draw(100.0f + 100 * i, 100);
    }
    plat::GrabImage(0, 0, 1, 1);  // hands the queued drawing over to the frame
    const std::vector<std::uint8_t> rgba = plat::headless::FramePixels(true);
    std::vector<int> gaps;
    for (int i = 0; i < 6; ++i)
        gaps.push_back(widestGap(rgba, 60 + 100 * i, 140 + 100 * i, 80, 40));
    for (int i = 0; i < 6; i += 2) {
        EXPECT_GT(gaps[i], 0) << values[i];  // still two digits
        EXPECT_LE(gaps[i], gaps[i + 1]) << values[i] << " beside " << values[i + 1];
    }
    TNumber::font[0] = nullptr;
}
