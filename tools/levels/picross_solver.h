#pragma once
// The Picross fairness test: a player who reasons about one row or one column at a time,
// again and again, must decide every cell. The line solver finds what every arrangement
// of a line's runs agrees on; the board solver repeats it over the lines until nothing
// more follows.

#include <cstdint>
#include <span>
#include <vector>

namespace levels {

/// What a player knows of a cell.
enum class Mark : std::uint8_t { Open, Filled, Empty };

/// The lengths of the runs of picture cells along a line, in order; none for a line
/// without picture cells (the game shows its "0").
std::vector<int> runsOf(const std::vector<bool>& line);

/// Decides the cells of one line that every placement of its runs agrees on, given the
/// cells already known. False when no placement fits.
bool solveLine(std::span<const int> runs, std::span<Mark> line);

struct PicrossSolve {
    std::vector<Mark> marks;  ///< what the reasoning decided, row by row
    int openCount = 0;        ///< cells left undecided
    int effort = 0;           ///< lines that, when looked at, taught something new
    int rounds = 0;           ///< sweeps over the rows, then the columns, that taught something
    bool solved() const { return openCount == 0; }
};

/// Solves the board of `filled` (row by row, rows x cols) from its clue numbers alone.
PicrossSolve solvePicross(int rows, int cols, const std::vector<bool>& filled);

}  // namespace levels
