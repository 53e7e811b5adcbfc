// The flights between the hint buttons and the Picross board: flying hints from a used
// button to undecided cells, and earned pickups from an uncovered cell to a used button.
// Both swing along an S-shaped cubic curve, eased so that they slow into their target.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/particle_effects.h"
#include "effects/particles.h"
#include "frame/folders.h"
#include "frame/timing.h"
#include "game/hints.h"
#include "game/main_game.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "puzzle/level.h"
#include "puzzle/picross_cell.h"
#include "sound/global_snd.h"

TEffectList<TFlyingHint> flyingHints;
TEffectList<TFlyingAddHint> flyingAddHints;
plat::ImagePtr TFlyingAddHint::img;

namespace {

constexpr float kHintSpeed = 0.015f;  // progress per frame unit: about 67 frames
constexpr int kSparkleEveryMs = 5;
constexpr int kSparklesPerBurst = 10;
constexpr float kPickupSpin = 5;  // degrees per frame unit
constexpr float kPickupSpeedMin = 0.01f, kPickupSpeedMax = 0.02f;
constexpr float kPickupFadeFrom = 0.8f;  // the glow fades over the last fifth
constexpr int kPickupParticlesEveryMs = 10;
constexpr int kPickupParticles = 10;
constexpr int kPickupParticleLifeMs = 700;
// The control points stand this far beside the straight line.
constexpr int kSwingMin = 100, kSwingMax = 150;

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

float sinDeg(float degrees) {
    return std::sin(degrees / kDegrees);
}
float cosDeg(float degrees) {
    return std::cos(degrees / kDegrees);
}

/// A random sparkle tint: a flying hint's is cyan one time in four and magenta otherwise, a
/// pickup's white one time in four and green otherwise; each lit channel 200 to 255.
TRGB sparkleTint(bool cyanFirst) {
    const float v = static_cast<float>(plat::Rand(200, 255));
    const bool rare = plat::Rand(1, 4) == 1;
    if (cyanFirst) return rare ? TRGB{0, v, v} : TRGB{v, 0, v};  // cyan, else magenta
    return rare ? TRGB{v, v, v} : TRGB{0, v, 0};                 // white, else green
}

}  // namespace

// ---- The curve ----------------------------------------------------------------------------

void TSwingFlight::aim(float fromX, float fromY, float toX, float toY) {
    x1 = fromX;
    y1 = fromY;
    x2 = toX;
    y2 = toY;
    x = x1;
    y = y1;
    const float dx = x2 - x1, dy = y2 - y1;
    const float theta = std::atan2(dy, dx) * kDegrees;
    const bool leftFirst = plat::Rand(0, 1) == 0;
    const float t1 = leftFirst ? theta - 90 : theta + 90;
    const float t2 = leftFirst ? theta + 90 : theta - 90;
    const float r1 = static_cast<float>(plat::Rand(kSwingMin, kSwingMax));
    const float r2 = static_cast<float>(plat::Rand(kSwingMin, kSwingMax));
    const float kx1 = plat::Rnd(0, 0.5f), ky1 = plat::Rnd(0, 0.5f);
    const float kx2 = plat::Rnd(0.5f, 1), ky2 = plat::Rnd(0.5f, 1);
    mx1 = x1 + dx * kx1 + cosDeg(t1) * r1;
    my1 = y1 + dy * ky1 + sinDeg(t1) * r1;
    mx2 = x1 + dx * kx2 + cosDeg(t2) * r2;
    my2 = y1 + dy * ky2 + sinDeg(t2) * r2;
}

void TSwingFlight::moveTo(float eased) {
    pp = eased;
    const float u = 1 - pp;
    x = x1 * u * u * u + 3 * mx1 * u * u * pp + 3 * mx2 * u * pp * pp + x2 * pp * pp * pp;
    y = y1 * u * u * u + 3 * my1 * u * u * pp + 3 * my2 * u * pp * pp + y2 * pp * pp * pp;
}

// ---- Flying hints -------------------------------------------------------------------------

void THint::CreateFlyingHint(TLevel& level) const {
    // Undecided cells (pending or locked ones too) that no other hint is heading for.
    std::vector<std::shared_ptr<TATile>> targets;
    const auto headedFor = flyingHints.items();
    for (auto& row : level.atiles) {
        for (auto& cell : row) {
            if (cell->odkryte) continue;
            const bool taken = std::any_of(headedFor.begin(), headedFor.end(),
                                           [&](const auto& h) { return h->docelowyTile == cell; });
            if (!taken) targets.push_back(cell);
        }
    }
    if (targets.empty()) return;
    auto hint = std::make_shared<TFlyingHint>();
    hint->docelowyTile = targets[plat::Rand(0, static_cast<int>(targets.size()) - 1)];
    hint->aim(x, y, static_cast<float>(hint->docelowyTile->x),
              static_cast<float>(hint->docelowyTile->y));
    flyingHints.add(std::move(hint));
}

void THint::Fly(TLevel& level) const {
    // The first is in the list before the second chooses: they go to different cells.
    CreateFlyingHint(level);
    CreateFlyingHint(level);
}

void TFlyingHint::update() {
    per = std::min(per + kHintSpeed * delta, 1.0f);
    moveTo(sinDeg(90 * per));
    if (bylo && per == 1) {
        // Lands: the cell is decided the right way, and earns no pickup.
        docelowyTile->Resolve();
        end();
        return;
    }
    if (per == 1) bylo = true;
}

void TFlyingHint::draw() {
    const int now = plat::Millisecs();
    if (now <= timex) return;
    for (int i = 0; i < kSparklesPerBurst; ++i) createHintParticle1(x, y, sparkleTint(true));
    timex = now + kSparkleEveryMs;
}

void _updateFlyingHints() {
    flyingHints.walk([](TFlyingHint& hint) { hint.update(); });
}

void _drawFlyingHints() {
    flyingHints.walk([](TFlyingHint& hint) { hint.draw(); });
}

// ---- Earned pickups -----------------------------------------------------------------------

namespace {

void sendPickup(float x, float y) {
    if (!mainGame || !mainGame->level) return;
    TLevel& level = *mainGame->level;
    std::vector<const THint*> inFlight;
    for (const auto& pickup : flyingAddHints.items()) inFlight.push_back(pickup->myHint.get());
    const THint* target = level.getUnloadedHint(inFlight);
    if (!target) return;  // no used button can take another quarter
    const auto button = std::find_if(level.hints.begin(), level.hints.end(),
                                     [&](const auto& h) { return h.get() == target; });
    if (button == level.hints.end()) return;
    auto pickup = std::make_shared<TFlyingAddHint>();
    pickup->myHint = *button;
    pickup->aim(x, y, target->x, target->y);
    pickup->speed = plat::Rnd(kPickupSpeedMin, kPickupSpeedMax);
    flyingAddHints.add(std::move(pickup));
}

}  // namespace

void setupFlyingAddHints() {
    TFlyingAddHint::img = plat::LoadImage(bDir + "gfx/effects/hint.png");
    plat::MidHandleImage(TFlyingAddHint::img);
    createNewAddHint = sendPickup;
}

void TFlyingAddHint::update() {
    per = std::min(per + speed * delta, 1.0f);
    rot += kPickupSpin * delta;
    moveTo(sinDeg(90 * per));
    const int now = plat::Millisecs();
    if (now > partTime) {
        partTime = now + kPickupParticlesEveryMs;
        GenerateParticles();
    }
    if (per >= kPickupFadeFrom) a = (1 - per) / (1 - kPickupFadeFrom);
    if (per == 1) {
        // The quarter goes to the used button nearest to full now, which need not be the
        // one it flew to.
        end();
        if (mainGame) mainGame->AddHintPower();
        if (globalSnd) globalSnd->playMySound("hint-load");
    }
}

void TFlyingAddHint::draw() const {
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::Blend::Light);
    plat::SetRotation(rot);
    plat::SetScale(s, s);
    plat::SetAlpha(a);
    plat::DrawImage(img, x, y);
}

void TFlyingAddHint::GenerateParticles() const {
    for (int i = 0; i < kPickupParticles; ++i) {
        const float px = x + plat::Rnd(-4, 4), py = y + plat::Rnd(-4, 4);
        const float angle = static_cast<float>(plat::Rand(0, 380));
        const float distance = static_cast<float>(plat::Rand(2, 5));
        const float ex = px + cosDeg(angle) * distance, ey = py + sinDeg(angle) * distance;
        const TRGB tint = sparkleTint(false);
        createParticle(plat::Rand(0, 1), px, py, ex, ey, px, py, tint, 1, 0, 0.5f, 1, 0, 360,
                       plat::Blend::Light, 0, kPickupParticleLifeMs);
    }
}

void _updateFlyingAddHint() {
    flyingAddHints.walk([](TFlyingAddHint& pickup) { pickup.update(); });
}

void _drawFlyingAddHint() {
    flyingAddHints.walk([](const TFlyingAddHint& pickup) { pickup.draw(); });
}
