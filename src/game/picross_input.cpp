// Picross play: the mouse becomes cell decisions. The left button uncovers with the hand
// tool and breaks with the tick tool, the right button does the other. A click decides the
// hovered cell; holding a button and moving draws a straight line along a row or a column
// from the cell where the press began, and the release decides the line's undecided cells
// one after another. The other button, Esc or Space cancels a drag. The same pass feeds the
// clue numbers and checks the two wins: every picture cell decided, or every clue crossed
// out.

#include <cstdlib>

#include "frame/mouse.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "platform/aspect.h"
#include "platform/input.h"

namespace {

constexpr int kLineStaggerMs = 75;  // between the decisions of a released line
constexpr float kToolSlideStep = 0.05f;

/// The cell under the point, as the cells' own hover test finds it (the last one wins);
/// none when the point is on no cell.
TATile* cellAt(TLevel& level, float px, float py) {
    TATile* found = nullptr;
    for (auto& row : level.atiles) {
        for (auto& cell : row) {
            if (!cell->inFlight() && cell->holds(px, py)) found = cell.get();
        }
    }
    return found;
}

}  // namespace

void TMainGame::_updateTilesOverKestrava() {
    const bool held = mouse->leftHolded || mouse->rightHolded;
    // Between the cells inside the board the cell hovered last stays hovered.
    if (!held && !mouse->inRect(lFrameX, lFrameY, lFrameW, lFrameH)) aOverTile = nullptr;
    overClick = actionType != kTickTool;

    bool allDecided = true;
    for (auto& row : level->atiles) {
        for (auto& cell : row) {
            if (cell->update()) aOverTile = cell.get();  // the last one hovered wins
            if (cell->td && !cell->odkryte) allDecided = false;
        }
    }
    if (allDecided) WIN();

    if (actionType == kHandTool || actionType == kTickTool) _updateKestravaTilePlay();
}

void TMainGame::_updateKestravaTilePlay() {
    if (mouse->leftHolded || mouse->rightHolded) {
        _updateMouseHolded();
    } else {
        // A press that a mouse flush ended (a cancel, a tutorial tip) decides nothing.
        const bool released = plat::MouseFlushes() == heldFlushes_;
        if (!overTiles.empty() && released && holdedTile) {
            // The pointer's way before the release belongs to the drag: the line reaches
            // the cell where the button went up. Off the board it stays as last drawn.
            const int button =
                holdedType == DragButton::Left ? plat::kLeftButton : plat::kRightButton;
            if (TATile* under = cellAt(*level, plat::AspectMouseReleaseX(button),
                                       plat::AspectMouseReleaseY(button))) {
                overTiles = GetTilesFromTo(holdedTile, under);
            }
        }
        if (!overTiles.empty() && released) {
            const bool uncover = (holdedType == DragButton::Left) == (actionType == kHandTool);
            if (uncover) {
                ShowTilesKestrava(overTiles);
            } else {
                BrakeTilesKestrava(overTiles);
            }
        }
        holdedTile = nullptr;
        overTiles.clear();
        holdedType = DragButton::None;
    }
    _updateKestravaStandardAction();
}

void TMainGame::_updateMouseHolded() {
    const bool left = mouse->leftHolded != 0, right = mouse->rightHolded != 0;
    bool cancel = (left && holdedType == DragButton::Right) ||
                  (right && holdedType == DragButton::Left) || (left && right);
    if (!cancel) {
        const int keys = plat::KeyHit(plat::key::Escape) + plat::KeyHit(plat::key::Space);
        cancel = keys > 0;
    }
    if (cancel) {
        // The still-held button counts as released until it is pressed again.
        mouse->clear();
        plat::FlushMouse();
        aOverTile = nullptr;
        overTiles.clear();
        return;
    }

    holdedType = left ? DragButton::Left : DragButton::Right;
    overClick = left;
    if (!holdedTile) {
        // The line starts where the button went down: in a quick press and drag the
        // pointer has left that cell before the frame sees the press.
        const int button = left ? plat::kLeftButton : plat::kRightButton;
        const bool pressedNow = (left ? mouse->leftPressed : mouse->rightPressed) != 0;
        if (pressedNow) {
            holdedTile =
                cellAt(*level, plat::AspectMousePressX(button), plat::AspectMousePressY(button));
        }
        if (!holdedTile) holdedTile = aOverTile;
        // The anchor is a line of its own at once, so that a press seen held in a single
        // frame decides its cell like a shorter or a longer one.
        if (holdedTile) overTiles = {holdedTile};
    }
    if (holdedTile && aOverTile) overTiles = GetTilesFromTo(holdedTile, aOverTile);
    aOverTile = nullptr;  // a held button never reaches the click step
    heldFlushes_ = plat::MouseFlushes();
}

void TMainGame::_updateKestravaStandardAction() {
    // A press and release that both fell between two frames.
    if (!aOverTile) return;
    const bool left = mouse->leftPressed != 0, right = mouse->rightPressed != 0;
    if (actionType == kHandTool) {
        if (left) ShowTileKestrava(aOverTile, 0);
        if (right) BrakeTileKestrava(aOverTile, 0);
    } else if (actionType == kTickTool) {
        if (left) BrakeTileKestrava(aOverTile, 0);
        if (right) ShowTileKestrava(aOverTile, 0);
    }
}

std::vector<TATile*> TMainGame::GetTilesFromTo(const TATile* from, const TATile* to) const {
    std::vector<TATile*> line;
    const int dr = from->r - to->r, dc = from->c - to->c;
    const bool alongColumn = std::abs(dr) > std::abs(dc);  // ties run along the row
    const int first = alongColumn ? from->r : from->c;
    const int last = alongColumn ? to->r : to->c;
    const int step = last < first ? -1 : 1;
    for (int i = first;; i += step) {
        TATile* cell =
            alongColumn ? level->picrossCell(i, from->c) : level->picrossCell(from->r, i);
        if (cell) line.push_back(cell);
        if (i == last) break;
    }
    return line;
}

void TMainGame::ShowTilesKestrava(const std::vector<TATile*>& cells) {
    int delay = 0;
    for (TATile* cell : cells) {
        if (!ShowTileKestrava(cell, delay)) delay += kLineStaggerMs;  // decided cells take no slot
    }
}

void TMainGame::BrakeTilesKestrava(const std::vector<TATile*>& cells) {
    int delay = 0;
    for (TATile* cell : cells) {
        if (!BrakeTileKestrava(cell, delay)) delay += kLineStaggerMs;
    }
}

bool TMainGame::ShowTileKestrava(TATile* cell, int delayMs) {
    if (cell->odkryte || cell->zepsute) return true;
    cell->ShowMe(delayMs);
    return false;
}

bool TMainGame::BrakeTileKestrava(TATile* cell, int delayMs) {
    if (cell->odkryte || cell->zepsute) return true;
    cell->BrakeMe(delayMs);
    return false;
}

void TMainGame::_updateNumbers() {
    // Every clue is stepped every frame: its cross-out runs on after it is done.
    bool allFaded = true;
    for (TNumberRow& row : level->numberRows) {
        for (TNumber& number : row.list) {
            if (!number.update()) allFaded = false;
        }
        row.CheckIfAll();
    }
    for (TNumberCol& column : level->numberCols) {
        for (TNumber& number : column.list) {
            if (!number.update()) allFaded = false;
        }
        column.CheckIfAll();
    }
    if (allFaded) WIN();
}

void TMainGame::_updateTools() {
    TProfile* profile = profileManager ? profileManager->profile : nullptr;
    if (!profile) return;
    oldTool = approach(oldTool, static_cast<float>(profile->tool), kToolSlideStep * delta);
    overTool = -1;
    if (mouse->inRect(toolsX, toolsY, toolsW, toolsW)) overTool = kHandTool;
    if (mouse->inRect(toolsX + toolsW, toolsY, toolsW, toolsW)) overTool = kTickTool;
    if (overTool >= 0 && mouse->leftPressed && overTool != profile->tool) {
        oldTool = static_cast<float>(profile->tool);  // the frame slides from the old tool
        profile->tool = overTool;
    }
    actionType = profile->tool;
}
