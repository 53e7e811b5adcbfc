/*
 * Passes colours and blended scales to the drawing layer and computes the blends between two
 * records.
 */
#include "gui/records.h"

#include "platform/gfx.h"
#include "platform/text.h"

void SetColorRgb(const TRGB& colour) {
    plat::SetColor(plat::Truncate(colour.r), plat::Truncate(colour.g), plat::Truncate(colour.b));
}

void SetScaleByPer(const TScale& from, const TScale& to, float per) {
    plat::SetScale(GetFloatStep(from.sx, to.sx, per), GetFloatStep(from.sy, to.sy, per));
}

TRGB GetRGBStep(const TRGB& from, const TRGB& to, float per) {
    return {GetFloatStep(from.r, to.r, per), GetFloatStep(from.g, to.g, per),
            GetFloatStep(from.b, to.b, per)};
}

TDim GetDimStep(const TDim& from, const TDim& to, float per) {
    // A quadratic curve whose control point lies behind the start, half the distance away.
    const auto along = [per](float a, float b) {
        // From 0 to 100 the control is -50; at per 0.25 the sum is 0 - 18.75 + 6.25 = -12.5, the
        // farthest point back.
        const float control = a + (a - b) / 2;
        const float rest = 1 - per;
        return rest * rest * a + 2 * rest * per * control + per * per * b;
    };
    // Size and integer centre come back as zero, whatever the inputs held.
    return CreateDim(along(from.x, to.x), along(from.y, to.y));
}
