// The Fill fairness test: what one clue tells, what two overlapping clues of one paint
// tell together, and what only the paint totals (which the player does not see) could.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fill_solver.h"
#include "picture.h"

namespace {

using namespace levels;

constexpr int kRed = 2;
constexpr int kBlue = 19;

/// A square board: "r" red, "b" blue, anything else background.
FillSolver board(const std::vector<std::string>& rows) {
    std::vector<int> cells;
    for (const std::string& row : rows) {
        for (char ch : row) cells.push_back(ch == 'r' ? kRed : ch == 'b' ? kBlue : 0);
    }
    return FillSolver(static_cast<int>(rows.size()), cells);
}

int at(const FillSolver& solver, int r, int c) {
    return r * solver.side() + c;
}

FillClue clue(const FillSolver& solver, int r, int c, int colour) {
    const int cell = at(solver, r, c);
    return {cell, colour, colour == kXMarkerId ? 0 : solver.countIn(cell, colour)};
}

TEST(FillSolver, OneClueFillsWhatItNeedsAndClearsTheRest) {
    const FillSolver solver = board({"rr.", "...", "..."});
    // The zero clues clear the two lower rows; then the corner's 2 needs both red cells it
    // can still have, and the top middle's 2 is then met, so its right neighbour is not red.
    const std::vector<FillClue> clues = {clue(solver, 0, 0, kRed), clue(solver, 0, 1, kRed),
                                         clue(solver, 2, 0, kXMarkerId),
                                         clue(solver, 2, 2, kXMarkerId)};
    const FillSolve solve = solver.solve(clues, Reasoning::OneClue);
    EXPECT_TRUE(solve.solved());
    EXPECT_FALSE(solve.usedPairs);
    EXPECT_EQ(solve.effort, 2);
}

// Row 2 of a 5x5 board, "r.r..", the rows around it cleared by zero clues: the first clue
// wants 1 red of its 2 cells, the second 2 of its 3, so the third cell is red; then the
// third clue's 1 is met and the rest follows.
std::vector<FillClue> weighedTogether(const FillSolver& solver) {
    return {clue(solver, 0, 1, kXMarkerId), clue(solver, 0, 3, kXMarkerId),
            clue(solver, 4, 1, kXMarkerId), clue(solver, 4, 3, kXMarkerId),
            clue(solver, 2, 4, kXMarkerId), clue(solver, 2, 0, kRed),
            clue(solver, 2, 1, kRed),       clue(solver, 2, 2, kRed)};
}

TEST(FillSolver, TwoOverlappingCluesOfOnePaintDecideWhatNeitherDoesAlone) {
    const FillSolver solver = board({".....", ".....", "r.r..", ".....", "....."});
    const FillSolve alone = solver.solve(weighedTogether(solver), Reasoning::OneClue);
    EXPECT_EQ(alone.open, (std::vector<int>{at(solver, 2, 0), at(solver, 2, 1), at(solver, 2, 2)}));
    const FillSolve together = solver.solve(weighedTogether(solver), Reasoning::CluePairs);
    EXPECT_TRUE(together.solved());
    EXPECT_TRUE(together.usedPairs);
    EXPECT_GT(together.effort, alone.effort);
}

TEST(FillSolver, WhatOnlyThePaintTotalsWouldDecideStaysOpen) {
    // One red cell between two clues that each see one red: the red could also stand on
    // both sides of the middle, two cells instead of one. Only the total tells.
    const FillSolver solver = board({".....", ".....", "..r..", ".....", "....."});
    const std::vector<FillClue> clues = {
        clue(solver, 0, 0, kXMarkerId), clue(solver, 0, 2, kXMarkerId),
        clue(solver, 0, 4, kXMarkerId), clue(solver, 4, 0, kXMarkerId),
        clue(solver, 4, 2, kXMarkerId), clue(solver, 4, 4, kXMarkerId),
        clue(solver, 2, 1, kRed),       clue(solver, 2, 3, kRed)};
    const FillSolve solve = solver.solve(clues, Reasoning::CluePairs);
    EXPECT_EQ(solve.open.size(), 5u);
    EXPECT_FALSE(solve.wrong);
}

TEST(FillSolver, APaintThatNoClueOfItsOwnSeesIsWrong) {
    const FillSolver solver = board({"rb.", "...", "..."});
    // Only a blue clue sees the red cell: nothing would ever make a player paint it red.
    const FillSolve solve = solver.solve({clue(solver, 0, 1, kBlue)}, Reasoning::CluePairs);
    EXPECT_TRUE(solve.wrong);
    EXPECT_FALSE(solve.solved());
}

}  // namespace
