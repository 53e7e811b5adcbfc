// Where a board stands on the 1024 x 768 screen and how large its cells are: cell and
// board size, cell positions of either puzzle kind, the Picross clue bands and grid frame,
// the cell positions of the Picross win zoom and the cover fade at the end of a level.
// Truncations toward zero fall where they do on purpose: the frame lines meet the cells.

#include <algorithm>
#include <utility>

#include "frame/screen.h"
#include "frame/timing.h"
#include "platform/gfx.h"
#include "platform/text.h"
#include "puzzle/level.h"

namespace {

// After every fifth column (row) of a Picross board the cells stand this much further on.
constexpr int kBlockGap = 2;
constexpr int kBlock = 5;
constexpr float kFrameAlpha = 0.5f;
constexpr float kThinLineAlpha = 0.2f;
constexpr float kCoverFadeStep = 0.05f;
// A board of 45-unit cells has its block lines one unit further up and left.
constexpr float kShiftedFrameCell = 45;

int truncated(float v) {
    return plat::Truncate(v);
}

TAddFrame frameRect(int x, int y, int w, int h, float a, int spec) {
    return {x, y, w, h, a, spec};
}

}  // namespace

// ---- Sizes --------------------------------------------------------------------------

void TLevel::COUNT_Dims() {
    tileW = cellUnits(size);
    tileH = cellUnits(size);
    width = tileW * cols;
    height = tileH * rows;
    if (tryb == kTrybPicross) COUNT_Dims_Kestrava();
}

void TLevel::COUNT_Dims_Kestrava() {
    height += COUNT_NumbersHeight();
    width += COUNT_NumbersWidth();
}

int TLevel::COUNT_NumbersHeight() const {
    float kept = 0;
    for (const TNumberCol& column : numberCols) kept = std::max(kept, column.CountHeight(size));
    return truncated(kept);
}

int TLevel::COUNT_NumbersWidth() const {
    int kept = 0;
    for (const TNumberRow& row : numberRows) {
        const float needed = row.CountWidth(size);
        if (needed > kept) kept = truncated(needed);
    }
    return kept;
}

float TLevel::COUNT_Standard_Width() const {
    return static_cast<float>(cellUnits(size) * cols);
}

float TLevel::COUNT_Standard_Height() const {
    return static_cast<float>(cellUnits(size) * rows);
}

// ---- Positions ----------------------------------------------------------------------

void TLevel::COUNT_Position() {
    if (tryb == kTrybPicross) {
        COUNT_Position_Kestrava();
        return;
    }
    // The scale is applied to the steps only: a scaled board grows from its first cell.
    drawX = centerX - width / 2 + tileW / 2;
    drawY = centerY - height / 2 + tileH / 2;
    for (auto& row : tile) {
        for (auto& cell : row) {
            cell->x = drawX + cell->c * tileW * scale;
            cell->y = drawY + cell->r * tileH * scale;
            cell->size = size;
        }
    }
}

void TLevel::COUNT_Position_Kestrava() {
    // The board and its clue bands are centred together; the board stands right of the
    // row clues and below the column clues.
    drawX = truncated(centerX - truncated(width * scale * 0.5f));
    drawY = truncated(centerY - truncated(height * scale * 0.5f));
    drawX += COUNT_NumbersWidth();
    drawY += COUNT_NumbersHeight();
    for (auto& row : atiles) {
        for (auto& cell : row) {
            const int gapsLeft = cell->c / kBlock, gapsAbove = cell->r / kBlock;
            cell->x = truncated(drawX) + truncated(cell->c * tileW * scale) +
                      truncated(gapsLeft * kBlockGap);
            cell->y = truncated(drawY) + truncated(cell->r * tileH * scale) +
                      truncated(gapsAbove * kBlockGap);
            cell->size = size;
        }
    }
    COUNT_AdditionalFrame();
}

// ---- The Picross grid frame ---------------------------------------------------------

namespace {

/// The edges of a laid-out Picross board, gaps included.
struct GridEdges {
    const TLevel& level;

    int left(int c) const {
        return truncated(level.drawX) + truncated(c * level.tileW * level.scale) +
               (c / kBlock) * kBlockGap - truncated(level.tileW * 0.5f * level.scale);
    }
    int top(int r) const {
        return truncated(level.drawY) + truncated(r * level.tileH * level.scale) +
               (r / kBlock) * kBlockGap - truncated(level.tileH * 0.5f * level.scale);
    }
    int left0() const {
        return truncated(level.drawX) - truncated(level.tileW * 0.5f * level.scale);
    }
    int top0() const {
        return truncated(level.drawY) - truncated(level.tileH * 0.5f * level.scale);
    }
    /// From the first cell's left (top) edge to the last cell's right (bottom) edge.
    float spanW() const {
        const int gaps = (level.cols - 1) / kBlock;
        return (level.cols - 1) * level.tileW * level.scale + gaps * kBlockGap +
               level.tileW * level.scale;
    }
    float spanH() const {
        const int gaps = (level.rows - 1) / kBlock;
        return (level.rows - 1) * level.tileH * level.scale + gaps * kBlockGap +
               level.tileH * level.scale;
    }
};

void addCorners(const TLevel& level, const GridEdges& edges, std::vector<TAddFrame>& frames) {
    const float hx = level.tileW / 2 * level.scale;
    const float hy = level.tileH / 2 * level.scale;
    const float left = level.drawX - 1 - hx, right = level.drawX - 1 + edges.spanW() - hx;
    const float top = level.drawY - 1 - hy, bottom = level.drawY - 1 + edges.spanH() - hy;
    for (const auto& [cx, cy] : {std::pair{left, top}, std::pair{right, bottom},
                                 std::pair{left, bottom}, std::pair{right, top}}) {
        frames.push_back(frameRect(truncated(cx), truncated(cy), 2, 2, kFrameAlpha, 0));
    }
}

}  // namespace

void TLevel::COUNT_AdditionalFrame() {
    if (rows == 10) {
        COUNT_AdditionalFrame10();
        return;
    }
    additionalFrames.clear();
    const GridEdges edges{*this};
    const int shift = tileW == kShiftedFrameCell ? -1 : 0;
    for (int c = 0; c <= cols; c += kBlock) {
        additionalFrames.push_back(frameRect(edges.left(c) - 2 + shift, edges.top0(), 2,
                                             truncated(edges.spanH()), kFrameAlpha, 1));
    }
    for (int r = 0; r <= rows; r += kBlock) {
        additionalFrames.push_back(frameRect(edges.left0(), edges.top(r) - 2 + shift,
                                             truncated(edges.spanW()), 2, kFrameAlpha, 1));
    }
    addCorners(*this, edges, additionalFrames);
}

void TLevel::COUNT_AdditionalFrame10() {
    // A board of 10 rows has a line at every cell boundary, the block lines darker.
    additionalFrames.clear();
    const GridEdges edges{*this};
    constexpr int ox = -3, oy = -2;
    for (int c = 0; c <= cols; ++c) {
        const bool block = c % kBlock == 0;
        additionalFrames.push_back(frameRect(edges.left(c) + ox - (block ? 1 : 0), edges.top0() - 1,
                                             2, truncated(edges.spanH()),
                                             block ? kFrameAlpha : kThinLineAlpha, block ? 1 : 0));
    }
    for (int r = 0; r <= rows; ++r) {
        const bool block = r % kBlock == 0;
        additionalFrames.push_back(frameRect(edges.left0() - 2, edges.top(r) + oy - (block ? 1 : 0),
                                             truncated(edges.spanW()), 2,
                                             block ? kFrameAlpha : kThinLineAlpha, block ? 1 : 0));
    }
    addCorners(*this, edges, additionalFrames);
}

// ---- The clue band metrics ----------------------------------------------------------

void TLevel::COUNT_Back() {
    COUNT_Back_Left();
    COUNT_Back_Up();
}

void TLevel::COUNT_Back_Left() {
    const TATile* first = picrossCell(0, 0);
    if (!first) return;
    leftY = first->y - cellUnits(size) / 2;
    maxLeftNumbers = 0;
    for (const TNumberRow& row : numberRows) {
        if (static_cast<int>(row.list.size()) <= maxLeftNumbers) continue;
        const TNumber& farthest = row.list.back();
        plat::SetImageFont(TNumber::font[clampSizeClass(farthest.size)]);
        firstLeftInt = plat::TextWidth(std::to_string(farthest.value()));
        maxLeftNumbers = static_cast<int>(row.list.size());
    }
}

void TLevel::COUNT_Back_Up() {
    const TATile* first = picrossCell(0, 0);
    if (!first) return;
    maxUpNumbers = 0;
    for (const TNumberCol& column : numberCols) {
        const int count = static_cast<int>(column.list.size());
        if (count <= maxUpNumbers) continue;
        const TNumber& topmost = column.list.back();
        plat::SetImageFont(TNumber::font[clampSizeClass(topmost.size)]);
        firstUpInt = truncated(topmost.GetMyY(static_cast<float>(first->y), count, tileH));
        maxUpNumbers = count;
    }
}

// ---- The Picross win zoom -----------------------------------------------------------

void TLevel::COUNT_Dif() {
    const float side = cellUnits(size);
    cx = drawX + side * cols / 2 - side / 2;
    cy = drawY + side * rows / 2 - side / 2;
    dWidth = cx - centerX;
    dHeight = cy - centerY;
}

void TLevel::COUNT_Position2(float p) {
    // The clue bands are no longer counted and the block gaps close as the zoom runs.
    tileW = cellUnits(size);
    tileH = cellUnits(size);
    width = tileW * cols;
    height = tileH * rows;
    drawX = centerX + centW * p - width * scale / 2 + 1 + tileW * scale / 2;
    drawY = centerY + centH * p - height * scale / 2 + 1 + tileH * scale / 2;
    for (auto& row : atiles) {
        for (auto& cell : row) {
            const int c = cell->c, r = cell->r;
            const int gapsLeft = c / kBlock, gapsAbove = r / kBlock;
            cell->x = truncated(drawX + c * tileW * scale + gapsLeft * kBlockGap * (1 - p) +
                                dWidth * (1 - p));
            cell->y = truncated(drawY + r * tileH * scale + gapsAbove * kBlockGap * (1 - p) +
                                dHeight * (1 - p));
            cell->size = size;
        }
    }
}

// ---- The cover fade -----------------------------------------------------------------

void TLevel::updateAlpha() {
    TTile::eAlpha = approach(TTile::eAlpha, TTile::dEAlpha, kCoverFadeStep * delta);
    emptyA = approach(emptyA, dEmptyA, kCoverFadeStep * delta);
    // The fade runs once the level has ended: a show-me pulse would otherwise go on making
    // particles for as long as the ended board is drawn.
    for (auto& row : tile) {
        for (auto& cell : row) cell->stopShowMe();
    }
}
