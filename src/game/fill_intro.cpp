// The opening of a Fill level: its cells fly into place, one of five ways drawn at random,
// and play begins once the last one has landed. Every cell flies for a second along the
// straight line to its place, fast at first and slowing in.

#include <array>

#include "effects/flying_tiles.h"
#include "game/main_game.h"
#include "platform/random.h"

namespace {

constexpr int kFlyInMs = 1000;
constexpr float kScreenW = 1000, kScreenH = 768;  // how far off the board the slides begin
// The drop from above waits this long for each cell of the board.
constexpr int kDropWaitPerCellMs = 3;

/// One way in: where a cell starts relative to its place, and whether it grows and turns
/// out of nothing on its place (the scale runs from 0 and the alpha from 0).
struct FlyIn {
    float dx, dy;
    bool grows;
    bool waitsForBoard;  ///< waits kDropWaitPerCellMs for every cell of the board first
};
constexpr std::array<FlyIn, 5> kFlyIns{{
    {0, 0, true, false},           // grows and turns twice in place
    {0, -kScreenH, false, true},   // the whole board drops from above after a pause
    {-kScreenW, 0, false, false},  // slides in from the left
    {kScreenW, 0, false, false},   // from the right
    {0, kScreenH, false, false},   // from below
}};
constexpr float kGrowTurnDegrees = 720;

}  // namespace

void TMainGame::_prepareBeginNormal() {
    state = PlayState::Begin;
    const FlyIn& way = kFlyIns[plat::Rand(1, static_cast<int>(kFlyIns.size())) - 1];
    const float s = level->scale;
    const int delay = way.waitsForBoard ? level->rows * level->cols * kDropWaitPerCellMs : 0;
    for (auto& row : level->tile) {
        for (auto& cell : row) {
            const float x = cell->x, y = cell->y;
            createFlyingTile(cell, x + way.dx, y + way.dy, x, y, x, y, way.grows ? 0 : s, s,
                             way.grows ? 0 : 1, 1, 0, way.grows ? kGrowTurnDegrees : 0, kFlyInMs,
                             delay);
        }
    }
}
