// One frame of the game screen and the board of either kind: the level's background, the
// nine-piece board frame, the Fill cells with their X marks and blinking wrong cells, and
// the Picross board with its two clue bands, its cells, the drag line, the cross over the
// hovered row and column and the clue numbers. The dialogs over the game draw it through
// these routines too, outside the screen's own loop.

#include <algorithm>

#include "effects/curve.h"
#include "effects/flying_tiles.h"
#include "effects/mistake_marks.h"
#include "effects/particles.h"
#include "frame/mouse.h"
#include "frame/timing.h"
#include "game/board_lines.h"
#include "game/hints.h"
#include "game/main_game.h"
#include "game/neighbours.h"
#include "gui/look.h"
#include "platform/gfx.h"
#include "platform/text.h"
#include "puzzle/palette.h"

namespace {

constexpr float kFrameOpacity = 0.5f;  // of the board frame and the clue bands
constexpr float kBadTileBlinkStep = 0.05f;
// A frame round each stray cell closes in on it while its highlight rises, from this far
// beyond the cell's edge, so that the eye finds it on the largest board.
constexpr float kStrayBeaconSpread = 72;
constexpr float kStrayBeaconEdge = 5;   // the frame's dark edge
constexpr float kStrayBeaconLight = 2;  // and its light core
constexpr float kStrayBeaconFirstAlpha = 0.35f;
constexpr float kStrayBeaconShade = 0.8f;  // the dark edge's share of the frame's opacity
constexpr float kBandGap = 5;              // between a clue band and the board
constexpr float kBandMargin = 15;          // left of the farthest row clue
constexpr int kArrowPieces = 20;

int truncated(float v) {
    return plat::Truncate(v);
}

/// The outline of a square of half side `half` round (cx, cy), `width` thick, inside it.
void drawSquareOutline(float cx, float cy, float half, float width) {
    const float left = cx - half, top = cy - half, side = 2 * half;
    plat::DrawRect(left, top, side, width);
    plat::DrawRect(left, top + side - width, side, width);
    plat::DrawRect(left, top + width, width, side - 2 * width);
    plat::DrawRect(left + side - width, top + width, width, side - 2 * width);
}

/// The closing frame round a stray cell; `blink` is the highlight's strength and `rising`
/// tells whether it grows. The frame closes in while it grows and stays on the cell while
/// it fades.
void drawStrayBeacon(const TTile& cell, float scale, float blink, bool rising) {
    const float half = cell.GetMySizeWH() * scale / 2 + kStrayBeaconEdge;
    const float reach = rising ? (1 - blink) * kStrayBeaconSpread : 0;
    const float a = rising ? std::min(1.0f, kStrayBeaconFirstAlpha + blink) : blink;
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(a * kStrayBeaconShade);
    drawSquareOutline(cell.x, cell.y, half + reach, kStrayBeaconEdge);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(a);
    const float inset = (kStrayBeaconEdge - kStrayBeaconLight) / 2;
    drawSquareOutline(cell.x, cell.y, half + reach - inset, kStrayBeaconLight);
    plat::SetAlpha(1);
}

}  // namespace

void TMainGame::draw() {
    if (playable()) {
        _drawBack();
        _drawLevel();
        _drawFlyingTiles();
        if (game::tutorialDrawHook) game::tutorialDrawHook(*this);
        _drawPanel();
        _drawMistakes();
    } else {
        _drawFlyingTiles();
    }
    _drawFlyingHints();
    _drawFlyingRocks();
    _drawFlyingAddHint();
    _drawParticles();
    _drawFade();
}

void TMainGame::_drawBack() const {
    setLook();
    if (level && level->backgroundImg) DrawImg(level->backgroundImg, 0, 0);
}

void TMainGame::_drawLevel() {
    if (!playable()) return;
    if (level->tryb == kTrybFill) {
        _drawNormalLevel();
        _drawBadTiles();
    } else if (level->tryb == kTrybPicross) {
        _drawKestravaLevel();
    }
}

// ---- The frame ----------------------------------------------------------------------------

void TMainGame::_drawMyFrame(int x, int y, float w, float h) {
    // The pieces keep the current colour and alpha; their handles place them on the
    // rectangle's corners and edges.
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    plat::SetScale(1, 1);
    DrawImg(aFrame[0], fx, fy);
    DrawImg(aFrame[2], fx + w, fy);
    DrawImg(aFrame[6], fx, fy + h);
    DrawImg(aFrame[8], fx + w, fy + h);
    const float edgeW = ImgWidth(aFrame[1]), edgeH = ImgHeight(aFrame[3]);
    const float centreW = ImgWidth(aFrame[4]), centreH = ImgHeight(aFrame[4]);
    scx = edgeW > 0 ? w / edgeW : 0;
    scy = edgeH > 0 ? h / edgeH : 0;
    pomscX = centreW > 0 ? w / centreW : 0;
    pomscY = centreH > 0 ? h / centreH : 0;
    plat::SetScale(scx, 1);
    DrawImg(aFrame[1], fx, fy);
    DrawImg(aFrame[7], fx, fy + h);
    plat::SetScale(1, scy);
    DrawImg(aFrame[3], fx, fy);
    DrawImg(aFrame[5], fx + w, fy);
    plat::SetScale(pomscX, pomscY);
    DrawImg(aFrame[4], fx, fy);
    plat::SetScale(1, 1);
}

void TMainGame::drawAddFrames() const {
    drawBoardLines(level->additionalFrames, level->emptyA);
}

void TMainGame::_drawLevelFrame2() {
    // Inset by 11 on the left and 10 elsewhere from the outer edges of the cells.
    const TTile& first = *level->tile[0][0];
    const TTile& last = *level->tile[level->rows - 1][level->cols - 1];
    lFrameX = first.x - truncated(level->tileW * 0.5f) + 11;
    lFrameY = first.y - truncated(level->tileH * 0.5f) + 10;
    lFrameW = last.x + level->tileW / 2 - 10 - lFrameX;
    lFrameH = last.y + level->tileH / 2 - 10 - lFrameY;
    plat::SetAlpha(kFrameOpacity * level->NormalFrameAlpha);
    _drawMyFrame(truncated(lFrameX), truncated(lFrameY), lFrameW, lFrameH);
    drawAddFrames();
}

void TMainGame::_drawLevelFrame() {
    // The same, in whole units from the cells' whole-unit centres.
    const TATile& first = *level->atiles[0][0];
    const TATile& last = *level->atiles[level->rows - 1][level->cols - 1];
    const int left = first.x - truncated(level->tileW * 0.5f) + 11;
    const int top = first.y - truncated(level->tileH * 0.5f) + 10;
    const int right = truncated(last.x + level->tileW / 2) - 10;
    const int bottom = truncated(last.y + level->tileH / 2) - 10;
    lFrameX = static_cast<float>(left);
    lFrameY = static_cast<float>(top);
    lFrameW = static_cast<float>(right - left);
    lFrameH = static_cast<float>(bottom - top);
    plat::SetAlpha(kFrameOpacity * level->emptyA);
    _drawMyFrame(left, top, lFrameW, lFrameH);
    drawAddFrames();
}

// ---- Fill ---------------------------------------------------------------------------------

void TMainGame::_drawNormalLevel() {
    setLook({.scale = level->scale});
    _drawLevelFrame2();
    setLook({.scale = level->scale});
    if (pickedColor) {
        // While the X marker is picked the cells show the colour its marks are made in.
        const TColor* active = pickedColor->id > kXMarkerId ? pickedColor : lastColor;
        for (auto& row : level->tile) {
            for (auto& cell : row) {
                cell->Draw(active);
                cell->DrawX(active);
            }
        }
    }
    plat::SetScale(1, 1);
    plat::SetAlpha(0.4f);
    plat::SetRotation(0);
    plat::SetColor(255, 0, 0);
}

void TMainGame::_drawBadTiles() {
    if (badTiles.empty()) {
        dBatAlpha = 0;
        batAlpha = 0;  // the next blink starts from invisible
        return;
    }
    if (batAlpha == dBatAlpha) dBatAlpha = dBatAlpha == 0 ? 1 : 0;
    batAlpha = approach(batAlpha, dBatAlpha, kBadTileBlinkStep * delta);
    const bool rising = dBatAlpha == 1;
    for (const TTile* cell : badTiles) {
        cell->drawLightUp(batAlpha);
        drawStrayBeacon(*cell, level->scale, batAlpha, rising);
    }
}

// ---- Picross ------------------------------------------------------------------------------

void TMainGame::_drawKestravaLevel() {
    setLook({.scale = level->scale});
    TATile::updateTileAnim();
    level->COUNT_Back();
    _drawNumbersback_left();
    _drawNumbersBack_up();
    setLook({.scale = level->scale});
    _drawLevelFrame();
    for (auto& row : level->atiles) {
        for (auto& cell : row) {
            cell->draw();
            if (cell.get() == aOverTile) cell->drawAsOver(0, overClick);
        }
    }
    _drawKestravaOvers();
    _drawKestravaOvers2();
    _drawKestravaNumbers();  // the numbers lie over everything else of the board
}

void TMainGame::_drawNumbersback_left() {
    setLook({.alpha = kFrameOpacity * level->emptyA, .colour = kBlack});
    const TATile& first = *level->atiles[0][0];
    const TATile& lastOfColumn = *level->atiles[level->rows - 1][0];
    level->leftX = truncated(first.x - (kBandMargin + level->maxLeftNumbers * level->tileW) -
                             level->firstLeftInt);
    // The band reaches the left edge of the first column and is as tall as the board.
    level->leftW = truncated((first.x - level->leftX) - level->tileW / 2);
    level->leftH = truncated((lastOfColumn.y - first.y) + level->tileH);
    plat::DrawRect(level->leftX, level->leftY, level->leftW - kBandGap, level->leftH);
    plat::SetScale(1, static_cast<float>(level->leftH));
    plat::DrawImage(gradient, level->leftX - 1, level->leftY);
    plat::SetColor(255, 255, 255);
}

void TMainGame::_drawNumbersBack_up() {
    setLook({.alpha = kFrameOpacity * level->emptyA, .colour = kBlack});
    const TATile& first = *level->atiles[0][0];
    const TATile& lastOfRow = *level->atiles[0][level->cols - 1];
    level->upX = truncated(first.x - level->tileW / 2);
    level->upY = level->firstUpInt;
    // As wide as the board, reaching the top edge of the first row.
    level->upW = truncated((lastOfRow.x - first.x) + level->tileW);
    level->upH = truncated((first.y - level->upY) - level->tileH / 2);
    plat::DrawRect(level->upX, level->upY, level->upW, level->upH - kBandGap);
    // The left band's gradient turned onto the top edge; the negative scale mirrors it.
    plat::SetScale(1, -static_cast<float>(level->upW));
    plat::SetRotation(90);
    plat::DrawImage(gradient, level->upX, level->upY - 1);
    plat::SetRotation(0);
    plat::SetScale(1, 1);
}

void TMainGame::_drawKestravaOvers() {
    if (overTiles.empty()) return;
    const bool left = mouse->leftHolded != 0, right = mouse->rightHolded != 0;
    if (left == right) return;  // both held, or neither
    // Dark where the held button breaks with the current tool, light where it uncovers.
    const bool uncovers =
        !((actionType == kTickTool && left) || (actionType == kHandTool && right));
    int n = 0;
    for (const TATile* cell : overTiles) cell->drawAsOver(++n, uncovers);
}

void TMainGame::_drawKestravaOvers2() const {
    if (aOverTile) _drawKestravaTileCross();
}

void TMainGame::_drawKestravaTileCross() const {
    for (int r = 0; r < level->rows; ++r) {
        const TATile* cell = level->picrossCell(r, aOverTile->c);
        if (cell && cell != aOverTile) cell->drawCross(alpha);
    }
    for (int c = 0; c < level->cols; ++c) {
        const TATile* cell = level->picrossCell(aOverTile->r, c);
        if (cell && cell != aOverTile) cell->drawCross(alpha);
    }
    plat::SetBlend(plat::Blend::Alpha);
}

void TMainGame::_drawKestravaNumbers() const {
    level->COUNT_Back();
    for (int i = 0; i < static_cast<int>(level->numberRows.size()); ++i) {
        const TATile& first = *level->atiles[i][0];
        if (aOverTile && aOverTile->r == i) {
            level->numberRows[i].drawCross(first.x, first.y);
            plat::SetBlend(plat::Blend::Alpha);
        } else {
            level->numberRows[i].draw(first.x, first.y);
        }
    }
    for (int j = 0; j < static_cast<int>(level->numberCols.size()); ++j) {
        const TATile& first = *level->atiles[0][j];
        if (aOverTile && aOverTile->c == j) {
            level->numberCols[j].drawCross(first.x, first.y);
            plat::SetBlend(plat::Blend::Alpha);
        } else {
            level->numberCols[j].draw(first.x, first.y);
        }
    }
}

// ---- The tutorial's curves ----------------------------------------------------------------

void TMainGame::_drawSpecArrow(float x1, float y1, float x2, float y2, float cx, float cy,
                               const TRGB& colour) const {
    setLook({.colour = colour});
    float px = x1, py = y1;
    for (int k = 0; k <= kArrowPieces; ++k) {
        const float t = static_cast<float>(k) / kArrowPieces;
        const float x = bezier(x1, cx, x2, t);
        const float y = bezier(y1, cy, y2, t);
        plat::DrawLine(px, py, x, y);
        px = x;
        py = y;
    }
}
