#pragma once
// Flying cells: a board cell of either puzzle kind drawn away from its place while it moves
// along a quadratic Bezier curve and its alpha, scale and rotation move from start to end
// values. The Fill intro flies the cells onto the board; the Picross loss sends them
// falling off the screen. Flights run on the millisecond clock.
//
// A flight holds its cell (shared: the flight may outlive the level, as the falling cells
// of a lost level do while the next one starts); the cell links back without owning. A
// Fill cell is unlinked when its flight ends and draws itself again; a Picross cell stays
// with its flight for the rest of the level and is never drawn in its place again.

#include <memory>

#include "effects/effect_list.h"

class TATile;
class TTile;

class TFlyingTile : public TEffect {
public:
    /// One frame: waits until its start time, then tweens from the clock. The update that
    /// first finds it at the end only marks it; the next one ends it.
    void update();
    /// The waiting pose of a Picross cell: at the start point with the start values.
    void _drawNormal() const;
    /// The cell on its way, once the flight has begun.
    void draw() const;
    /// Ends the flight: a Fill cell is unlinked and shows itself again.
    void destroy();

    std::shared_ptr<TTile> _tile;              ///< the Fill cell in flight, or none
    std::shared_ptr<TATile> _aTile;            ///< the Picross cell in flight, or none
    float rot = 0, stRot = 0, dRot = 0;        ///< degrees
    float scale = 0, stScale = 0, dScale = 0;  ///< both axes
    float alpha = 0, stAlpha = 0, dAlpha = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  ///< start and end of the curve
    float mx = 0, my = 0;                  ///< its control point
    float x = 0, y = 0;                    ///< current position
    float per = 0;                         ///< progress 0 to 1
    int lifeTime = 0;                      ///< ms
    int startTime = 0;  ///< clock time at which the flight may begin (creation + delay)
    int time = 0;       ///< clock time of the first update at or after startTime; 0 before
    bool bylo = false;  ///< an update has found it at its end ("bylo": Polish, "has been")
    bool started = false;
};

/// Every flight in the air; the game screen updates and draws it every frame, and clears it
/// before the cells of a lost level start falling.
extern TEffectList<TFlyingTile> flyingTiles;

/// A flight of a Fill cell from (x1, y1) to (x2, y2) through (mx, my), with start and end
/// scale, alpha and rotation, `lifeTime` ms long, beginning `delay` ms from now. Links the
/// cell (replacing an earlier link) and appends the flight to flyingTiles.
std::shared_ptr<TFlyingTile> createFlyingTile(std::shared_ptr<TTile> tile, float x1, float y1,
                                              float x2, float y2, float mx, float my, float stScale,
                                              float dScale, float stAlpha, float dAlpha,
                                              float stRot, float dRot, int lifeTime, int delay);
/// The same for a Picross cell.
std::shared_ptr<TFlyingTile> CreateFlyingATile(std::shared_ptr<TATile> aTile, float x1, float y1,
                                               float x2, float y2, float mx, float my,
                                               float stScale, float dScale, float stAlpha,
                                               float dAlpha, float stRot, float dRot, int lifeTime,
                                               int delay);
/// One frame of every flight, first to last.
void _updateFlyingTiles();
/// Every waiting Picross cell in its start pose, then every flight on its way.
void _drawFlyingTiles();
