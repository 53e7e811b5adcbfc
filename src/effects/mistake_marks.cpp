/*
 * Plays the mark of a wrong cell in two phases and turns its landing into a counted mistake.
 * CreateMistake() queues the mark; update() grows it in place, then carries it to the counter
 * while it sheds sparkles into the default particle list. Landing goes through destroy(), which
 * compares level serials before it counts, whereas dropping marks on a level change only ends
 * them.
 */
#include "effects/mistake_marks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "effects/curve.h"
#include "effects/particle_effects.h"
#include "frame/folders.h"
#include "frame/screen.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "platform/clock.h"
#include "platform/random.h"

TEffectList<TFlyingRock> flyingRocksList;
std::array<plat::ImagePtr, kSizeClasses> TFlyingRock::img;

namespace {

constexpr float kCounterX = 940;  // the mistake counter on the side panel
constexpr float kCounterY = 380;
// One corner is drawn as the control point, so the path bends toward it without reaching it. From
// x 400 to 940 with control 0, the curve is at 335 for k 0.5.
constexpr std::array<std::array<float, 2>, 4> kCorners = {
    {{0, 0}, {0, kScreenHeight}, {kScreenWidth, 0}, {kScreenWidth, kScreenHeight}}};

constexpr float kPopUpStep = 0.02f;   // per frame unit: about 50 frames
constexpr float kFlightStep = 0.01f;  // about 100 frames
constexpr float kFlightSpin = 5;      // degrees per frame unit
constexpr float kFadeFrom = 0.9f;     // the last tenth of the flight fades out
constexpr int kTrailSparkles = 10;
constexpr int kTrailEveryMs = 5;

/// sin(90 degrees x t): the ease of both phases.
float ease(float t) {
    return std::sin(t * std::numbers::pi_v<float> / 2);
}

}  // namespace

void setupFlyingRocks() {
    for (int k = 0; k < kSizeClasses; ++k) {
        TFlyingRock::img[k] = plat::LoadImage(bDir + "gfx/effects/x" + std::to_string(k) + ".png");
        if (TFlyingRock::img[k]) plat::MidHandleImage(TFlyingRock::img[k]);
    }
}

void CreateMistake(float x, float y, int size, const TLevel* level) {
    auto mark = std::make_shared<TFlyingRock>();
    mark->x1 = mark->x = x;
    mark->y1 = mark->y = y;
    mark->x2 = kCounterX;
    mark->y2 = kCounterY;
    mark->size = clampSizeClass(size);
    const auto& corner = kCorners[plat::Rand(0, 3)];
    mark->mx = corner[0];
    mark->my = corner[1];
    // The serial is kept instead of the pointer, so the landing does not have to touch a level
    // that may be gone by then.
    mark->levelSerial = level ? level->serial : 0;
    flyingRocksList.add(std::move(mark));
}

void TFlyingRock::update() {
    switch (state) {
        case Phase::PopUp:
            _update_Start();
            break;
        case Phase::Flight:
            _update_Fly();
            break;
    }
}

void TFlyingRock::_update_Start() {
    // The cap makes the last value exactly 1, which the phase change below tests for.
    per = std::min(per + kPopUpStep * delta, 1.0f);
    const float e = ease(per);
    s = e;
    a = e;
    rot = e * 360;
    if (per == 1) {
        state = Phase::Flight;
        // Both phases count in `per`, so the flight starts again from 0. Rotation goes on from the
        // full turn, and scale and alpha stay at full size and opacity.
        per = 0;
    }
}

void TFlyingRock::_update_Fly() {
    per = std::min(per + kFlightStep * delta, 1.0f);
    rot += kFlightSpin * delta;
    const float k = ease(per);  // fast from the cell, slow into the counter
    x = bezier(x1, mx, x2, k);
    y = bezier(y1, my, y2, k);
    // At per 0.95 this is 0.05 / 0.1, an alpha of 0.5; it reaches 0 on landing.
    if (per > kFadeFrom) a = (1 - per) / (1 - kFadeFrom);
    generate();
    if (per == 1) destroy();
}

void TFlyingRock::generate() {
    const int now = plat::Millisecs();
    // A frame makes at most one burst per mark, so the time of a long frame is not made up for.
    if (now <= timex) return;
    for (int i = 0; i < kTrailSparkles; ++i) {
        const int v = plat::Rand(200, 255);
        const bool white = plat::Rand(0, 3) == 0;
        createHintParticle1(x, y, white ? CreateRGB(v, v, v) : CreateRGB(v, 0, 0));
    }
    timex = now + kTrailEveryMs;
}

void TFlyingRock::destroy() {
    if (mainGame && mainGame->level && mainGame->level->serial == levelSerial) {
        mainGame->AddMistake();
    }
    end();
}

void TFlyingRock::draw() const {
    plat::SetScale(s, s);
    plat::SetAlpha(a);
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetColor(255, 255, 255);
    plat::SetRotation(rot);
    plat::DrawImage(img[size], x, y);
}

void _updateFlyingRocks() {
    flyingRocksList.walk([](TFlyingRock& mark) { mark.update(); });
}

void _drawFlyingRocks() {
    flyingRocksList.walk([](const TFlyingRock& mark) { mark.draw(); });
}

void dropMistakesOfOtherLevels(const TLevel* level) {
    const int serial = level ? level->serial : 0;
    flyingRocksList.removeIf(
        [&](const TFlyingRock& mark) { return mark.levelSerial != serial || serial == 0; });
}
