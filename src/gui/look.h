#pragma once
// The drawing habits every screen shares: the plain state a drawing starts from, and a
// text over its drop shadow.

#include <string>

#include "gui/records.h"

inline constexpr TRGB kWhite{255, 255, 255};
inline constexpr TRGB kBlack{0, 0, 0};

/// How the next drawings look, apart from the font.
struct TLook {
    float alpha = 1;
    float scale = 1;  ///< on both axes
    TRGB colour = kWhite;
};

/// Sets the look, with alpha blending and no rotation: what turns or blends otherwise sets
/// that itself and calls this again when it is done.
void setLook(const TLook& look = {});

/// A text centred on an x: its left edge lies half its width in the current font,
/// truncated, to the left of x.
struct TCentred {
    float x;
};
constexpr TCentred centredOn(float x) {
    return {x};
}

/// The text's shadow alone, for a text whose letters are drawn otherwise: black, moved by
/// the shadow's offset, at its share of the current alpha. Leaves the colour black and
/// the alpha as it found it.
void drawTextShadow(const std::string& text, float left, float top, const TShadow& shadow);
void drawTextShadow(const std::string& text, TCentred at, float top, const TShadow& shadow);
/// The text in `colour` at the current alpha and font, over its shadow. Leaves the colour
/// `colour`.
void drawShadowedText(const std::string& text, float left, float top, const TRGB& colour,
                      const TShadow& shadow);
void drawShadowedText(const std::string& text, TCentred at, float top, const TRGB& colour,
                      const TShadow& shadow);
