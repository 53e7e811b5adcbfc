// Fill play: the board and the palette. The left button paints with the picked colour, or
// with the X marker picked places and removes X marks of the colour in use before it; the
// right button turns X marks of the picked colour over. The first cell a stroke reaches
// fixes what it does (put on or take away), and each cell is worked at most once per
// stroke. A fast stroke works every cell on the pointer's way since the last frame, in
// order, as though the pointer had stopped on each, up to the cell where its button went
// up. A clue cell takes no other colour's paint, and says so with a blink and a sound.
// Each frame also asks the level how far the board is from its win: every clue met and
// every colour painted on as many cells as the solution gives it.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "frame/mouse.h"
#include "game/main_game.h"
#include "platform/aspect.h"
#include "platform/input.h"
#include "puzzle/palette.h"
#include "sound/global_snd.h"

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
    } else if (action != 0 && !cell.holded) {
        // Another colour: the digit blinks so the player sees why nothing happened, once
        // per stroke on each clue cell; the stroke's first refusal is heard as well.
        cell.holded = true;
        cell.showRefusal();
        if (!refusalHeard_ && globalSnd) globalSnd->playMySound("refused");
        refusalHeard_ = true;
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
    // A button let go since the last frame ends its stroke in this frame: the way the
    // pointer went before the release belongs to the stroke. A flush (a placed hint, a
    // tip) ends a stroke without that last stretch; so does an armed hint.
    const bool ends = !anyHeld && (lastMouseLeftHolded || lastMouseRightHolded) &&
                      plat::MouseFlushes() == strokeFlushes_ && !dovodActionType;
    for (int r = 0; r < level->rows; ++r) {
        for (int c = 0; c < level->cols; ++c) {
            TTile& cell = *level->tile[r][c];
            if (!anyHeld && !ends) cell.holded = false;  // the stroke is over
            if (cell.update()) {  // on a shared edge the cell visited last wins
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

    const PanelPoint from = ends ? PanelPoint{strokeX, strokeY} : strokeStart();
    PanelPoint to{mouse->x, mouse->y};
    if (ends) {
        const int button = lastMouseLeftHolded ? plat::kLeftButton : plat::kRightButton;
        to = {plat::AspectMouseReleaseX(button), plat::AspectMouseReleaseY(button)};
    }
    strokeX = mouse->x;
    strokeY = mouse->y;

    // An armed hint acts on the hovered cell instead (the hint buttons' step).
    if (dovodActionType) return;

    // The buttons whose stroke this frame works: those held, or those just let go.
    const bool left = ends ? lastMouseLeftHolded : mouse->leftHolded != 0;
    const bool right = ends ? lastMouseRightHolded : mouse->rightHolded != 0;
    std::vector<TTile*> crossed;
    if (anyHeld || ends) {
        crossed = cellsCrossed(*level, from.x, from.y, to.x, to.y);
        // The cell under the pointer ends the way, also where its box's edge is shared.
        TTile* last = ends ? cellAt(*level, to.x, to.y) : overTile;
        if (last && (crossed.empty() || crossed.back() != last)) crossed.push_back(last);
    }

    // A stroke takes what it does from the first cell it reaches: the one where its button
    // went down, or, when it went down beside the board, the first one it crosses, in
    // whatever frame that is. Nothing of an earlier stroke carries over.
    const bool leftBegins = mouse->leftHolded && !lastMouseLeftHolded;
    const bool rightBegins = mouse->rightHolded && !lastMouseRightHolded;
    if (leftBegins || rightBegins) {
        strokeActionDue_ = true;
        refusalHeard_ = false;
    }
    if (strokeActionDue_ && (anyHeld || ends)) {
        TTile* first = leftBegins || rightBegins ? cellAt(*level, from.x, from.y) : nullptr;
        if (!first && !crossed.empty()) first = crossed.front();
        if (first) {
            strokeActionDue_ = false;
            badTiles.clear();
            if (left && pickedColor) {
                if (isXMarker(pickedColor)) {
                    action = holdsX(*first, lastColor) ? 0 : 1;
                } else {
                    action = first->putColor ? 0 : 1;
                }
            }
            // The right stroke does not use it.
            if (right) action = holdsX(*first, lastColor) ? 0 : 1;
        }
    }

    if (!crossed.empty()) {
        badTiles.clear();
        if (left && right) {
            if (anyHeld) mouse->clear();  // both buttons work no cell
        } else {
            for (TTile* cell : crossed) {
                if (left) strokeLeft(*cell);
                if (right) strokeRight(*cell);
            }
        }
    }
    if (ends) {
        for (auto& row : level->tile) {
            for (auto& cell : row) cell->holded = false;  // the stroke is over
        }
    }
    if (anyHeld) strokeFlushes_ = plat::MouseFlushes();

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
