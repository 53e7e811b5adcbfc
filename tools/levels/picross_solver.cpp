// The line solver counts placements from both ends: a cell can be empty (or belong to a
// run) when some placement of the runs before it and some placement of the runs after it
// meet there. The line is read as if one more empty cell closed it, so that every run is
// followed by an empty cell.

#include "picross_solver.h"

namespace levels {

namespace {

/// Prefix counts of the known cells of a line, to test a span in one step.
class KnownCells {
public:
    explicit KnownCells(std::span<const Mark> line) : empties_(line.size() + 1, 0) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            empties_[i + 1] = empties_[i] + (line[i] == Mark::Empty ? 1 : 0);
        }
        line_ = line;
    }
    /// Cell i may be empty; the closing cell past the end always is.
    bool mayBeEmpty(std::size_t i) const { return i >= line_.size() || line_[i] != Mark::Filled; }
    /// Cells [from, from + length) may all be picture cells.
    bool mayBeRun(std::size_t from, std::size_t length) const {
        return from + length <= line_.size() && empties_[from + length] == empties_[from];
    }

private:
    std::span<const Mark> line_;
    std::vector<int> empties_;
};

}  // namespace

std::vector<int> runsOf(const std::vector<bool>& line) {
    std::vector<int> runs;
    int run = 0;
    for (bool cell : line) {
        if (cell) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0) runs.push_back(run);
    return runs;
}

bool solveLine(std::span<const int> runs, std::span<Mark> line) {
    const std::size_t length = line.size();
    const std::size_t closed = length + 1;  // with the closing empty cell
    const std::size_t count = runs.size();
    const KnownCells known(line);
    // A run placed at `from` covers its cells and the empty cell after it.
    const auto fits = [&](std::size_t from, std::size_t run) {
        const auto cells = static_cast<std::size_t>(runs[run]);
        return from + cells + 1 <= closed && known.mayBeRun(from, cells) &&
               known.mayBeEmpty(from + cells);
    };

    // before[i][j]: cells [0, i) can hold the first j runs; after[i][j]: cells [i, closed)
    // can hold runs j to the last.
    std::vector<std::vector<char>> before(closed + 1, std::vector<char>(count + 1, 0));
    std::vector<std::vector<char>> after(closed + 1, std::vector<char>(count + 1, 0));
    before[0][0] = 1;
    for (std::size_t i = 0; i < closed; ++i) {
        for (std::size_t j = 0; j <= count; ++j) {
            if (!before[i][j]) continue;
            if (known.mayBeEmpty(i)) before[i + 1][j] = 1;
            if (j < count && fits(i, j)) before[i + runs[j] + 1][j + 1] = 1;
        }
    }
    if (!before[closed][count]) return false;
    after[closed][count] = 1;
    for (std::size_t i = closed; i-- > 0;) {
        for (std::size_t j = 0; j <= count; ++j) {
            bool ok = known.mayBeEmpty(i) && after[i + 1][j];
            if (!ok && j < count && fits(i, j)) ok = after[i + runs[j] + 1][j + 1];
            after[i][j] = ok;
        }
    }

    std::vector<char> canBeEmpty(length, 0);
    std::vector<int> runCover(length + 1, 0);  // differences: placements covering each cell
    for (std::size_t i = 0; i < length; ++i) {
        for (std::size_t j = 0; j <= count; ++j) {
            if (!before[i][j]) continue;
            if (known.mayBeEmpty(i) && after[i + 1][j]) canBeEmpty[i] = 1;
            if (j < count && fits(i, j) && after[i + runs[j] + 1][j + 1]) {
                ++runCover[i];
                --runCover[i + runs[j]];
                const std::size_t closing = i + runs[j];  // the empty cell that ends the run
                if (closing < length) canBeEmpty[closing] = 1;
            }
        }
    }
    int covering = 0;
    for (std::size_t i = 0; i < length; ++i) {
        covering += runCover[i];
        const bool canBeFilled = covering > 0;
        if (!canBeFilled && !canBeEmpty[i]) return false;
        if (!canBeFilled) line[i] = Mark::Empty;
        if (!canBeEmpty[i]) line[i] = Mark::Filled;
    }
    return true;
}

PicrossSolve solvePicross(int rows, int cols, const std::vector<bool>& filled) {
    PicrossSolve solve;
    solve.marks.assign(filled.size(), Mark::Open);

    struct Line {
        std::vector<int> cells;  // board indices along the line
        std::vector<int> runs;
        bool dirty = true;
    };
    std::vector<Line> rowLines(rows), colLines(cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            rowLines[r].cells.push_back(r * cols + c);
            colLines[c].cells.push_back(r * cols + c);
        }
    }
    for (auto* lines : {&rowLines, &colLines}) {
        for (Line& line : *lines) {
            std::vector<bool> picture;
            for (int cell : line.cells) picture.push_back(filled[cell]);
            line.runs = runsOf(picture);
        }
    }

    // Looks at one line; marks the crossing lines of every newly decided cell.
    std::vector<Mark> scratch;
    const auto look = [&](Line& line, std::vector<Line>& crossing, bool alongRow) {
        line.dirty = false;
        scratch.clear();
        for (int cell : line.cells) scratch.push_back(solve.marks[cell]);
        solveLine(line.runs, scratch);  // the clues come from the picture, so some placement fits
        bool learnt = false;
        for (std::size_t i = 0; i < line.cells.size(); ++i) {
            const int cell = line.cells[i];
            if (solve.marks[cell] == scratch[i]) continue;
            solve.marks[cell] = scratch[i];
            crossing[alongRow ? cell % cols : cell / cols].dirty = true;
            learnt = true;
        }
        if (learnt) ++solve.effort;
        return learnt;
    };

    for (bool progress = true; progress;) {
        progress = false;
        for (Line& line : rowLines) {
            if (line.dirty && look(line, colLines, true)) progress = true;
        }
        for (Line& line : colLines) {
            if (line.dirty && look(line, rowLines, false)) progress = true;
        }
        if (progress) ++solve.rounds;
    }
    for (Mark mark : solve.marks) solve.openCount += mark == Mark::Open ? 1 : 0;
    return solve;
}

}  // namespace levels
