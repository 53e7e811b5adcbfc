/*
 * Turns a position and a few random draws into calls of createParticle(), one recipe per look. The
 * helpers cover shared shapes: staying in place, drifting smoke, and fog that fades in and out.
 * The control point sets the pace: halfway between start and end it gives even speed, on the start
 * it gives a slow beginning. Creators that return a pointer can return null, since
 * createParticle() refuses a start at exactly (0, 0).
 */
#include "effects/particle_effects.h"

#include <cmath>
#include <numbers>

#include "effects/particles.h"
#include "platform/random.h"

namespace {

using plat::Blend;
using plat::Rand;

constexpr float kDegree = std::numbers::pi_v<float> / 180;

float cosDeg(float degrees) {
    return std::cos(degrees * kDegree);
}
float sinDeg(float degrees) {
    return std::sin(degrees * kDegree);
}

/// A particle that stays on (x, y) for its whole life.
TParticle* inPlace(int n, float x, float y, TRGB rgb, float a, float da, float s, float ds, float r,
                   float dr, Blend blend, int delay, int life) {
    return createParticle(n, x, y, x, y, x, y, rgb, a, da, s, ds, r, dr, blend, delay, life);
}

// Accepts the null that createParticle() may give, so callers can pass its result straight on.
void reverse(TParticle* p) {
    if (p) p->reverseAlpha = true;
}

/// A smoke puff that rises toward (x + dx, y + dy) and drifts sideways at even speed.
TParticle* smoke(float x, float y, int dx, int dy, float endScale) {
    // Each draw goes into a local first, because C++ leaves the order of evaluating arguments
    // open; this keeps the sequence of random numbers fixed.
    const int n = Rand(8, 9);
    const int v = Rand(160, 220);
    const float ex = x + dx + Rand(-20, 30);
    const float ey = y + dy + Rand(-5, 5);
    const int spin = 180 + Rand(-90, 90);
    const int delay = Rand(0, 250);
    // The control point lies 20 above the end, so the puff overshoots and then sinks back a
    // little. With ey 20 above y, it peaks about 26.7 above y at two thirds of its life.
    return createParticle(n, x, y, ex, ey, x + (ex - x) / 2, ey - 20, CreateRGB(v, v, v), 0.5f, 0,
                          0.15f, endScale, 0, spin, Blend::Alpha, delay, 5000);
}

void fog(float x, float y, TRGB rgb) {
    const int n = Rand(8, 9);
    const int spin = 180 + Rand(1, 180);
    // This gives 8000 to 10000 ms; the reversed alpha climbs to 0.4 by the middle and falls back
    // to 0.
    const int life = 5000 + 1000 * Rand(3, 5);
    reverse(inPlace(n, x, y, rgb, 0, 0.4f, 0.7f, 0.7f, 0, spin, Blend::Alpha, 0, life));
}

}  // namespace

TParticle* CreateMagicParticle(float x, float y) {
    const float k = plat::Rnd(0.2f, 0.5f);
    const int t = Rand(0, 360);
    const int d = Rand(20, 50);
    const float ex = x + cosDeg(t) * d, ey = y + sinDeg(t) * d;
    // The glow enters the list first, so the smaller core is drawn over it. With the control point
    // on the start, distance grows with the square of progress: a quarter of the way at half life.
    reverse(createParticle(10, x, y, ex, ey, x, y, CreateRGB(255, 0, 255), 0, 1, k * 1.1f, k * 1.1f,
                           0, 0, Blend::Light, 0, 3000));
    TParticle* core = createParticle(10, x, y, ex, ey, x, y, CreateRGB(255, 255, 255), 0, 0.5f, k,
                                     k, 0, 0, Blend::Light, 0, 3000);
    reverse(core);
    return core;
}

// Reach and life both grow with k, so large spokes move about as fast as small ones. For k 2 the
// spoke runs from about 40 to 180 units out in 2000 ms.
TParticle* createShowStageParticle(float x, float y, int angle, float k) {
    const int v = Rand(200, 255);
    const TRGB rgb = Rand(0, 1) == 1 ? CreateRGB(v, 0, v) : CreateRGB(0, v, v);
    const float sx = x + cosDeg(angle) * 20 * k + Rand(-3, 3);
    const float sy = y + sinDeg(angle) * 20 * k + Rand(-3, 3);
    const float ex = x + cosDeg(angle) * 90 * k + Rand(-3, 3);
    const float ey = y + sinDeg(angle) * 90 * k + Rand(-3, 3);
    const float cx = (sx + ex) / 2 + Rand(-3, 3);
    const float cy = (sy + ey) / 2 + Rand(-3, 3);
    return createParticle(0, sx, sy, ex, ey, cx, cy, rgb, 1, 0, 0.5f, 1, 0, 360 + Rand(0, 180),
                          Blend::Light, 0, static_cast<int>(1000 * k));
}

TParticle* createHintParticle1(float x, float y, TRGB rgb) {
    const int n = Rand(0, 1);
    const float sx = x + plat::Rnd(-5, 5), sy = y + plat::Rnd(-5, 5);
    const float ex = x + Rand(-15, 15), ey = y + Rand(-15, 15);
    return createParticle(n, sx, sy, ex, ey, x, y, rgb, 1, 0, 0.5f, 1, 0, 360, Blend::Light, 0,
                          500);
}

TParticle* createHintParticle(float x, float y) {
    return inPlace(Rand(0, 2), x, y, CreateRGB(0, 255, 255), 1, 0, 0.1f, 1, 0, 0, Blend::Light, 0,
                   500);
}

TParticle* createVulcanoSmoke1(float x, float y) {
    return smoke(x, y, 120, -20, 1);
}
TParticle* createVulcanoSmoke2(float x, float y) {
    return smoke(x, y, 150, -50, 1);
}
TParticle* createVulcanoSmoke3(float x, float y) {
    return smoke(x, y, 50, -30, 0.7f);
}

void createSnowParticle() {
    // Only the soft flake, small: the four-pointed sparkle, or either picture at half
    // size, makes a row of white stars over the peaks rather than falling snow.
    constexpr int kFlake = 1;
    constexpr float kFlakeScale = 0.25f;
    const float sx = Rand(332, 684);
    const float sy = 50 + Rand(0, 10);
    const float ex = sx - 30, ey = sy + Rand(50, 70);
    // With the control point midway, the flake falls in a straight line at even speed, 30 to the
    // left and 50 to 70 down.
    createParticle(kFlake, sx, sy, ex, ey, (sx + ex) / 2, (sy + ey) / 2, CreateRGB(255, 255, 255),
                   1, 0, kFlakeScale, kFlakeScale, 0, 360, Blend::Alpha, 0, 1000);
}

void createFog(float x, float y) {
    fog(x, y, CreateRGB(200, 200, 200));
}

void createMagicFog(float x, float y) {
    fog(x, y, Rand(0, 1) == 1 ? CreateRGB(0, 255, 255) : CreateRGB(255, 0, 255));
}

TParticle* createLavaParticle(float x, float y) {
    const int c = Rand(0, 2);
    const int v = Rand(150, 250);
    const int halfV = v / 2;
    // For v 200 the orange is 200, 100, 40.
    const TRGB rgb = c == 0   ? CreateRGB(v, v, 0)
                     : c == 1 ? CreateRGB(v, 0, 0)
                              : CreateRGB(v, halfV, v * 0.2f);  // orange
    const float sx = x + Rand(-1, 1), sy = y + Rand(-1, 1);
    const float ex = x + Rand(-1, 1), ey = y + Rand(-1, 1);
    const float cx = x + Rand(-1, 1), cy = y + Rand(-1, 1);
    return createParticle(4, sx, sy, ex, ey, cx, cy, rgb, 1, 0, 0.15f, 0.15f, 0, 360 + Rand(1, 180),
                          Blend::Light, 0, 500);
}

TParticle* createWaterParticle(float x, float y) {
    const int spin = Rand(90, 180);
    // The random wait spreads out sparkles that are created in the same frame.
    const int delay = Rand(1, 600);
    return inPlace(0, x, y, CreateRGB(255, 255, 255), 1, 0, 0.2f, 0, 0, spin, Blend::Light, delay,
                   1000);
}
