#pragma once
// Hint buttons and the flights between them and the Picross board. A level creates its
// buttons from its file and saves which are charged. Using a Picross button sends two
// flying hints to undecided cells, each of which decides its cell the right way when it
// lands; using a Fill button arms the area hint (the game screen's). A right uncover on
// the Picross board earns a pickup, which flies to a used button and charges it by a
// quarter; four quarters make it usable again.

#include <array>
#include <functional>
#include <memory>

#include "effects/effect_list.h"
#include "gui/himage.h"
#include "platform/gfx.h"

class TATile;
class TLevel;

/// One hint button of the side panel.
class THint {
public:
    /// The button in its state, centred on (x, y), at the caller's alpha: lit while hovered
    /// and charged, flashing after a use, and a used one with part of a charge shows that
    /// share of the charged look from below.
    void Draw() const;
    /// One frame of the charge and flash animation; true when the pointer is on the button.
    bool over();
    /// True while the button is charged and can be used.
    bool loaded() const { return t == 0; }
    /// One landed pickup: a quarter charge; a full charge makes the button usable again.
    void loadMeUp() {
        dMyLoad += 0.25f;
        if (dMyLoad >= 1) t = 0;
    }
    /// Spends the charge (and in Picross plays "hint").
    void use();
    /// An armed Fill hint given back: charged again, without a flash.
    void Reuse();
    /// Sends one flying hint to a random undecided cell that no hint is heading for.
    void CreateFlyingHint(TLevel& level) const;
    /// The Picross use: two flying hints, to two different cells.
    void Fly(TLevel& level) const;

    int t = 0;    ///< 0 charged, 1 used (kept as the number the game stores)
    float a = 0;  ///< flash after use
    float x = 0;  ///< the button's centre
    float y = 0;
    float myLoad = 0;   ///< the charge shown, 0 to 1
    float dMyLoad = 0;  ///< the charge the button fills toward, 0 to 1

    /// The two looks, indexed by `t`: [0] charged, [1] used (half scale, centred).
    static std::array<THImagePtr, 2> img;
};

/// A flight along an S-shaped cubic curve: two control points beside the straight line,
/// the first by its first half and the second by its second half, on opposite sides.
class TSwingFlight : public TEffect {
public:
    /// Sets the ends and draws the control points.
    void aim(float fromX, float fromY, float toX, float toY);
    /// Moves (x, y) to the eased progress.
    void moveTo(float eased);

    float x1 = 0, y1 = 0;                      ///< start
    float x2 = 0, y2 = 0;                      ///< end
    float mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;  ///< control points
    float per = 0;                             ///< progress, 0 to 1
    float pp = 0;                              ///< eased progress
    float x = 0, y = 0;
};

/// A hint on its way from a Picross button to an undecided cell, trailing sparkles.
class TFlyingHint : public TSwingFlight {
public:
    /// One frame; the update after the one that reaches the cell lands it.
    void update();
    /// Makes the sparkle trail (the particles draw it); the hint has no image of its own.
    void draw();

    /// The target cell ("docelowy": target). Shared: the flight may outlive its level.
    std::shared_ptr<TATile> docelowyTile;
    bool bylo = false;  ///< it reached the cell in an earlier update ("bylo": has been)
    int timex = 0;      ///< clock time after which the next sparkle burst comes
};

/// An earned pickup on its way from an uncovered cell to a used hint button.
class TFlyingAddHint : public TSwingFlight {
public:
    void update();
    void draw() const;

    std::shared_ptr<THint> myHint;  ///< the button it flies to
    float rot = 0;                  ///< degrees
    float a = 1;                    ///< alpha: fades over the last fifth of the flight
    float s = 1;                    ///< scale
    float speed = 0.008f;           ///< progress per frame unit
    int partTime = 0;               ///< clock time after which the next particle burst comes

    /// The spinning glow, centred; drawn with light blending.
    static plat::ImagePtr img;

private:
    void GenerateParticles() const;
};

/// The hints flying to cells and the pickups flying to buttons. They outlive a game screen
/// run; the game screen drops them when it takes another level.
extern TEffectList<TFlyingHint> flyingHints;
extern TEffectList<TFlyingAddHint> flyingAddHints;

/// Loads the pickup image and installs createNewAddHint.
void setupFlyingAddHints();
/// One frame of every flying hint, respectively pickup, first to last.
void _updateFlyingHints();
void _updateFlyingAddHint();
void _drawFlyingHints();
void _drawFlyingAddHint();

/// Starts an earned hint pickup at (x, y), flying to the used button that the level picks;
/// nothing when no used button can take another quarter. setupFlyingAddHints installs it
/// (the game screen's set-up); while none is installed, right uncovers earn nothing.
inline std::function<void(float x, float y)> createNewAddHint;
