#pragma once
// Image particles: one image drawn for a fixed time while its alpha, scale and rotation
// move from start to end values and its centre moves along a quadratic Bezier curve. Every
// sparkle, puff, glint and trail of the game is one. Particles run on the millisecond
// clock: a particle's progress is the time since it started over its life, so it keeps
// ageing while its list is not drawn. Drawing a list is also what advances it.

#include <string>
#include <vector>

#include "effects/effect_list.h"
#include "gui/records.h"
#include "platform/gfx.h"

class TParticle : public TEffect {
public:
    /// One frame's step: the tweens, from the clock. The update that finds the particle
    /// past its life ends it; it is still drawn that frame, at its end values.
    void update();
    void draw();

    float startA = 0, a = 0, da = 0;  ///< alpha: start, current, end (mid-life if reversed)
    float startS = 0, s = 0, ds = 0;  ///< scale, both axes
    float startR = 0, r = 0, dr = 0;  ///< rotation, degrees
    int n = 0;                        ///< image number in `img`
    TRGB rgb{255, 255, 255};          ///< tint, 0 to 255
    float x = 0, y = 0;               ///< current centre
    plat::Blend blend = plat::Blend::Light;
    /// Alpha runs to `da` at mid-life and back to `startA` at the end.
    bool reverseAlpha = false;
    int startTime = 0;  ///< clock time before which it neither moves nor shows
    int bornTime = 0;   ///< clock time of its first update after the wait; 0 before
    int lifeTime = 1;   ///< ms from `bornTime`
    float lifePer = 0;  ///< life progress 0 to 1
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  ///< start and end of the curve
    float mx = 0, my = 0;                  ///< its control point
    float per = 0;                         ///< curve parameter (the life progress)

    /// The particle images, slot k holding image number k; filled by setupParticles.
    static std::vector<plat::ImagePtr> img;

private:
    void _updateTime(int now);
    void _updateMove();
};

using TParticleList = TEffectList<TParticle>;

/// The default list, drawn by the game screen and the story map every frame.
extern TParticleList particlesList;

/// Starts a particle in `list` (particlesList when none): image n, a curve from (x1, y1)
/// to (x2, y2) through (mx, my), tint, alpha, scale and rotation from start to end, blend,
/// a wait of `delay` ms and a life of `lifeTime` ms. A start at exactly (0, 0) makes
/// nothing and gives null. The particle belongs to the list; the pointer lets the caller set
/// `reverseAlpha` right away.
TParticle* createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my,
                          TRGB rgb, float a, float da, float s, float ds, float r, float dr,
                          plat::Blend blend, int delay, int lifeTime,
                          TParticleList* list = nullptr);
/// Advances and draws every particle of the list (particlesList when none), first to last,
/// then leaves the drawing state at scale 1, alpha blending, white, alpha 1, no rotation.
void _drawParticles(TParticleList* list = nullptr);
/// Ends every particle of the list (particlesList when none) at once.
void clearParticles(TParticleList* list = nullptr);
/// Loads the particle images listed in "data/particles.dat".
void setupParticles();
