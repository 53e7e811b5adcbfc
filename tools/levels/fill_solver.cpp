// Each cell holds the set of paints it may still take as bits: bit 0 the background, bit
// i + 1 the picture's i-th paint. Clues whose cells changed wait in a queue; pairs of
// clues are weighed only when no single clue teaches anything more, and also wait in a
// queue of their own once they have been looked at.

#include "fill_solver.h"

#include <algorithm>
#include <bit>
#include <deque>

#include "picture.h"

namespace levels {

namespace {

using Paints = std::uint16_t;
// Sixteen bits leave room for the background and fifteen paints.
constexpr Paints kBackground = 1;
constexpr int kPairEffort = 5;  // weighing two clues is harder than reading one

// An empty set has no single bit either, so it counts as undecided.
bool decided(Paints paints) {
    return std::has_single_bit(paints);
}

// The block pointer is filled in by the constructor of Run and points into the solver's own
// blocks, which must outlive the run.
struct ActiveClue {
    int cell = 0;
    Paints paint = 0;  // 0 for a zero clue
    int count = 0;
    const std::vector<int>* block = nullptr;
};

struct Pair {
    int first = 0, second = 0;  // indices into the active clues
};

/// One run of the solver over one set of clues.
class Run {
public:
    // Every cell starts as background only. The first pass adds the paint of each clue that sees
    // the cell, and the second narrows clue cells and zero blocks. The passes can't be merged: a
    // later clue's paint would be added back to a cell that an earlier clue had already narrowed.
    Run(int side, const std::vector<std::vector<int>>& blocks, std::vector<ActiveClue> clues,
        Reasoning reasoning)
        : side_(side), clues_(std::move(clues)), reasoning_(reasoning) {
        const int cells = side * side;
        paints_.assign(cells, kBackground);
        covering_.assign(cells, {});
        for (std::size_t i = 0; i < clues_.size(); ++i) {
            clues_[i].block = &blocks[clues_[i].cell];
            for (int cell : *clues_[i].block) {
                paints_[cell] |= clues_[i].paint;
                covering_[cell].push_back(static_cast<int>(i));
            }
        }
        for (const ActiveClue& clue : clues_) {
            if (clue.paint != 0) {
                // With paint 0b010, a cell at 0b111 drops to 0b011. Two clues of different paints
                // on one cell leave it only the background. No step here removes bit 0, so the
                // order of the clues doesn't matter.
                paints_[clue.cell] &= clue.paint | kBackground;
            } else {
                for (int cell : *clue.block) paints_[cell] = kBackground;
            }
        }
        queued_.assign(clues_.size(), 1);
        for (std::size_t i = 0; i < clues_.size(); ++i) queue_.push_back(static_cast<int>(i));
    }

    // Single clues run until their queue is dry, then one pair may teach something, which refills
    // that queue through change(). The loop ends because every step that teaches removes at least
    // one bit from some cell.
    void run(FillSolve& result) {
        while (!wrong_) {
            while (!queue_.empty() && !wrong_) {
                const int clue = queue_.front();
                queue_.pop_front();
                // The flag is cleared before the clue is read, so that a change the clue makes in
                // its own block can queue it again.
                queued_[clue] = 0;
                if (single(clues_[clue])) ++result.effort;
            }
            // Checking for a finished board here also avoids building the pairs when single clues
            // were enough.
            if (wrong_ || reasoning_ != Reasoning::CluePairs || allDecided()) break;
            if (!weighPairs()) break;
            result.effort += kPairEffort;
            result.usedPairs = true;
        }
        result.wrong = wrong_;
    }

    const std::vector<Paints>& paints() const { return paints_; }

private:
    bool allDecided() const { return std::all_of(paints_.begin(), paints_.end(), decided); }

    // Every narrowing after construction must go through here, or the clues and pairs that see the
    // cell would not be looked at again. The flags keep a clue or pair from standing in its queue
    // twice. Before the pairs are built there is nothing to queue, as buildPairs() starts with all
    // of them waiting.
    void change(int cell, Paints now) {
        paints_[cell] = now;
        for (int clue : covering_[cell]) {
            if (!queued_[clue]) {
                queued_[clue] = 1;
                queue_.push_back(clue);
            }
            if (pairsBuilt_) {
                for (int pair : pairsOf_[clue]) {
                    if (!pairQueued_[pair]) {
                        pairQueued_[pair] = 1;
                        pairQueue_.push_back(pair);
                    }
                }
            }
        }
    }

    /// The paint leaves every undecided cell of `cells`, or every one of them takes it.
    bool settle(const std::vector<int>& cells, Paints paint, bool takes) {
        bool learnt = false;
        for (int cell : cells) {
            const Paints now = paints_[cell];
            // Cells that have lost the paint or already hold it alone are skipped, so a list
            // gathered before other deductions may still be passed in. What remains has the paint
            // and at least one other bit, so neither branch below can empty a cell.
            if (!(now & paint) || now == paint) continue;
            change(cell, takes ? paint : static_cast<Paints>(now & ~paint));
            learnt = true;
        }
        return learnt;
    }

    // For a count of 3: with 3 sure cells, the undecided ones lose the paint; with 1 sure and 2
    // undecided, both take it; with 1 sure and 4 undecided, nothing follows yet. Returns true only
    // if a cell changed.
    bool single(const ActiveClue& clue) {
        if (clue.paint == 0) return false;
        int sure = 0, possible = 0;
        // The scratch vector is reused between calls to spare an allocation. settle() may walk it
        // because change() never touches it.
        std::vector<int>& undecided = scratch_;
        undecided.clear();
        for (int cell : *clue.block) {
            const Paints now = paints_[cell];
            if (!(now & clue.paint)) continue;
            ++possible;
            if (now == clue.paint) {
                ++sure;
            } else {
                undecided.push_back(cell);
            }
        }
        // More sure cells than the count, or too few possible ones, means the clues contradict
        // each other. This stops the whole run.
        if (sure > clue.count || possible < clue.count) {
            wrong_ = true;
            return false;
        }
        if (undecided.empty()) return false;
        if (sure == clue.count) return settle(undecided, clue.paint, false);
        if (possible == clue.count) return settle(undecided, clue.paint, true);
        return false;
    }

    // Rows and columns are compared apart because cell numbers run on across the edge. On a board
    // of side 5, cells 4 and 5 are adjacent numbers but lie in columns 4 and 0, so neither is in
    // the other's block.
    bool inBlock(int cell, int centre) const {
        const int dr = cell / side_ - centre / side_;
        const int dc = cell % side_ - centre % side_;
        return dr >= -1 && dr <= 1 && dc >= -1 && dc <= 1;
    }

    void buildPairs() {
        pairsBuilt_ = true;
        pairsOf_.assign(clues_.size(), {});
        for (std::size_t i = 0; i < clues_.size(); ++i) {
            for (std::size_t j = i + 1; j < clues_.size(); ++j) {
                const ActiveClue& a = clues_[i];
                const ActiveClue& b = clues_[j];
                if (a.paint == 0 || a.paint != b.paint) continue;
                const int dr = a.cell / side_ - b.cell / side_;
                const int dc = a.cell % side_ - b.cell % side_;
                // Blocks reach one cell from their centre, so centres up to two apart in both
                // directions share a cell: columns 3 and 5 both see column 4. At three apart they
                // share none.
                if (dr < -2 || dr > 2 || dc < -2 || dc > 2) continue;
                pairsOf_[i].push_back(static_cast<int>(pairs_.size()));
                pairsOf_[j].push_back(static_cast<int>(pairs_.size()));
                pairs_.push_back({static_cast<int>(i), static_cast<int>(j)});
            }
        }
        pairQueued_.assign(pairs_.size(), 1);
        for (std::size_t p = 0; p < pairs_.size(); ++p) pairQueue_.push_back(static_cast<int>(p));
    }

    /// Weighs queued pairs until one teaches something; false when none does.
    bool weighPairs() {
        if (!pairsBuilt_) buildPairs();
        while (!pairQueue_.empty() && !wrong_) {
            const int pair = pairQueue_.front();
            pairQueue_.pop_front();
            pairQueued_[pair] = 0;
            // Stops at the first pair that teaches something, leaving the rest queued, so that the
            // cheaper single clues get their turn first.
            if (weigh(clues_[pairs_[pair].first], clues_[pairs_[pair].second])) return true;
        }
        return false;
    }

    // Bounds how many shared cells take the paint, then applies what the bounds force. Say A still
    // needs 3 with 2 cells of its own, B needs 1 with 2 of its own, and 2 are shared. Then least =
    // max(0, 1, -1) = 1 and most = min(2, 3, 1) = 1. A's own cells must supply 3 - 1 = 2, so both
    // take the paint, and B's own need 1 - 1 = 0, so both lose it. Neither clue alone could tell.
    bool weigh(const ActiveClue& a, const ActiveClue& b) {
        const Paints paint = a.paint;
        std::vector<int> onlyA, shared, onlyB;
        int needA = a.count, needB = b.count;
        // Cells already sure lower the need of each clue that sees them, shared or not. Undecided
        // shared cells turn up in both walks, so only the first call collects them.
        const auto split = [&](const ActiveClue& clue, const ActiveClue& other,
                               std::vector<int>& own, int& need, bool countShared) {
            for (int cell : *clue.block) {
                const Paints now = paints_[cell];
                if (!(now & paint)) continue;
                const bool both = inBlock(cell, other.cell);
                if (now == paint) {
                    --need;
                } else if (!both) {
                    own.push_back(cell);
                } else if (countShared) {
                    shared.push_back(cell);
                }
            }
        };
        split(a, b, onlyA, needA, true);
        split(b, a, onlyB, needB, false);
        const int sizeA = static_cast<int>(onlyA.size());
        const int sizeB = static_cast<int>(onlyB.size());
        const int sizeShared = static_cast<int>(shared.size());
        // How many of the shared cells take the paint: every count left must fit.
        const int least = std::max({0, needA - sizeA, needB - sizeB});
        const int most = std::min({sizeShared, needA, needB});
        if (least > most) {
            wrong_ = true;
            return false;
        }
        // The bounds stay valid while the cells settle, since all six tests follow from the same
        // earlier state. The |= evaluates its right side even when something was already learnt,
        // so no deduction is dropped.
        bool learnt = false;
        if (most == 0) learnt |= settle(shared, paint, false);
        if (least == sizeShared) learnt |= settle(shared, paint, true);
        if (needA - least == 0) learnt |= settle(onlyA, paint, false);
        if (needA - most == sizeA) learnt |= settle(onlyA, paint, true);
        if (needB - least == 0) learnt |= settle(onlyB, paint, false);
        if (needB - most == sizeB) learnt |= settle(onlyB, paint, true);
        return learnt;
    }

    int side_;
    std::vector<ActiveClue> clues_;
    Reasoning reasoning_;
    std::vector<Paints> paints_;
    std::vector<std::vector<int>> covering_;  // the clues whose blocks hold each cell
    std::deque<int> queue_;
    std::vector<char> queued_;
    bool pairsBuilt_ = false;
    std::vector<Pair> pairs_;
    std::vector<std::vector<int>> pairsOf_;
    std::deque<int> pairQueue_;
    std::vector<char> pairQueued_;
    std::vector<int> scratch_;
    bool wrong_ = false;
};

}  // namespace

// Blocks are cut off at the board's edge: a corner cell has 4 cells, an edge cell 6 and an inner
// cell 9 on a board of side 3 or more.
FillSolver::FillSolver(int side, std::vector<int> solution)
    : side_(side), solution_(std::move(solution)), blocks_(side * side) {
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    if (rr >= 0 && rr < side && cc >= 0 && cc < side) {
                        blocks_[r * side + c].push_back(rr * side + cc);
                    }
                }
            }
        }
    }
    // The order of first appearance fixes which bit each paint gets in solve().
    for (int id : solution_) {
        if (id != 0 && std::find(paintIds_.begin(), paintIds_.end(), id) == paintIds_.end()) {
            paintIds_.push_back(id);
        }
    }
}

int FillSolver::countIn(int cell, int colour) const {
    int count = 0;
    for (int other : blocks_[cell]) count += solution_[other] == colour ? 1 : 0;
    return count;
}

// The run deduces from the clues alone; the solution is compared only afterwards. All changing
// state lives in the local Run, so one solver can serve many sets of clues.
FillSolve FillSolver::solve(const std::vector<FillClue>& clues, const std::vector<char>& active,
                            Reasoning reasoning) const {
    FillSolve result;
    // The third paint in the list gives 2u << 2 = 8, which is bit 3. An id that isn't in the list
    // gives 0.
    const auto bitOf = [&](int id) -> Paints {
        const auto it = std::find(paintIds_.begin(), paintIds_.end(), id);
        return it == paintIds_.end() ? 0 : static_cast<Paints>(2u << (it - paintIds_.begin()));
    };
    std::vector<ActiveClue> used;
    for (std::size_t i = 0; i < clues.size(); ++i) {
        if (!active.empty() && !active[i]) continue;
        const FillClue& clue = clues[i];
        if (clue.colour == kXMarkerId) {
            used.push_back({clue.cell, 0, 0, nullptr});
            continue;
        }
        const Paints paint = bitOf(clue.colour);
        if (paint == 0) {  // a paint that the picture does not use
            if (clue.count != 0) result.wrong = true;
            continue;
        }
        used.push_back({clue.cell, paint, clue.count, nullptr});
    }
    // This early return leaves the open list empty, so callers must ask solved() and not just look
    // for open cells.
    if (result.wrong) return result;

    Run run(side_, blocks_, std::move(used), reasoning);
    run.run(result);
    const auto& paints = run.paints();
    for (int cell = 0; cell < side_ * side_; ++cell) {
        const Paints answer = solution_[cell] == 0 ? kBackground : bitOf(solution_[cell]);
        // Undecided cells are checked too. A painted cell that no clue of its paint sees never had
        // that bit, so it is caught here as well.
        if (!(paints[cell] & answer)) result.wrong = true;  // a deduction against the picture
        if (!decided(paints[cell])) result.open.push_back(cell);
    }
    return result;
}

}  // namespace levels
