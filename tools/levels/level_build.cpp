// The level file is written as the game's own writer writes it: a group "level" holding
// "data" (scale, size class, board size, mode, hint buttons) and "tiles" (one cell string
// per column under "row" + row number). Play state, background and music are left out:
// the game fills them in.

#include "level_build.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "picross_solver.h"

namespace levels {

namespace {

constexpr int kTrybFill = 0;
constexpr int kTrybPicross = 1;
constexpr std::size_t kListedCells = 24;  // open cells named one by one in a message

// Leaves the level and tiles groups open; rows() closes both, so its text must follow directly.
std::string header(const Picture& picture, int sizeClass, int tryb) {
    const int hints = hintButtons(picture.side);
    std::ostringstream text;
    text << "level {\n"
         << "\tdata {\n"
         << "\t\tscale = 1\n"
         << "\t\tsize = " << sizeClass << "\n"
         << "\t\tdims = " << picture.side << ", " << picture.side << "\n"
         << "\t\ttryb = " << tryb << "\n"
         << "\t\thints = " << hints << ", " << hints << "\n"
         << "\t}\n"
         << "\ttiles {\n";
    return text.str();
}

// Expects one string per cell, row by row: on a board of side 5, row 2 and column 3 take string
// 13. Row names count from 0 here, unlike the messages, which count from 1.
std::string rows(const Picture& picture, const std::vector<std::string>& cellStrings) {
    std::ostringstream text;
    for (int r = 0; r < picture.side; ++r) {
        text << "\t\trow" << r << " = ";
        for (int c = 0; c < picture.side; ++c) {
            text << (c > 0 ? ", " : "") << '"' << cellStrings[r * picture.side + c] << '"';
        }
        text << "\n";
    }
    text << "\t}\n}\n";
    return text.str();
}

// A size class given by the picture wins over the one derived from its side.
int sizeClassFor(const Picture& picture) {
    return picture.sizeClass ? *picture.sizeClass : sizeClassOf(picture.campaign, picture.side);
}

// Throws unless the side is one that the stage allows. The list of allowed sides, such as "25x25,
// 30x30", is put together only for the message.
void checkSide(const Picture& picture) {
    const auto sides = boardSides(picture.campaign, picture.stage);
    if (std::find(sides.begin(), sides.end(), picture.side) != sides.end()) return;
    std::string allowed;
    for (int side : sides) {
        allowed +=
            (allowed.empty() ? "" : ", ") + std::to_string(side) + "x" + std::to_string(side);
    }
    const std::string where =
        picture.stage == 0 ? "a tutorial" : "stage " + std::to_string(picture.stage);
    throw PictureError(picture.source + ":" + std::to_string(picture.gridLine) + ": a " +
                       std::to_string(picture.side) + "x" + std::to_string(picture.side) +
                       " board does not belong in " + where + " of the " +
                       (picture.campaign == Campaign::Picross ? "Picross" : "Fill") +
                       " campaign (" + allowed + ")");
}

// Never returns, which the callers rely on: the switch in buildFill() has no break after its
// calls.
[[noreturn]] void refuse(const Picture& picture, const std::string& why,
                         const std::vector<int>& open) {
    throw PictureError(picture.source + ": " + why + "\n" + openCellsReport(picture, open));
}

// Any nonzero id counts as filled, so the solver sees only filled or empty, while the ids
// themselves still go into the level text. A picture that line-by-line reasoning can't finish is
// refused with its open cells.
BuiltLevel buildPicross(const Picture& picture) {
    std::vector<bool> filled;
    for (int id : picture.cells) filled.push_back(id != 0);
    const PicrossSolve solve = solvePicross(picture.side, picture.side, filled);
    if (!solve.solved()) {
        std::vector<int> open;
        for (std::size_t i = 0; i < solve.marks.size(); ++i) {
            if (solve.marks[i] == Mark::Open) open.push_back(static_cast<int>(i));
        }
        refuse(picture,
               "reasoning one row or column at a time leaves " + std::to_string(open.size()) +
                   " cells open: the picture needs a guess",
               open);
    }
    BuiltLevel level;
    level.text = picrossLevelText(picture, sizeClassFor(picture));
    level.effort = solve.effort;
    return level;
}

// Cells count from 0 but people count from 1: on a board of side 10, cell 23 is row 3, column 4.
std::string rowAndColumn(const Picture& picture, int cell) {
    return "row " + std::to_string(cell / picture.side + 1) + ", column " +
           std::to_string(cell % picture.side + 1);
}

/// The clues of a picture's own clues grid, with their counts, checked against the rules
/// that every level must keep.
std::vector<FillClue> shownClues(const Picture& picture, const FillSolver& solver) {
    const auto paints = picture.colours();
    std::vector<FillClue> clues;
    for (const ShownClue& shown : *picture.shownClues) {
        // The count is always taken from the solution, so a shown clue can't disagree with its
        // picture about the number.
        const int count = solver.countIn(shown.cell, shown.colour);
        const std::string where =
            picture.source + ": the clue at " + rowAndColumn(picture, shown.cell);
        // A zero clue makes its whole block background in the solver, so a single painted cell in
        // the block would contradict the picture.
        if (shown.colour == kXMarkerId) {
            for (int cell : solver.block(shown.cell)) {
                if (picture.cells[cell] != 0)
                    throw PictureError(where + " is a zero clue but sees paint");
            }
        } else if (std::find(paints.begin(), paints.end(), shown.colour) == paints.end()) {
            // Tested before the count, because a paint missing from the picture would also count 0
            // and get the less exact message.
            throw PictureError(where + " is of a paint that the picture does not use");
        } else if (count == 0) {
            throw PictureError(where + " sees no cell of its paint; a clue counts at least one");
        }
        clues.push_back({shown.cell, shown.colour, count});
    }
    // Paint that no clue of its own sees could only be found by its total.
    std::vector<int> unseen;
    // A painted cell needs a clue of its own paint whose block holds it. Without this test the
    // solver would never offer the cell that paint and would report only a contradiction, perhaps
    // with no open cell to point at.
    for (int cell = 0; cell < static_cast<int>(picture.cells.size()); ++cell) {
        const int paint = picture.cells[cell];
        const bool seen =
            paint == 0 || std::any_of(clues.begin(), clues.end(), [&](const FillClue& clue) {
                const auto& block = solver.block(clue.cell);
                return clue.colour == paint &&
                       std::find(block.begin(), block.end(), cell) != block.end();
            });
        if (!seen) unseen.push_back(cell);
    }
    if (!unseen.empty()) {
        refuse(picture,
               "no clue of their own paint sees the " + std::to_string(unseen.size()) +
                   " cells marked ?",
               unseen);
    }
    return clues;
}

// There are two ways to a plan: clues given by the picture are checked and solved as they stand,
// otherwise the clues are chosen here. Both must be solvable with the stage's reasoning, and both
// end in the same level text and figures.
BuiltLevel buildFill(const Picture& picture) {
    const FillSolver solver(picture.side, picture.cells);
    const FillRules rules = fillRulesOf(picture.stage);
    const std::string stage =
        picture.stage == 0 ? "the tutorial" : "stage " + std::to_string(picture.stage);
    FillPlan plan;
    if (picture.shownClues) {
        plan.clues = shownClues(picture, solver);
        // Solved with the reasoning of the stage, so clues that need pairs are refused in a stage
        // that reads one clue at a time.
        plan.solve = solver.solve(plan.clues, rules.reasoning);
        if (!plan.solve.solved()) {
            refuse(picture,
                   "its clues leave " + std::to_string(plan.solve.open.size()) + " cells open" +
                       (rules.reasoning == Reasoning::OneClue
                            ? " (" + stage + " reads one clue at a time)"
                            : ""),
                   plan.solve.open);
        }
        // Where pairs are required, being solvable is not enough: a second solve with single clues
        // has to fail.
        if (rules.pairsRequired && solver.solve(plan.clues, Reasoning::OneClue).solved()) {
            throw PictureError(picture.source + ": one clue at a time solves it, and " + stage +
                               " wants a level that needs two overlapping clues of one paint");
        }
    } else {
        // The seed depends only on the cells and the side, so renaming a picture doesn't change
        // its clues.
        plan = chooseFillClues(solver, rules, seedOf(picture.cells, picture.side));
        switch (plan.outcome) {
            case FillPlan::Outcome::Ready:
                break;
            // The open cells in the plan come from the solve with every clue shown, so they mark
            // where the picture itself needs changing.
            case FillPlan::Outcome::Unfair:
                refuse(picture,
                       "even with a clue on every cell, " + std::to_string(plan.solve.open.size()) +
                           " cells stay open" +
                           (rules.reasoning == Reasoning::OneClue
                                ? " when reading one clue at a time, as " + stage + " does"
                                : ""),
                       plan.solve.open);
            case FillPlan::Outcome::TooSimple:
                throw PictureError(picture.source + ": one clue at a time always solves it, and " +
                                   stage +
                                   " wants a level that needs two overlapping clues of one paint; "
                                   "give it finer shapes or more paints side by side");
            case FillPlan::Outcome::Crowded:
                // The std::string around the choice is needed because two string literals can't be
                // joined with +.
                refuse(picture,
                       "the background cell marked ? would have to show two clues at once" +
                           std::string(rules.reasoning == Reasoning::OneClue
                                           ? " for " + stage + ", which reads one clue at a time"
                                           : ""),
                       plan.solve.open);
        }
    }
    BuiltLevel level;
    level.text = fillLevelText(picture, sizeClassFor(picture), plan.clues);
    // The effort is measured with the stage's reasoning, so it includes the dearer pair steps
    // where the stage allows them.
    level.effort = plan.solve.effort;
    level.clues = static_cast<int>(plan.clues.size());
    // Solved once more with single clues only, so that the flag tells whether pairs are really
    // needed and not merely allowed by the stage.
    level.needsPairs = !solver.solve(plan.clues, Reasoning::OneClue).solved();
    return level;
}

}  // namespace

// Stage 0 is the tutorial and takes every size of its campaign. The tests run upwards and each
// relies on the ones before it: Fill stage 4 passes the first three and stops at "stage <= 5" with
// 15. The last return serves all higher stages.
std::vector<int> boardSides(Campaign campaign, int stage) {
    if (campaign == Campaign::Picross) {
        if (stage == 0) return {5, 10, 15, 20, 25};
        if (stage == 1) return {5, 10};
        if (stage <= 3) return {10};
        if (stage <= 6) return {15};
        if (stage <= 9) return {20};
        return {25};
    }
    if (stage == 0) return {5, 10, 15, 20, 25, 30};
    if (stage == 1) return {5, 10};
    if (stage == 2) return {10};
    if (stage <= 5) return {15};
    if (stage <= 8) return {20};
    if (stage == 9) return {25};
    return {25, 30};
}

// Picross sides 5, 10, 15, 20 and 25 give classes 0 to 4. Fill gives 1 for every side up to 15,
// then 20, 25 and 30 give 2, 3 and 4.
int sizeClassOf(Campaign campaign, int side) {
    if (campaign == Campaign::Picross) return std::clamp(side / 5 - 1, 0, 4);
    if (side <= 15) return 1;
    return std::clamp(side / 5 - 2, 1, 4);
}

int hintButtons(int side) {
    if (side <= 10) return 3;
    if (side <= 20) return 6;
    return 9;
}

// Stages 1 to 3 read one clue at a time. The tutorial and stages 4 and 5 allow pairs without
// demanding them, and from stage 6 pairs are required. Any stage that requires pairs must also
// reason with them, so the two limits have to move together.
FillRules fillRulesOf(int stage) {
    // Share of the clues that could go but stay, stage by stage: the first stages are
    // gentle, from stage 6 on only what the puzzle needs remains.
    constexpr double kKeep[] = {0.5, 0.5, 0.4, 0.3, 0.2, 0.1};
    FillRules rules;
    rules.reasoning = stage == 0 || stage >= 4 ? Reasoning::CluePairs : Reasoning::OneClue;
    rules.pairsRequired = stage >= 6;
    // The table has one entry for each stage from 0 to 5. The test keeps later stages from reading
    // past its end and gives them a share of 0.
    rules.keepShare = stage < 6 ? kKeep[stage] : 0;
    return rules;
}

// The side is checked first, so a board of the wrong size is refused before any solving is done.
BuiltLevel buildLevel(const Picture& picture) {
    checkSide(picture);
    return picture.campaign == Campaign::Picross ? buildPicross(picture) : buildFill(picture);
}

// Each cell is its id followed by two zero fields, so a background cell reads "0|0|0".
std::string picrossLevelText(const Picture& picture, int sizeClass) {
    std::vector<std::string> cells;
    for (int id : picture.cells) cells.push_back(std::to_string(id) + "|0|0");
    return header(picture, sizeClass, kTrybPicross) + rows(picture, cells);
}

std::string fillLevelText(const Picture& picture, int sizeClass,
                          const std::vector<FillClue>& clues) {
    std::map<int, const FillClue*> clueAt;
    // The map points into the caller's vector and is used only within this call. If two clues name
    // the same cell, the later one replaces the earlier.
    for (const FillClue& clue : clues) clueAt[clue.cell] = &clue;
    std::vector<std::string> cells;
    for (int cell = 0; cell < static_cast<int>(picture.cells.size()); ++cell) {
        // "count shown resolved|clue|solution|paint|X marks"
        const int id = picture.cells[cell];
        // The background is written as an empty solution field, not as 0.
        const std::string solution = id == 0 ? "" : std::to_string(id);
        const auto it = clueAt.find(cell);
        // A cell of paint 3 without a clue becomes "0 0 0||3||". With a clue of 4 cells of paint 3
        // it becomes "4 1 0|3|3||". The second number is what tells a zero clue from no clue, as
        // both have a count of 0.
        if (it == clueAt.end()) {
            cells.push_back("0 0 0||" + solution + "||");
        } else {
            cells.push_back(std::to_string(it->second->count) + " 1 0|" +
                            std::to_string(it->second->colour) + "|" + solution + "||");
        }
    }
    return header(picture, sizeClass, kTrybFill) + rows(picture, cells);
}

// Draws the board from a copy of the picture's letters with a question mark on each open cell,
// then lists the cells by row and column. The cells in the list must be valid indexes into the
// board.
std::string openCellsReport(const Picture& picture, const std::vector<int>& open) {
    std::vector<char> drawn = picture.letters;
    for (int cell : open) drawn[cell] = '?';
    std::ostringstream text;
    for (int r = 0; r < picture.side; ++r) {
        // The extra space before one-digit row numbers keeps the drawn rows aligned.
        text << "  " << (r + 1 < 10 ? " " : "") << r + 1 << "  "
             << std::string(drawn.begin() + r * picture.side,
                            drawn.begin() + (r + 1) * picture.side)
             << "\n";
    }
    text << "  open:";
    for (std::size_t i = 0; i < open.size() && i < kListedCells; ++i) {
        text << (i > 0 ? ";" : "") << " " << rowAndColumn(picture, open[i]);
    }
    // With 30 open cells, 24 are named and the line ends in "; and 6 more". The drawing above
    // still marks all 30.
    if (open.size() > kListedCells) text << "; and " << open.size() - kListedCells << " more";
    text << "\n";
    return text.str();
}

}  // namespace levels
