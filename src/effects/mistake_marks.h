#pragma once
// Mistake marks: when a Picross cell is decided wrongly, a mark pops up on it while it
// spins, then flies along a curve to the mistake counter, trailing red and white sparkles,
// and adds the mistake when it lands; the loss test sees the mistake only then. Marks
// advance by the frame factor `delta`, so their speed follows the frame rate.
//
// A mark remembers the level it was launched in: it lands only in that level, and the game
// screen drops the marks of a level it no longer plays (dropMistakesOfOtherLevels).

#include <array>

#include "effects/effect_list.h"
#include "platform/gfx.h"
#include "puzzle/size_class.h"

class TLevel;

class TFlyingRock : public TEffect {
public:
    enum class Phase { PopUp, Flight };

    void update();
    void draw() const;

    Phase state = Phase::PopUp;
    float x1 = 0, y1 = 0;  ///< start: the centre of the wrong cell
    float x2 = 0, y2 = 0;  ///< end: the mistake counter
    float mx = 0, my = 0;  ///< control point of the flight: one of the screen's corners
    float per = 0;         ///< progress of the current phase, 0 to 1
    float x = 0, y = 0;
    int size = 0;         ///< the cell's size class, which picks the image
    float rot = 0;        ///< degrees
    float a = 0;          ///< alpha
    float s = 0;          ///< scale
    int timex = 0;        ///< clock time after which the next trail burst may start
    int levelSerial = 0;  ///< the level it was launched in (TLevel::serial)

    /// The mark per size class, centred.
    static std::array<plat::ImagePtr, kSizeClasses> img;

private:
    void _update_Start();
    void _update_Fly();
    void generate();
    /// The landing: the mistake counts, in the level that launched the mark only.
    void destroy();
};

/// Every mark in the air.
extern TEffectList<TFlyingRock> flyingRocksList;

/// Loads the mark images "gfx/effects/x0.png" to "x4.png".
void setupFlyingRocks();
/// Launches a mark from the centre of a wrongly decided cell of `level`.
void CreateMistake(float x, float y, int size, const TLevel* level);
/// One frame of every mark, first to last; a mark that lands leaves the list at once.
void _updateFlyingRocks();
void _drawFlyingRocks();
/// Drops, without a mistake, every mark that was not launched in `level` (all of them when
/// it is null): for the game screen when it takes another level.
void dropMistakesOfOtherLevels(const TLevel* level);
