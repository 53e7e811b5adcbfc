// How a Fill cell looks: its cover, its paint or fixed X, its clue digit with the show-me
// pulse, its X marks and the highlight of a wrongly painted cell.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/particles.h"
#include "frame/program.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/text.h"
#include "profile/options.h"
#include "puzzle/fill_cell.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"

namespace {

constexpr int kDeveloperViewKey = 'D';  // with cheats on: shows every cell's solution
constexpr float kOtherPaintAlpha = 0.5f;
constexpr float kHighlightAlpha = 0.5f;
// The show-me pulse sends particles outward from a ring around the clue.
constexpr float kPulseRingFrom = 0.7f;
constexpr float kPulseRingTo = 1.3f;
constexpr float kPulseSpin = 5;  // degrees per frame unit
constexpr int kPulseParticleEveryMs = 50;
constexpr int kPulseParticleImage = 2;
constexpr int kPulseParticleLife = 750;
constexpr int kRefusalLightLayers = 2;

int truncated(float v) {
    return plat::Truncate(v);
}

float cosDeg(float degrees) {
    return std::cos(degrees * std::numbers::pi_v<float> / 180);
}
float sinDeg(float degrees) {
    return std::sin(degrees * std::numbers::pi_v<float> / 180);
}

int paintStyle() {
    return options ? options->pickedColorType : 0;
}

/// The clue digit is drawn for a shown count of 0 to 9 in a clue colour.
bool digitShown(const TTile& cell) {
    return cell.showCount != 0 && cell.number && cell.count >= 0 && cell.count <= 9;
}

}  // namespace

bool TTile::paintIsActive() const {
    if (!mainGame) return true;
    if (putColor == mainGame->pickedColor) return true;
    return isXMarker(mainGame->pickedColor) && putColor == mainGame->lastColor;
}

void TTile::Draw(const TColor* active) {
    if (inFlight()) return;
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(eAlpha);
    const float scale = _level ? _level->scale : 1;
    plat::SetScale(scale, scale);
    DrawHImage(empty[size], truncated(x), truncated(y));

    plat::SetAlpha(1);
    if (cheatsOn && plat::KeyDown(kDeveloperViewKey) && color) color->draw(x, y, size, 0);
    plat::SetAlpha(isXMarker(color) ? alpha : 1);

    if (isZero) {
        plat::SetAlpha(alpha);
        DrawHImage(TColor::xImg[size], truncated(x), truncated(y));
    } else if (putColor) {
        // While the level is played, paint of the colours not in use is faded.
        const bool playing =
            !mainGame || mainGame->state == PlayState::Begin || mainGame->state == PlayState::Play;
        if (!paintIsActive() && playing) plat::SetAlpha(alpha * kOtherPaintAlpha);
        putColor->draw(x, y, size, paintStyle());
    }

    if (digitShown(*this)) {
        number->drawNumber(x, y, count, size, this, active, alpha);
        DrawShow(active);
        DrawRefusal();
        if (specXDraw(active)) plat::SetAlpha(eAlpha);
    }
}

void TTile::DrawShow(const TColor* active) {
    if (showMeAlpha == 0 || !digitShown(*this)) return;
    plat::SetBlend(plat::Blend::Light);
    number->drawNumber(x, y, count, size, this, active,
                       alpha * std::fabs(sinDeg(360 * showMeAlpha)));
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetAlpha(alpha);

    timePartRot = truncated(timePartRot + kPulseSpin * delta);
    const int now = plat::Millisecs();
    if (now <= showTimePart) return;
    showTimePart = now + kPulseParticleEveryMs;
    const float d = GetMySizeWH();
    const float co = cosDeg(timePartRot), si = sinDeg(timePartRot);
    const int j1 = plat::Rand(-5, 5), j2 = plat::Rand(-5, 5);
    const int j3 = plat::Rand(-5, 5), j4 = plat::Rand(-5, 5);
    const int turns = plat::Rand(-4, 4);
    const float sx = x + co * d * kPulseRingFrom + j1, sy = y + si * d * kPulseRingFrom + j2;
    const float ex = x + co * d * kPulseRingTo + j3, ey = y + si * d * kPulseRingTo + j4;
    createParticle(kPulseParticleImage, sx, sy, ex, ey, sx, sy,
                   CreateRGB(number->rr, number->gg, number->bb), 1, 0, 0.3f, 2, 0,
                   360 + 90 * turns, plat::Blend::Alpha, 0, kPulseParticleLife);
}

void TTile::DrawRefusal() const {
    const float blink = refusalBlink();
    if (blink == 0) return;
    // The digit at its own colour's full strength, brightened twice over, so that a faint
    // digit of a colour not in use flashes out.
    number->drawNumber(x, y, count, size, this, number, alpha * blink);
    plat::SetBlend(plat::Blend::Light);
    for (int i = 0; i < kRefusalLightLayers; ++i) {
        number->drawNumber(x, y, count, size, this, number, alpha * blink);
    }
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetAlpha(alpha);
}

void TTile::DrawX(const TColor* active) const {
    if (inFlight()) return;
    plat::SetAlpha(alpha);
    const float scale = _level ? _level->scale : 1;
    plat::SetScale(scale, scale);
    if (active && std::find(xList.begin(), xList.end(), active) != xList.end()) {
        plat::SetAlpha(eAlpha);
        DrawHImage(TColor::xImg[size], truncated(x), truncated(y));
    }
}

void TTile::drawLightUp(float a) const {
    if (!putColor) return;
    if (putColor->id == kDarkHighlightId) {
        plat::SetColor(0, 0, 0);  // with the blending the caller set
    } else {
        plat::SetBlend(plat::Blend::Light);
        plat::SetColor(255, 255, 255);
    }
    plat::SetAlpha(kHighlightAlpha * a);
    const int w = GetMySizeWH(), h = GetMySizeWH();
    const int halfW = w / 2, halfH = h / 2;
    plat::DrawRect(x - halfW, y - halfH, w, h);
    plat::SetAlpha(1);
    plat::SetBlend(plat::Blend::Alpha);
}

void TTile::drawAsFlying(float fx, float fy) const {
    DrawHImage(empty[size], fx, fy);
    if (isZero) {
        DrawHImage(TColor::xImg[size], fx, fy);
    } else if (putColor) {
        if (!paintIsActive()) plat::SetAlpha(alpha * kOtherPaintAlpha);
        putColor->draw(fx, fy, size, paintStyle());
    }
    if (digitShown(*this)) number->drawNumber(fx, fy, count, size, this, nullptr, alpha);
}

bool TTile::specXDraw(const TColor* active) const {
    return number != active;
}
