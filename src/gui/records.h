#pragma once
// Small value records of the GUI layer and of every screen: boxes, colours, opacities,
// scale pairs and shadows, with the blend steps that widgets use between two looks.
// They are plain values: a copy is a separate record, so changing one never reaches
// another holder.

/// A box or a point in virtual-screen units. `cx`, `cy` are the integer centre, which
/// only the widget layout writes (x + w/2 and y + h/2, truncated).
struct TDim {
    float x = 0, y = 0, w = 0, h = 0;
    int cx = 0, cy = 0;
};

/// A colour, channels 0-255 as floats, not clamped.
struct TRGB {
    float r = 0, g = 0, b = 0;
};

/// An opacity, 0 transparent to 1 opaque.
struct TAlpha {
    float a = 0;
};

/// Scale factors, 1 being natural size.
struct TScale {
    float sx = 0, sy = 0;
};

/// A drop shadow: its offset from the text and its share of the text's alpha. Property sets
/// carry one, though no layout key fills it; the screens draw theirs with gui/look.h.
struct TShadow {
    float x = 0, y = 0, a = 0;
};

inline TDim CreateDim(float x, float y) {
    return {x, y, 0, 0, 0, 0};
}
inline TDim CreateFullDim(float x, float y, float w, float h) {
    return {x, y, w, h, 0, 0};
}
inline TRGB CreateRGB(float r, float g, float b) {
    return {r, g, b};
}
inline TAlpha CreateAlpha(float a) {
    return {a};
}
inline TScale CreateScale(float sx, float sy) {
    return {sx, sy};
}

/// Makes the colour the drawing colour, each channel truncated toward zero.
void SetColorRgb(const TRGB& colour);
/// Sets the drawing scale to from + (to - from) * per on each axis.
void SetScaleByPer(const TScale& from, const TScale& to, float per);

// Linear blends from `from` (per 0) to `to` (per 1); no clamping, so a progress outside
// 0-1 extrapolates. Callers ease the progress first.
inline float GetFloatStep(float a, float b, float per) {
    return a + (b - a) * per;
}
TRGB GetRGBStep(const TRGB& from, const TRGB& to, float per);
/// The point (x, y only) at `per` on a curve from `from` to `to` that first backs away
/// from `to` by up to an eighth of the distance, then arrives.
TDim GetDimStep(const TDim& from, const TDim& to, float per);
