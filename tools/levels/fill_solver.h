#pragma once
// The Fill fairness test: a player who sees the clues and nothing else (not how many
// cells each paint covers) must be able to paint every cell. The solver keeps, for each
// cell, the paints it may still take, and narrows them clue by clue:
//  - a cell may take a paint only where a clue of that paint sees it, and the background;
//  - a clue cell takes its clue's paint or none; a zero clue's block is background;
//  - one clue: when its block already holds its count of that paint, the other cells
//    lose it; when only its count of cells may take the paint, they all take it;
//  - two overlapping clues of one paint, when the player may weigh them together: how
//    many of the paint their shared cells can hold, given both counts.

#include <cstdint>
#include <vector>

namespace levels {

/// One clue of a Fill level: the count of cells of `colour` in the 3x3 block around
/// `cell`. A zero clue has the X marker's colour and a count of 0.
struct FillClue {
    int cell = 0;
    int colour = 0;
    int count = 0;
    bool operator==(const FillClue&) const = default;
};

/// How far a player is expected to reason.
enum class Reasoning { OneClue, CluePairs };

struct FillSolve {
    std::vector<int> open;  ///< cells left undecided
    bool wrong = false;     ///< the clues contradict the picture or leave a paint unseen
    int effort = 0;         ///< clue steps that taught something; a pair step counts more
    bool usedPairs = false;
    bool solved() const { return open.empty() && !wrong; }
};

/// The solver of one picture, reused for many sets of clues.
class FillSolver {
public:
    /// `solution` holds a paint id per cell, row by row, 0 for the background.
    FillSolver(int side, std::vector<int> solution);

    /// Solves with the clues whose `active` flag is set (all of them when `active` is
    /// empty).
    FillSolve solve(const std::vector<FillClue>& clues, const std::vector<char>& active,
                    Reasoning reasoning) const;
    FillSolve solve(const std::vector<FillClue>& clues, Reasoning reasoning) const {
        return solve(clues, {}, reasoning);
    }

    int side() const { return side_; }
    const std::vector<int>& solution() const { return solution_; }
    /// The cells of the block around a cell: itself and its neighbours on the board.
    const std::vector<int>& block(int cell) const { return blocks_[cell]; }
    /// The cells of that block whose solution is `colour`.
    int countIn(int cell, int colour) const;

private:
    int side_;
    std::vector<int> solution_;
    std::vector<std::vector<int>> blocks_;
    std::vector<int> paintIds_;  ///< the picture's paints; paint i is domain bit i + 1
};

}  // namespace levels
