// Picross clue numbers: built from the board, done when a run and its bounds are decided,
// and crossed out before the level can be won by them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/aspect.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "puzzle_fixture.h"
#include "rig/rig.h"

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

/// A display as the game opens it: a window, or the full screen with the 1024x768 screen
/// scaled evenly (aspect mode 2) or stretched (0). In the smallest window, a 25x25 board's
/// cells are 12.5 pixels wide and its clues of two digits all but fill them: there the
/// digits can only be held apart.
struct Display {
    const char* name;
    int width, height, aspectMode;
    bool roomy = true;
};
constexpr Display kDisplays[] = {
    {"the 1024x768 window", 1024, 768, 3},       {"the window on a small desktop", 819, 614, 3},
    {"the smallest window", 640, 480, 3, false}, {"1440x900 full screen", 1440, 900, 2},
    {"1440x900 stretched", 1440, 900, 0},        {"1920x1080 full screen", 1920, 1080, 2},
    {"1280x800 full screen", 1280, 800, 2},
};
constexpr int kClueFontSizes[kSizeClasses] = {32, 28, 24, 16, 14};  // as the game screen loads them

/// The runs of yellow ink across the display, left to right, as [first, last) columns. A
/// column of an eighth of the yellow or less counts as a gap.
std::vector<std::pair<int, int>> inkRuns(const std::vector<std::uint8_t>& rgba, int width,
                                         int height) {
    std::vector<std::pair<int, int>> runs;
    bool inRun = false;
    for (int x = 0; x < width; ++x) {
        bool ink = false;
        for (int y = 0; y < height && !ink; ++y) ink = rgba[(y * width + x) * 4 + 1] > 32;
        if (ink && !inRun) runs.push_back({x, x + 1});
        if (ink) runs.back().second = x + 1;
        inRun = ink;
    }
    return runs;
}

}  // namespace

TEST_F(ClueNumbers, EveryDigitOfAClueStandsApartAndCloserToItsOwnThanToTheNextClue) {
    // The face's 1 stands in its width with wide margins: a large board read 13 as two
    // numbers, and once the digits after a 1 were closed up, 13 and 10 touched in the
    // window. A board of size class s is at most 5 (s + 1) cells a side: its row shows every
    // clue up to that, the largest nearest the board.
    for (const Display& display : kDisplays) {
        ASSERT_TRUE(plat::OpenDisplay(display.width, display.height, false));
        plat::SetAspectResolution(1024, 768, display.aspectMode);
        for (int size = 0; size < kSizeClasses; ++size) {
            const std::string where =
                std::string(display.name) + ", size class " + std::to_string(size);
            TNumber::font[size] =
                plat::LoadImageFont(plat::Embedded("font2.ttf"), kClueFontSizes[size]);
            std::vector<int> clues;
            for (int clue = 5 * (size + 1); clue > 0; --clue) clues.push_back(clue);
            std::size_t digits = 0;
            for (int clue : clues) digits += std::to_string(clue).size();
            TNumberRow row;
            row.w = cellUnits(size);
            for (int clue : clues) {
                TNumber& number = row.list.emplace_back();
                number.size = size;
                number.tiles.assign(static_cast<std::size_t>(clue), nullptr);
            }
            plat::SetClsColor(0, 0, 0);
            plat::Cls();
            rig::ResetDrawing();
            constexpr int kFirstCellX = 1000, kRowY = 300;
            row.draw(kFirstCellX, kRowY);
            const auto runs = inkRuns(rig::DrawnPixels(), display.width, display.height);
            // One run a digit: no two digits touch.
            ASSERT_EQ(runs.size(), digits) << where;
            if (!display.roomy) continue;

            int widestWithin = 0, narrowestBetween = display.width;
            std::size_t first = 0;  // the clue's first run
            for (auto clue = clues.rbegin(); clue != clues.rend(); ++clue) {  // left to right
                const std::size_t end = first + std::to_string(*clue).size();
                for (std::size_t d = first + 1; d < end; ++d)
                    widestWithin = std::max(widestWithin, runs[d].first - runs[d - 1].second);
                if (end < runs.size())
                    narrowestBetween =
                        std::min(narrowestBetween, runs[end].first - runs[end - 1].second);
                first = end;
            }
            EXPECT_GE(narrowestBetween, 2 * widestWithin) << where;
            TNumber::font[size] = nullptr;
        }
    }
    plat::OpenDisplay(1024, 768, false);
    plat::SetAspectResolution(1024, 768, 3);
}
