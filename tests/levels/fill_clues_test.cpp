// Choosing the Fill clues: the rules every chosen clue keeps, fewer clues as the stages
// go on, pairs where a stage wants them, and the same clues on every build.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fill_clues.h"
#include "levels_fixture.h"

namespace {

using namespace levels;

using levelstest::art;

std::vector<Picture> shippedFillPictures() {
    std::vector<Picture> pictures;
    const std::filesystem::path folder = TESSARIN_SOURCE_DIR "content/levels/fill/stage01";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".pic")
            pictures.push_back(readPicture(entry.path(), art()));
    }
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.source < b.source; });
    return pictures;
}

/// The picture at the top left of a board of `side`, the rest background.
FillSolver solverOn(const Picture& picture, int side) {
    std::vector<int> cells(side * side, 0);
    for (int r = 0; r < picture.side; ++r) {
        for (int c = 0; c < picture.side; ++c) cells[r * side + c] = picture.at(r, c);
    }
    return FillSolver(side, cells);
}

/// Every way in which a chosen clue could break the game's rules or the fairness rule.
void expectFairClues(const FillSolver& solver, const std::vector<FillClue>& clues,
                     const FillRules& rules, const std::string& what) {
    const auto& solution = solver.solution();
    std::set<int> cellsWithClues;
    std::vector<int> seen(solution.size(), 0);
    for (const FillClue& clue : clues) {
        EXPECT_TRUE(cellsWithClues.insert(clue.cell).second) << what << ": two clues on a cell";
        if (clue.colour == kXMarkerId) {
            for (int cell : solver.block(clue.cell)) {
                EXPECT_EQ(solution[cell], 0) << what << ": a zero clue sees paint";
            }
            continue;
        }
        EXPECT_EQ(clue.count, solver.countIn(clue.cell, clue.colour)) << what;
        EXPECT_GT(clue.count, 0) << what;
        EXPECT_TRUE(solution[clue.cell] == 0 || solution[clue.cell] == clue.colour)
            << what << ": a clue on a cell of another paint";
        for (int cell : solver.block(clue.cell)) {
            if (solution[cell] == clue.colour) ++seen[cell];
        }
    }
    for (std::size_t cell = 0; cell < solution.size(); ++cell) {
        if (solution[cell] != 0) {
            EXPECT_GT(seen[cell], 0) << what << ": paint seen by no clue";
        }
    }
    EXPECT_TRUE(solver.solve(clues, rules.reasoning).solved()) << what;
    if (rules.pairsRequired) {
        EXPECT_FALSE(solver.solve(clues, Reasoning::OneClue).solved()) << what;
    }
}

struct StageBoard {
    int stage;
    int side;
};

TEST(FillClues, ChosenCluesKeepTheRulesAtEveryStage) {
    for (const Picture& picture : shippedFillPictures()) {
        for (const StageBoard board : {StageBoard{1, 10}, StageBoard{4, 15}, StageBoard{6, 20}}) {
            const FillSolver solver = solverOn(picture, board.side);
            const FillRules rules = fillRulesOf(board.stage);
            const FillPlan plan = chooseFillClues(solver, rules, 7);
            const std::string what = picture.name + " in stage " + std::to_string(board.stage);
            ASSERT_EQ(plan.outcome, FillPlan::Outcome::Ready) << what;
            expectFairClues(solver, plan.clues, rules, what);
        }
    }
}

TEST(FillClues, LaterStagesShowFewerClues) {
    std::size_t early = 0, late = 0;
    for (const Picture& picture : shippedFillPictures()) {
        const FillSolver solver = solverOn(picture, picture.side);
        const std::size_t first = chooseFillClues(solver, fillRulesOf(1), 7).clues.size();
        const std::size_t sixth = chooseFillClues(solver, fillRulesOf(6), 7).clues.size();
        EXPECT_LT(sixth, first) << picture.name;
        early += first;
        late += sixth;
    }
    // A puzzle, not painting by numbers: well under half the cells show a clue by then.
    EXPECT_LT(late * 10, early * 7);
}

TEST(FillClues, ThePictureAloneDecidesTheClues) {
    const Picture picture = shippedFillPictures().front();
    const FillSolver solver = solverOn(picture, picture.side);
    const FillRules rules = fillRulesOf(1);
    const FillPlan first = chooseFillClues(solver, rules, seedOf(picture.cells, 10));
    const FillPlan again = chooseFillClues(solver, rules, seedOf(picture.cells, 10));
    EXPECT_EQ(first.clues, again.clues);
    EXPECT_EQ(buildLevel(picture).text, buildLevel(picture).text);
    // Another seed is another, equally fair, choice: the seed is what fixes it.
    const FillPlan other = chooseFillClues(solver, rules, seedOf(picture.cells, 11));
    EXPECT_NE(first.clues, other.clues);
}

}  // namespace
