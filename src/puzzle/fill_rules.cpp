// The rules of the Fill puzzle over a level's board: the fixed X cells of the zero clues,
// the palette, the player's counts for every clue, the hint rectangle and the win.
//
// A clue asks that exactly `count` cells of its block (the clue cell and its up to eight
// neighbours) be painted in the clue colour; a zero clue is a clue in the X marker, and
// every cell of its block is a fixed X cell.

#include <algorithm>
#include <unordered_map>

#include "puzzle/level.h"
#include "puzzle/palette.h"

namespace {

/// Calls `visit` for every on-board position of the 3 x 3 block around (r, c).
template <class Visit>
void forBlock(const TLevel& level, int r, int c, Visit&& visit) {
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (level.fillCell(r + dr, c + dc)) visit(r + dr, c + dc);
        }
    }
}

}  // namespace

void TLevel::COUNT_0Tiles() {
    for (const auto& row : tile) {
        for (const auto& cell : row) {
            if (!isXMarker(cell->number)) continue;
            forBlock(*this, cell->r, cell->c, [&](int r, int c) { putZeroXToTile(r, c); });
        }
    }
}

void TLevel::putZeroXToTile(int r, int c) {
    if (TTile* cell = fillCell(r, c)) cell->isZero = true;
}

void TLevel::COUNT_Colors() {
    // The X marker first (null when the catalogue lacks it: the palette skips such
    // entries), then each solution colour in the order of its first cell.
    availableColors.clear();
    availableColors.push_back(getColorById(kXMarkerId));
    for (const auto& row : tile) {
        for (const auto& cell : row) {
            if (!cell->color) continue;
            if (std::find(availableColors.begin(), availableColors.end(), cell->color) ==
                availableColors.end()) {
                availableColors.push_back(cell->color);
            }
        }
    }
}

bool TLevel::COUNT_Single_Tile_ByUser(const TColor* colour, int r, int c) const {
    const TTile* cell = fillCell(r, c);
    return cell && colour && cell->putColor == colour;
}

void TLevel::COUNT_UserPutColorNumber() {
    for (const auto& row : tile) {
        for (const auto& cell : row) {
            cell->userCount = 0;
            forBlock(*this, cell->r, cell->c, [&](int r, int c) {
                if (COUNT_Single_Tile_ByUser(cell->number, r, c)) ++cell->userCount;
            });
        }
    }
}

void TLevel::ResolveDovodTiles(int row, int col, int h, int w) {
    const int lastRow = row + h - 1, lastCol = col + w - 1;
    for (int r = row; r <= lastRow; ++r) {
        for (int c = col; c <= lastCol; ++c) {
            // Fixed X cells are resolved too: a hint sets every cell of its block right.
            if (TTile* cell = fillCell(r, c)) cell->Resolve();
        }
    }
}

TLevel::FillProgress TLevel::fillProgress() const {
    if (!hasBoard() || tryb != kTrybFill) return {false, false};
    // Per colour id: cells painted in it less cells whose solution has it.
    std::unordered_map<int, int> balance;
    FillProgress progress;
    for (const auto& row : tile) {
        for (const auto& cell : row) {
            if (!cell->isDone()) progress.cluesMet = false;
            if (cell->putColor) ++balance[cell->putColor->id];
            if (cell->color) --balance[cell->color->id];
        }
    }
    progress.coloursBalanced = std::all_of(balance.begin(), balance.end(),
                                           [](const auto& entry) { return entry.second == 0; });
    return progress;
}
