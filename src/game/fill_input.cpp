// Fill play: the board and the palette. The left button paints with the picked colour, or
// with the X marker picked places and removes X marks of the colour in use before it; the
// right button turns X marks of the picked colour over. A press on a cell fixes what the
// stroke does (put on or take away), and each cell is worked at most once per stroke. Each
// frame also asks the level how far the board is from its win: every clue met and every
// colour painted on as many cells as the solution gives it.

#include <algorithm>

#include "frame/mouse.h"
#include "game/main_game.h"
#include "puzzle/palette.h"

namespace {

// Each palette entry has a 56 x 56 hit box round its centre.
constexpr float kPaletteHalfBox = 28;

bool holdsX(const TTile& cell, const TColor* colour) {
    return std::find(cell.xList.begin(), cell.xList.end(), colour) != cell.xList.end();
}

}  // namespace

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

    // An armed hint acts on the hovered cell instead (the hint buttons' step).
    if (dovodActionType) return;

    if (overTile && mouse->leftHolded && !lastMouseLeftHolded) {
        badTiles.clear();
        if (pickedColor) {
            if (isXMarker(pickedColor)) {
                action = holdsX(*overTile, lastColor) ? 0 : 1;
            } else {
                action = overTile->putColor ? 0 : 1;
            }
        }
    }
    if (overTile && mouse->rightHolded && !lastMouseRightHolded) {
        // The right stroke does not use it; a later left stroke that began off the board can.
        badTiles.clear();
        action = holdsX(*overTile, lastColor) ? 0 : 1;
    }

    if (overTile && mouse->leftHolded) {
        badTiles.clear();
        if (mouse->rightHolded) {
            mouse->clear();  // both buttons work no cell
        } else if (pickedColor) {
            const bool painting = pickedColor->id > kXMarkerId;
            if (!painting || !overTile->number) {
                overTile->putColorByUser2(pickedColor, action);
                overTile->holded = true;
                level->COUNT_UserPutColorNumber();
            } else if (overTile->number == pickedColor) {
                // A clue cell takes only its own colour, and recounts itself.
                overTile->putColorByUser2(pickedColor, action);
                overTile->holded = true;
            }
        }
    }
    if (overTile && mouse->rightHolded) {
        badTiles.clear();
        if (pickedColor) {
            // The cell turns over the X of the game screen's lastColor: for this call the
            // picked colour.
            TColor* kept = lastColor;
            lastColor = pickedColor;
            overTile->putXByUser_RIGHTHOLDED(action);
            overTile->holded = true;
            level->COUNT_UserPutColorNumber();
            lastColor = kept;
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
