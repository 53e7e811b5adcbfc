// The Picross fairness test: what one line tells, and what the lines together leave open.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "picross_solver.h"

namespace {

using namespace levels;

// Checks the Picross solver from single lines up to whole boards, with pictures drawn as text.
// Runs are taken from known cells first, since the exhaustive line test relies on them to decide
// which placements count. That test compares solveLine with a brute-force answer, and the board
// tests then look at what solvePicross settles and what it leaves open.
std::vector<bool> cellsOf(const std::vector<std::string>& rows) {
    std::vector<bool> cells;
    for (const std::string& row : rows) {
        for (char ch : row) cells.push_back(ch == '#');
    }
    return cells;
}

// Writes a slash after every `cols` marks, so a failed comparison prints the board row by row,
// with a question mark for each undecided cell.
std::string drawn(const PicrossSolve& solve, int cols) {
    std::string text;
    for (std::size_t i = 0; i < solve.marks.size(); ++i) {
        text += solve.marks[i] == Mark::Open ? '?' : solve.marks[i] == Mark::Filled ? '#' : '.';
        if ((i + 1) % cols == 0) text += '/';
    }
    return text;
}

TEST(PicrossLine, RunsAreTheCluesOfALine) {
    EXPECT_EQ(runsOf(cellsOf({"##.#"})), (std::vector<int>{2, 1}));
    // A blank line has no runs at all, not a single run of 0.
    EXPECT_EQ(runsOf(cellsOf({"....."})), std::vector<int>{});
    EXPECT_EQ(runsOf(cellsOf({"#####"})), std::vector<int>{5});
}

// Every line up to 9 cells, each with a few cells known: the solver decides exactly the
// cells on which all placements of the runs agree.
TEST(PicrossLine, DecidesWhatEveryPlacementAgreesOn) {
    // A fixed start value gives the same known cells on every run, so a failure can be repeated.
    std::uint32_t random = 12345;
    const auto next = [&] { return random = random * 1664525u + 1013904223u; };
    int lines = 0;
    for (int length = 1; length <= 9; ++length) {
        for (unsigned picture = 0; picture < (1u << length); ++picture) {
            std::vector<bool> cells(length);
            for (int i = 0; i < length; ++i) cells[i] = (picture >> i) & 1;
            const auto runs = runsOf(cells);
            std::vector<Mark> known(length, Mark::Open);
            for (int i = 0; i < length; ++i) {
                // About a third of the cells are given away, and they are copied from the picture
                // itself. The picture therefore always fits them, and solveLine has no reason to
                // report a contradiction.
                if (next() % 3 == 0) known[i] = cells[i] ? Mark::Filled : Mark::Empty;
            }
            std::vector<int> canFill(length, 0), canEmpty(length, 0);
            // Tries all lines of this length and keeps those that agree with the known cells and
            // have the same runs. With runs {2} on three open cells, "##." and ".##" remain: the
            // middle is filled in both, while each end can go either way and must stay open.
            for (unsigned other = 0; other < (1u << length); ++other) {
                std::vector<bool> candidate(length);
                bool fits = true;
                for (int i = 0; i < length; ++i) {
                    candidate[i] = (other >> i) & 1;
                    if (known[i] != Mark::Open && candidate[i] != (known[i] == Mark::Filled)) {
                        fits = false;
                    }
                }
                if (!fits || runsOf(candidate) != runs) continue;
                for (int i = 0; i < length; ++i) (candidate[i] ? canFill : canEmpty)[i] = 1;
            }
            std::vector<Mark> solved = known;
            ASSERT_TRUE(solveLine(runs, solved));
            for (int i = 0; i < length; ++i) {
                // The last branch needs no check of canEmpty: the picture is itself a candidate,
                // so at least one of the two is set for each cell.
                const Mark expected = canFill[i] && canEmpty[i] ? Mark::Open
                                      : canFill[i]              ? Mark::Filled
                                                                : Mark::Empty;
                ASSERT_EQ(solved[i], expected) << "picture " << picture << " of " << length;
            }
            ++lines;
        }
    }
    // The lengths 1 to 9 give 2 + 4 + ... + 512 = 1022 lines.
    EXPECT_GT(lines, 1000);
}

// A run of 3 in four cells covers the second cell wherever it starts, and that cell is known to be
// empty.
TEST(PicrossLine, RefusesKnownCellsThatNoPlacementFits) {
    std::vector<Mark> line = {Mark::Filled, Mark::Empty, Mark::Filled, Mark::Open};
    EXPECT_FALSE(solveLine(std::vector<int>{3}, line));
}

// Rows two and three are full, which completes the 2s of the outer columns. The middle columns' 4s
// then reach row four, the top row's two 1s have only one fit left, and the tip follows.
TEST(PicrossBoard, LineByLineSolvesAFairPicture) {
    const auto heart = cellsOf({".#.#.", "#####", "#####", ".###.", "..#.."});
    const PicrossSolve solve = solvePicross(5, 5, heart);
    EXPECT_TRUE(solve.solved());
    EXPECT_EQ(drawn(solve, 5), ".#.#./#####/#####/.###./..#../");
    EXPECT_GT(solve.effort, 5);
}

TEST(PicrossBoard, TwoPicturesWithTheSameCluesStayOpen) {
    // The two cells could as well be on the other diagonal.
    const PicrossSolve solve =
        solvePicross(5, 5, cellsOf({"#....", ".#...", ".....", ".....", "....."}));
    // Blank rows and columns clear everything outside the top left 2x2, where each line wants one
    // filled cell out of two.
    EXPECT_EQ(solve.openCount, 4);
    EXPECT_EQ(drawn(solve, 5), "??.../??.../...../...../...../");
}

TEST(PicrossBoard, AUniquePictureThatNeedsAGuessStaysOpen) {
    // Only one picture has these clues, but no row or column alone decides these cells.
    const auto unique = cellsOf({"#.#..", "#....", ".###.", "#...#", ".#.##"});
    const PicrossSolve solve = solvePicross(5, 5, unique);
    // The other 11 cells are settled by lines alone. Column one's runs 2 and 1 need four of its
    // five cells, so its second cell is filled in any placement, and that meets row two's only
    // clue.
    EXPECT_EQ(solve.openCount, 14);
}

}  // namespace
