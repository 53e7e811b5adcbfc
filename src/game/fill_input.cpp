// Fill play: the board and the palette. The left button paints with the picked colour, or
// with the X marker picked places and removes X marks of the colour in use before it; the
// right button turns X marks of the picked colour over. A press on a cell fixes what the
// stroke does (put on or take away), and each cell is worked at most once per stroke. A
// fast stroke works every cell on the pointer's way since the last frame, in order, as
// though the pointer had stopped on each. Each frame also asks the level how far the board
// is from its win: every clue met and every colour painted on as many cells as the
// solution gives it.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "frame/mouse.h"
#include "game/main_game.h"
#include "platform/aspect.h"
#include "platform/input.h"
#include "puzzle/palette.h"

namespace {

// Each palette entry has a 56 x 56 hit box round its centre.
constexpr float kPaletteHalfBox = 28;

bool holdsX(const TTile& cell, const TColor* colour) {
    return std::find(cell.xList.begin(), cell.xList.end(), colour) != cell.xList.end();
}

/// The cell whose box holds the point, as the cells' own hover test finds it: the last one
/// visited wins where two boxes share an edge.
TTile* cellAt(TLevel& level, float px, float py) {
    TTile* found = nullptr;
    for (auto& row : level.tile) {
        for (auto& cell : row) {
            if (cell->boxHolds(px, py)) found = cell.get();
        }
    }
    return found;
}

/// The cells that the straight way from (ax, ay) to (bx, by) crosses, in order, fixed X
/// cells left out. The board is a grid of equal square boxes; a way through the very
/// corner of four boxes goes on to the diagonal one in every direction alike.
std::vector<TTile*> cellsCrossed(TLevel& level, float ax, float ay, float bx, float by) {
    std::vector<TTile*> crossed;
    if (level.tile.empty() || level.tile[0].empty()) return crossed;
    const TTile& first = *level.tile[0][0];
    const double size = first.GetMySizeWH() * static_cast<double>(level.scale);
    if (!(size > 0)) return crossed;
    // In cells, from the first cell's top-left corner.
    const double left = first.x - size / 2, top = first.y - size / 2;
    const double fromX = (ax - left) / size, fromY = (ay - top) / size;
    const double toX = (bx - left) / size, toY = (by - top) / size;
    long col = std::lround(std::floor(fromX)), row = std::lround(std::floor(fromY));
    const long endCol = std::lround(std::floor(toX)), endRow = std::lround(std::floor(toY));

    // How far along the way (0 to 1) the next column and row boundaries lie.
    constexpr double kNever = std::numeric_limits<double>::infinity();
    const int stepX = endCol > col ? 1 : endCol < col ? -1 : 0;
    const int stepY = endRow > row ? 1 : endRow < row ? -1 : 0;
    const double spanX = std::abs(toX - fromX), spanY = std::abs(toY - fromY);
    const double deltaX = stepX != 0 ? 1 / spanX : kNever;
    const double deltaY = stepY != 0 ? 1 / spanY : kNever;
    double nextX = stepX > 0   ? (col + 1 - fromX) / spanX
                   : stepX < 0 ? (fromX - col) / spanX
                               : kNever;
    double nextY = stepY > 0   ? (row + 1 - fromY) / spanY
                   : stepY < 0 ? (fromY - row) / spanY
                               : kNever;

    const auto visit = [&] {
        if (row < 0 || row >= level.rows || col < 0 || col >= level.cols) return;
        TTile* cell = level.tile[row][col].get();
        if (!cell->isZero) crossed.push_back(cell);
    };
    visit();
    while (col != endCol || row != endRow) {
        const bool colsDone = col == endCol, rowsDone = row == endRow;
        if (rowsDone || (!colsDone && nextX < nextY)) {
            col += stepX;
            nextX += deltaX;
        } else if (colsDone || nextY < nextX) {
            row += stepY;
            nextY += deltaY;
        } else {
            col += stepX;
            row += stepY;
            nextX += deltaX;
            nextY += deltaY;
        }
        visit();
    }
    return crossed;
}

}  // namespace

TMainGame::PanelPoint TMainGame::strokeStart() const {
    // A stroke going on starts where the last frame left it; a stroke that begins with a
    // press starts where the button went down; one that begins anew without a press (after
    // both buttons were held) starts here.
    if ((mouse->leftHolded && lastMouseLeftHolded) ||
        (mouse->rightHolded && lastMouseRightHolded)) {
        return {strokeX, strokeY};
    }
    if (mouse->leftHolded && mouse->leftPressed) {
        return {plat::AspectMousePressX(plat::kLeftButton),
                plat::AspectMousePressY(plat::kLeftButton)};
    }
    if (mouse->rightHolded && mouse->rightPressed) {
        return {plat::AspectMousePressX(plat::kRightButton),
                plat::AspectMousePressY(plat::kRightButton)};
    }
    return {mouse->x, mouse->y};
}

void TMainGame::strokeLeft(TTile& cell) {
    if (!pickedColor) return;
    const bool painting = pickedColor->id > kXMarkerId;
    if (!painting || !cell.number) {
        cell.putColorByUser2(pickedColor, action);
        cell.holded = true;
        level->COUNT_UserPutColorNumber();
    } else if (cell.number == pickedColor) {
        // A clue cell takes only its own colour, and recounts itself.
        cell.putColorByUser2(pickedColor, action);
        cell.holded = true;
    }
}

void TMainGame::strokeRight(TTile& cell) {
    if (!pickedColor) return;
    // The cell turns over the X of the game screen's lastColor: for this call the picked
    // colour.
    TColor* kept = lastColor;
    lastColor = pickedColor;
    cell.putXByUser_RIGHTHOLDED(action);
    cell.holded = true;
    level->COUNT_UserPutColorNumber();
    lastColor = kept;
}

void TMainGame::_updateTilesOver() {
    overTile = nullptr;
    oRow = oCol = -1;
    const bool anyHeld = mouse->leftHolded || mouse->rightHolded;
    for (int r = 0; r < level->rows; ++r) {
        for (int c = 0; c < level->cols; ++c) {
            TTile& cell = *level->tile[r][c];
            if (!anyHeld) cell.holded = false;  // the stroke is over
            if (cell.update()) {                // on a shared edge the cell visited last wins
                overTile = &cell;
                oRow = r;
                oCol = c;
            }
        }
    }
    // Taken before this frame's strokes: a winning stroke wins in the next frame.
    const TLevel::FillProgress progress = level->fillProgress();
    isWin = progress.cluesMet;
    koloryOk = progress.coloursBalanced;

    const PanelPoint from = strokeStart();
    strokeX = mouse->x;
    strokeY = mouse->y;

    // An armed hint acts on the hovered cell instead (the hint buttons' step).
    if (dovodActionType) return;

    std::vector<TTile*> crossed;
    if (anyHeld) {
        crossed = cellsCrossed(*level, from.x, from.y, mouse->x, mouse->y);
        // The hovered cell ends the way, also where its box's edge is shared.
        if (overTile && (crossed.empty() || crossed.back() != overTile)) {
            crossed.push_back(overTile);
        }
    }

    // The press fixes the action from the cell where its button went down, or where the
    // stroke first reached the board when it went down beside it.
    const bool leftBegins = mouse->leftHolded && !lastMouseLeftHolded;
    const bool rightBegins = mouse->rightHolded && !lastMouseRightHolded;
    if (leftBegins || rightBegins) {
        TTile* pressed = cellAt(*level, from.x, from.y);
        if (!pressed && !crossed.empty()) pressed = crossed.front();
        if (pressed) {
            badTiles.clear();
            if (leftBegins && pickedColor) {
                if (isXMarker(pickedColor)) {
                    action = holdsX(*pressed, lastColor) ? 0 : 1;
                } else {
                    action = pressed->putColor ? 0 : 1;
                }
            }
            // The right stroke does not use it; a later left stroke that began off the
            // board can.
            if (rightBegins) action = holdsX(*pressed, lastColor) ? 0 : 1;
        }
    }

    if (anyHeld) {
        if (!crossed.empty()) badTiles.clear();
        if (!crossed.empty() && mouse->leftHolded && mouse->rightHolded) {
            mouse->clear();  // both buttons work no cell
        } else {
            for (TTile* cell : crossed) {
                if (mouse->leftHolded) strokeLeft(*cell);
                if (mouse->rightHolded) strokeRight(*cell);
            }
        }
    }

    dButA = 0;
    if (isWin && koloryOk) {
        WIN();
    } else if (isWin) {
        dButA = 1;  // every clue met, yet some colour is painted too often or too rarely
    }
    lastMouseLeftHolded = mouse->leftHolded != 0;
    lastMouseRightHolded = mouse->rightHolded != 0;
}

void TMainGame::_updateColorsOver() {
    overColor = nullptr;
    if (dovodActionType) return;
    int k = 0;
    for (TColor* colour : level->availableColors) {
        if (!colour) continue;  // takes no place
        const PanelPoint centre = paletteCentre(k++);
        // Neighbouring boxes overlap by 4 units; there the later entry wins.
        if (mouse->inRect(centre.x - kPaletteHalfBox, centre.y - kPaletteHalfBox,
                          2 * kPaletteHalfBox, 2 * kPaletteHalfBox)) {
            overColor = colour;
        }
    }
    if (overColor && mouse->leftPressed) pickColor2(overColor);
}
