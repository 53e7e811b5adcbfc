/*
 * Resets the drawing state and draws text over a black shadow; the centred overloads only work out
 * a left edge and pass it to the plain ones.
 */
#include "gui/look.h"

#include "platform/gfx.h"

namespace {

float leftOf(const std::string& text, TCentred at) {
    // The width is halved as an integer: a width of 15 centred on 100 starts at 93.
    return at.x - static_cast<float>(plat::TextWidth(text) / 2);
}

}  // namespace

void setLook(const TLook& look) {
    SetColorRgb(look.colour);
    plat::SetAlpha(look.alpha);
    plat::SetScale(look.scale, look.scale);
    plat::SetRotation(0);
    plat::SetBlend(plat::Blend::Alpha);
}

void drawTextShadow(const std::string& text, float left, float top, const TShadow& shadow) {
    // Read first, because the letters drawn next need the full alpha: 0.5 with a share of 0.5
    // draws the shadow at 0.25.
    const float alpha = plat::GetAlpha();
    SetColorRgb(kBlack);
    plat::SetAlpha(alpha * shadow.a);
    plat::DrawText(text, left + shadow.x, top + shadow.y);
    plat::SetAlpha(alpha);
}

void drawTextShadow(const std::string& text, TCentred at, float top, const TShadow& shadow) {
    drawTextShadow(text, leftOf(text, at), top, shadow);
}

void drawShadowedText(const std::string& text, float left, float top, const TRGB& colour,
                      const TShadow& shadow) {
    drawTextShadow(text, left, top, shadow);
    // Has to follow the shadow, which leaves the colour black.
    SetColorRgb(colour);
    plat::DrawText(text, left, top);
}

void drawShadowedText(const std::string& text, TCentred at, float top, const TRGB& colour,
                      const TShadow& shadow) {
    drawShadowedText(text, leftOf(text, at), top, colour, shadow);
}
