// Thinning runs in two passes over all possible clues, in an order shuffled from the
// picture: first each cell comes down to one clue, then each clue goes that the level can
// do without. Both are bounded by the number of clues, and a clue whose paint would be
// left unseen by any clue is kept without solving.

#include "fill_clues.h"

#include <algorithm>
#include <numeric>

#include "picture.h"

namespace levels {

namespace {

/// A small, portable generator (splitmix64): the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    /// A number in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    /// A number in [0, bound).
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }

private:
    std::uint64_t state_;
};

/// Which clues a background cell may start with.
enum class Choice {
    EveryPaint,  ///< one for every paint of its block, the tool choosing among them
    Strongest,   ///< only that of the paint with most cells in its block
};

/// The clues from which the thinning starts: every painted cell shows its paint's clue; a
/// background cell shows clues of the paints of its block, or a zero clue when there are
/// none.
std::vector<FillClue> possibleClues(const FillSolver& solver, Choice choice) {
    std::vector<FillClue> clues;
    const auto& solution = solver.solution();
    for (int cell = 0; cell < static_cast<int>(solution.size()); ++cell) {
        if (solution[cell] != 0) {
            clues.push_back({cell, solution[cell], solver.countIn(cell, solution[cell])});
            continue;
        }
        std::vector<int> seen;
        for (int other : solver.block(cell)) {
            const int id = solution[other];
            if (id != 0 && std::find(seen.begin(), seen.end(), id) == seen.end())
                seen.push_back(id);
        }
        std::sort(seen.begin(), seen.end());
        if (seen.empty()) {
            clues.push_back({cell, kXMarkerId, 0});
        } else if (choice == Choice::EveryPaint) {
            for (int id : seen) clues.push_back({cell, id, solver.countIn(cell, id)});
        } else {
            const int strongest = *std::max_element(seen.begin(), seen.end(), [&](int a, int b) {
                return solver.countIn(cell, a) < solver.countIn(cell, b);
            });
            clues.push_back({cell, strongest, solver.countIn(cell, strongest)});
        }
    }
    return clues;
}

class Thinning {
public:
    Thinning(const FillSolver& solver, const std::vector<FillClue>& clues, const FillRules& rules)
        : solver_(solver), clues_(clues), rules_(rules), active_(clues.size(), 1) {
        const auto& solution = solver.solution();
        cluesAt_.assign(solution.size(), 0);
        seenBy_.assign(solution.size(), 0);
        for (std::size_t i = 0; i < clues.size(); ++i) {
            ++cluesAt_[clues[i].cell];
            adjustSeen(i, +1);
        }
    }

    /// The chosen clues; empty when a cell would need two, which `crowded` then names.
    /// `first`: cells whose clues are chosen before all others (where an earlier order
    /// found no single clue that would do).
    std::vector<FillClue> run(std::uint64_t seed, const std::vector<int>& first) {
        Random random(seed);
        std::vector<double> keepDraw(clues_.size());
        for (double& draw : keepDraw) draw = random.unit();
        std::vector<std::size_t> order(clues_.size());
        std::iota(order.begin(), order.end(), 0);
        for (std::size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[random.below(i)]);
        std::stable_partition(order.begin(), order.end(), [&](std::size_t i) {
            return std::find(first.begin(), first.end(), clues_[i].cell) != first.end();
        });

        // First every cell comes down to one clue, while all the others still stand.
        for (std::size_t i : order) {
            if (cluesAt_[clues_[i].cell] > 1 && !keepOneOf(clues_[i].cell)) {
                crowded = clues_[i].cell;
                return {};
            }
        }
        // Then every clue goes that the level can do without, but for the share kept.
        for (std::size_t i : order) {
            if (active_[i] && keepDraw[i] >= rules_.keepShare) tryWithout({i});
        }
        std::vector<FillClue> chosen;
        for (std::size_t i = 0; i < clues_.size(); ++i) {
            if (active_[i]) chosen.push_back(clues_[i]);
        }
        return chosen;
    }

    int crowded = -1;

private:
    /// Keeps one of the clues on a cell that still has several, the first one with which
    /// the others can go.
    bool keepOneOf(int cell) {
        std::vector<std::size_t> here;
        for (std::size_t i = 0; i < clues_.size(); ++i) {
            if (active_[i] && clues_[i].cell == cell) here.push_back(i);
        }
        for (std::size_t keep : here) {
            std::vector<std::size_t> others;
            for (std::size_t i : here) {
                if (i != keep) others.push_back(i);
            }
            if (tryWithout(others)) return true;
        }
        return false;
    }

    /// Takes the clues away when the level still solves without them.
    bool tryWithout(const std::vector<std::size_t>& gone) {
        for (std::size_t i : gone) adjustSeen(i, -1);
        bool fine = true;
        for (std::size_t i : gone) fine = fine && stillSeen(i);
        if (fine) {
            for (std::size_t i : gone) active_[i] = 0;
            fine = solver_.solve(clues_, active_, rules_.reasoning).solved();
            if (!fine) {
                for (std::size_t i : gone) active_[i] = 1;
            }
        }
        if (!fine) {
            for (std::size_t i : gone) adjustSeen(i, +1);
            return false;
        }
        for (std::size_t i : gone) --cluesAt_[clues_[i].cell];
        return true;
    }

    /// Counts, for every painted cell, the clues of its own paint that see it.
    void adjustSeen(std::size_t clue, int by) {
        for (int cell : solver_.block(clues_[clue].cell)) {
            if (solver_.solution()[cell] == clues_[clue].colour) seenBy_[cell] += by;
        }
    }
    bool stillSeen(std::size_t clue) const {
        for (int cell : solver_.block(clues_[clue].cell)) {
            if (solver_.solution()[cell] == clues_[clue].colour && seenBy_[cell] == 0) return false;
        }
        return true;
    }

    const FillSolver& solver_;
    const std::vector<FillClue>& clues_;
    const FillRules& rules_;
    std::vector<char> active_;
    std::vector<int> cluesAt_;  // clues still standing on each cell
    std::vector<int> seenBy_;   // clues of its own paint that see each painted cell
};

}  // namespace

FillPlan chooseFillClues(const FillSolver& solver, const FillRules& rules, std::uint64_t seed) {
    FillPlan plan;
    // With every paint to choose from, a background cell offers most; should that fail, the
    // strongest clue alone may still do, as it lets fewer paints onto the cells around.
    for (const Choice choice : {Choice::EveryPaint, Choice::Strongest}) {
        const std::vector<FillClue> all = possibleClues(solver, choice);
        const FillSolve everything = solver.solve(all, rules.reasoning);
        if (!everything.solved()) {
            if (choice == Choice::EveryPaint) {  // its open cells tell the most
                plan.outcome = FillPlan::Outcome::Unfair;
                plan.solve = everything;
            }
            continue;
        }
        // A few more orders are tried before giving up: where pairs are required and one
        // order gave a level without need of them, or where a cell was left needing two
        // clues (its clues are then chosen first).
        constexpr int kOrders = 4;
        std::vector<int> crowded;
        for (int attempt = 0; attempt < kOrders; ++attempt) {
            Thinning thinning(solver, all, rules);
            std::vector<FillClue> chosen = thinning.run(seed + attempt, crowded);
            if (chosen.empty()) {
                crowded.push_back(thinning.crowded);
                if (plan.outcome == FillPlan::Outcome::Ready) {
                    plan.outcome = FillPlan::Outcome::Crowded;
                    plan.solve.open = {thinning.crowded};
                }
                continue;
            }
            const bool oneClueEnough = solver.solve(chosen, Reasoning::OneClue).solved();
            if (rules.pairsRequired && oneClueEnough) {
                plan.outcome = FillPlan::Outcome::TooSimple;
                continue;
            }
            plan.outcome = FillPlan::Outcome::Ready;
            plan.solve = solver.solve(chosen, rules.reasoning);
            plan.clues = std::move(chosen);
            return plan;
        }
    }
    return plan;
}

std::uint64_t seedOf(const std::vector<int>& cells, std::uint64_t salt) {
    std::uint64_t hash = 0xcbf29ce484222325ull ^ salt;  // FNV-1a
    for (int id : cells) {
        hash ^= static_cast<std::uint64_t>(id) + 1;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace levels
