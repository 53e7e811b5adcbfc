#pragma once
// Choosing the clues of a Fill level. Every painted cell could show the clue of its own
// paint, every background cell the clue of one paint of its block (or a zero clue when
// its block is all background); the choice starts from all of these and takes away, in
// an order fixed by the picture, each clue that the level can do without, so that a
// level is a puzzle and not painting by numbers. Gentler stages keep a share of the
// clues that could go. The same picture always gets the same clues.

#include <cstdint>
#include <vector>

#include "fill_solver.h"

namespace levels {

/// What a stage asks of its Fill levels.
struct FillRules {
    Reasoning reasoning = Reasoning::OneClue;
    bool pairsRequired = false;  ///< one clue at a time must not be enough
    double keepShare = 0;        ///< share of the clues that could go that stays
};

struct FillPlan {
    enum class Outcome {
        Ready,
        Unfair,     ///< even with every clue shown some cells stay open: `solve` says which
        TooSimple,  ///< pairs are required, yet one clue at a time always sufficed
        Crowded,    ///< a cell would have to show two clues: `solve.open` names it
    };
    Outcome outcome = Outcome::Ready;
    std::vector<FillClue> clues;  ///< in cell order
    FillSolve solve;              ///< of the chosen clues, as the stage reasons
};

FillPlan chooseFillClues(const FillSolver& solver, const FillRules& rules, std::uint64_t seed);

/// A deterministic seed from a text (the picture's grid and name, say).
std::uint64_t seedOf(const std::vector<int>& cells, std::uint64_t salt);

}  // namespace levels
