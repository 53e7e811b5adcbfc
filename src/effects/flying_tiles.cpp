/*
 * Carries board cells along a curve and draws them there in a changing pose. The two creators
 * build a flight, tie it and its cell to each other and append it to flyingTiles. From then on the
 * update pass turns clock time into progress, and progress into position, scale, rotation and
 * alpha, which the draw pass reads. A flight has to be updated before it is drawn on its way,
 * because the update fills in those current values.
 */
#include "effects/flying_tiles.h"

#include <algorithm>

#include "effects/curve.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "puzzle/fill_cell.h"
#include "puzzle/picross_cell.h"

TEffectList<TFlyingTile> flyingTiles;

namespace {

float tween(float from, float to, float t) {
    return from + (to - from) * t;
}

// drawAsFlying() receives only a position, so the rest of the pose has to be in the shared drawing
// state before that call.
void setPose(float rotation, float scale, float alpha) {
    plat::SetRotation(rotation);
    plat::SetScale(scale, scale);
    plat::SetAlpha(alpha);
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::Blend::Alpha);
}

std::shared_ptr<TFlyingTile> makeFlight(float x1, float y1, float x2, float y2, float mx, float my,
                                        float stScale, float dScale, float stAlpha, float dAlpha,
                                        float stRot, float dRot, int lifeTime, int delay) {
    auto flight = std::make_shared<TFlyingTile>();
    flight->x1 = x1;
    flight->y1 = y1;
    flight->x2 = x2;
    flight->y2 = y2;
    flight->mx = mx;
    flight->my = my;
    flight->stScale = stScale;
    flight->dScale = dScale;
    flight->stAlpha = stAlpha;
    flight->dAlpha = dAlpha;
    flight->stRot = stRot;
    flight->dRot = dRot;
    flight->lifeTime = lifeTime;
    flight->startTime = plat::Millisecs() + delay;
    return flight;
}

}  // namespace

void TFlyingTile::update() {
    const int now = plat::Millisecs();
    if (now < startTime) return;
    started = true;
    // The life runs from the first update after the wait, not from startTime, so a late frame does
    // not cut off the start of the curve. With startTime 1000, lifeTime 400 and a first update at
    // 1030, the update at 1130 gives per 0.25.
    if (time == 0) time = now;

    // A life of zero or less cannot serve as a divisor here, so it counts as finished at once.
    per = lifeTime > 0 ? static_cast<float>(now - time) / lifeTime : 1.0f;
    per = std::clamp(per, 0.0f, 1.0f);
    if (per == 1) {
        if (bylo) destroy();  // drawn one frame at its end values first
        bylo = true;
    }
    alpha = tween(stAlpha, dAlpha, per);
    scale = tween(stScale, dScale, per);
    rot = tween(stRot, dRot, per);
    x = bezier(x1, mx, x2, per);
    y = bezier(y1, my, y2, per);
}

void TFlyingTile::destroy() {
    // A later flight of the same cell may have replaced the link. Only the flight the cell still
    // points to clears it, so an older one that ends does not cut off the newer one.
    if (_tile && _tile->_flyingTile.lock().get() == this) _tile->_flyingTile.reset();
    end();
}

void TFlyingTile::_drawNormal() const {
    // A waiting Fill cell is not drawn at all; a waiting Picross cell shows its start pose.
    if (!_aTile || plat::Millisecs() > startTime) return;
    setPose(stRot, stScale, stAlpha);
    _aTile->drawAsFlying(x1, y1);
}

void TFlyingTile::draw() const {
    if (plat::Millisecs() < startTime) return;
    setPose(rot, scale, alpha);
    if (_aTile) {
        _aTile->drawAsFlying(x, y);
    } else if (_tile) {
        _tile->drawAsFlying(x, y);
    }
}

std::shared_ptr<TFlyingTile> createFlyingTile(std::shared_ptr<TTile> tile, float x1, float y1,
                                              float x2, float y2, float mx, float my, float stScale,
                                              float dScale, float stAlpha, float dAlpha,
                                              float stRot, float dRot, int lifeTime, int delay) {
    auto flight = makeFlight(x1, y1, x2, y2, mx, my, stScale, dScale, stAlpha, dAlpha, stRot, dRot,
                             lifeTime, delay);
    // Linking comes before the move, which leaves `tile` empty.
    tile->_flyingTile = flight;
    flight->_tile = std::move(tile);
    flyingTiles.add(flight);
    return flight;
}

std::shared_ptr<TFlyingTile> CreateFlyingATile(std::shared_ptr<TATile> aTile, float x1, float y1,
                                               float x2, float y2, float mx, float my,
                                               float stScale, float dScale, float stAlpha,
                                               float dAlpha, float stRot, float dRot, int lifeTime,
                                               int delay) {
    auto flight = makeFlight(x1, y1, x2, y2, mx, my, stScale, dScale, stAlpha, dAlpha, stRot, dRot,
                             lifeTime, delay);
    aTile->linkFlight(flight);
    flight->_aTile = std::move(aTile);
    flyingTiles.add(flight);
    return flight;
}

void _updateFlyingTiles() {
    flyingTiles.walk([](TFlyingTile& flight) { flight.update(); });
}

void _drawFlyingTiles() {
    // Two passes put the waiting cells below those already moving, whatever their order in the
    // list.
    flyingTiles.walk([](const TFlyingTile& flight) { flight._drawNormal(); });
    flyingTiles.walk([](const TFlyingTile& flight) { flight.draw(); });
}
