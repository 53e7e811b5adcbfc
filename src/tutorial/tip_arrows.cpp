// The arrows that a tip points with.

#include <cmath>
#include <numbers>

#include "frame/screen.h"
#include "frame/timing.h"
#include "tutorial/tutorial_tip.h"

namespace {

constexpr float kStep = 0.05f;     // fade and each half of the swing: 20 frames
constexpr float kSwingReach = 25;  // units along the arrow's own axis, toward its point
/// The scale at rest and fully forward: the arrow stretches as it swings.
constexpr float kRestScaleX = 0.9f, kRestScaleY = 0.7f;

float sinDeg(float degrees) {
    return std::sin(degrees * std::numbers::pi_v<float> / 180);
}
float cosDeg(float degrees) {
    return std::cos(degrees * std::numbers::pi_v<float> / 180);
}

}  // namespace

std::array<plat::ImagePtr, 2> TArrow::img;

void TArrow::update() {
    a = approach(a, dA, kStep * delta);
    p = approach(p, dP, kStep * delta);
    if (p == dP) dP = dP == 0 ? 1 : 0;
}

void TArrow::draw() const {
    const float s = sinDeg(90 * p);
    plat::SetColor(255, 255, 255);
    plat::SetScale(kRestScaleX + (1 - kRestScaleX) * s, kRestScaleY + (1 - kRestScaleY) * s);
    plat::SetAlpha(sinDeg(90 * a));
    plat::SetRotation(rot);
    plat::SetBlend(plat::Blend::Alpha);
    // Positive angles turn clockwise, so the image's downward axis points along rot + 90.
    plat::DrawImage(img[n], x + kSwingReach * s * cosDeg(rot + 90),
                    y + kSwingReach * s * sinDeg(rot + 90));
}

void TTutorialTip::createArrow(const TTipCommand& words) {
    TArrow arrow;
    arrow.x = static_cast<float>(tipNumber(words, 1));
    arrow.y = static_cast<float>(tipNumber(words, 2));
    arrow.rot = static_cast<float>(tipNumber(words, 3));
    arrows.push_back(arrow);
}

void TTutorialTip::_updateArrows() {
    for (TArrow& arrow : arrows) arrow.update();
}
