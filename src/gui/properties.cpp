#include "gui/properties.h"

namespace {

/// Fills an unset field from the source; a value this set already has wins.
template <class T>
void fill(std::optional<T>& mine, const std::optional<T>& theirs) {
    if (!mine) mine = theirs;
}

template <class T>
void fill(std::shared_ptr<T>& mine, const std::shared_ptr<T>& theirs) {
    if (!mine) mine = theirs;
}

}  // namespace

void TProperties::copyFromProperties(const TProperties& source) {
    action = source.action;
    visible = source.visible;
    active = source.active;
    // Every set has its own box from its creation, so a class's position never arrives.
    fill(alpha, source.alpha);
    fill(shadow, source.shadow);
    fill(scale, source.scale);
    fill(img, source.img);
    fill(rgb, source.rgb);
    if (txt.empty()) txt = source.txt;
    fill(tAlpha, source.tAlpha);
    fill(tShadow, source.tShadow);
    fill(tScale, source.tScale);
    fill(tRgb, source.tRgb);
    fill(font, source.font);
    if (dimAlign == 0) dimAlign = source.dimAlign;
    url = source.url;
    fontUrl = source.fontUrl;
    stepP = source.stepP;
}

std::optional<TProperties> copyProperties(const TProperties* source) {
    if (!source) return std::nullopt;
    TProperties copy;
    copy.copyFromProperties(*source);
    return copy;
}

int GetActionByString(const std::string& word) {
    if (word == "OVER") return kOverSet;
    if (word == "CLICK") return kClickSet;
    if (word == "UNACTIVE") return kUnactiveSet;
    return kStandardSet;
}
