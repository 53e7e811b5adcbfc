/*
 * Sizes, places, updates and draws one widget from a standard set of properties and further sets
 * tied to actions. InitDim has to run before InitObject or PinMeTo, since placing needs the size.
 * In update() the pointer picks the target set docProps and per moves toward dPer; draw() then
 * uses actProps, docProps and the eased stepPer to show one set alone, cross-fade two, or morph
 * one toward the other. A scale, colour, alpha or font that a set lacks comes from the standard
 * set, so standardProps and actProps must not be null when a visible widget is drawn.
 */
#include "gui/gui_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame/mouse.h"
#include "frame/screen.h"
#include "frame/timing.h"
#include "platform/gfx.h"
#include "platform/text.h"

namespace {

/// The set's own record, else the standard set's, else null.
template <class T>
const T* ownOrStandard(const std::optional<T>& own, const std::optional<T>& standard) {
    // The result points straight into the set's record, so it holds only as long as that set does.
    if (own) return &*own;
    if (standard) return &*standard;
    return nullptr;
}

/// The record that a blended step uses when the two sets do not both have one: the
/// current set's, else the target's, else the standard set's (or null).
template <class T>
const T* oneOf(const std::optional<T>& current, const std::optional<T>& target,
               const std::optional<T>& standard) {
    if (current) return &*current;
    return ownOrStandard(target, standard);
}

TDim offsetOrZero(const std::optional<TDim>& offset) {
    return offset.value_or(TDim{});
}

}  // namespace

// ---- State ---------------------------------------------------------------------------

void TGuiObject::setState(int visibleNow, int activeNow) {
    // Only the flags change here: the look follows in the next update(), and a draw before it
    // still uses the old sets.
    visible = visibleNow;
    active = activeNow;
}

void TGuiObject::SetMyAlpha(float value) {
    // This overwrites the alpha stored in the set itself, so the value stays there after actProps
    // moves to another set.
    if (actProps && actProps->alpha) actProps->alpha->a = value;
}

TProperties* TGuiObject::GetPropertiesByAction(int action) {
    for (auto& set : properties) {
        // The address of the element is handed out and kept in docProps and actProps across
        // frames, which is why properties must not be resized.
        if (set.action == action) return &set;
    }
    return nullptr;
}

// ---- Layout --------------------------------------------------------------------------

void TGuiObject::InitDim() {
    // A width already known ends the call, so a repeated InitDim does not shift a half-cut text a
    // second time.
    if (dim.w != 0) return;
    if (standard().img) {
        _InitDimByImg();
    } else if (!standard().txt.empty()) {
        _InitDimByTxt();
    }
}

void TGuiObject::_InitDimByImg() {
    dim.w = ImgWidth(standard().img);
    dim.h = ImgHeight(standard().img);
}

// Measures the text of the standard set; the font selected here stays selected afterwards.
void TGuiObject::_InitDimByTxt() {
    TProperties& set = *standardProps;
    // Without a font of its own the text is measured in whatever font is current.
    if (set.font) plat::SetImageFont(set.font);
    const float w = static_cast<float>(plat::TextWidth(set.txt));
    const float h = static_cast<float>(plat::TextHeight(set.txt));
    dim.w = w;
    dim.h = h;
    // For example, a 100 x 20 text declared at (400, 300) gets the declared place (350, 290);
    // without offsets InitObject then finds the centre (400, 300) again.
    if (set.cutHalf != 0) {
        // Moving the declared position too makes it the centre of the text for good.
        dim.x -= w / 2;
        dim.y -= h / 2;
        // InitObject computes dim.x and dim.y anew from this declared place, so a shift of dim
        // alone would be lost.
        set.dim.x -= w / 2;
        set.dim.y -= h / 2;
    }
}

void TGuiObject::InitObject() {
    _InitPosition();
    // The centre is cut to whole units: x 10 and width 25 give 22.5, stored as 22. Images and
    // texts are drawn from this centre, so it must be set again whenever the box changes.
    dim.cx = plat::Truncate(dim.x + dim.w / 2);
    dim.cy = plat::Truncate(dim.y + dim.h / 2);
}

// Both ways of placing assign x and y from scratch instead of adding to them, so PinMeTo can place
// a widget again without piling up offsets.
void TGuiObject::_InitPosition() {
    if (standard().dimAlign != 0) {
        _InitPosByAlign();
        return;
    }
    const TDim offset = offsetOrZero(standard().addDim);
    dim.x = standard().dim.x + offset.x;
    dim.y = standard().dim.y + offset.y;
    // With position 100 and offset 5, pinned to a parent declared at 200 with offset 10, x becomes
    // 315.
    if (pinTo) {
        // The parent's declared place, not its computed box: its own alignment and pin
        // do not carry over.
        const TProperties& parent = pinTo->standard();
        const TDim parentOffset = offsetOrZero(parent.addDim);
        dim.x += parent.dim.x + parentOffset.x;
        dim.y += parent.dim.y + parentOffset.y;
    }
}

// Unlike the unaligned case this reads the parent's computed box, so the parent must be sized and
// placed first. The declared position of the widget itself plays no part; only its ADDDIM shifts
// the result.
void TGuiObject::_InitPosByAlign() {
    enum Align { kLeft = 1, kUp = 2, kDown = 3, kRight = 4 };
    const TDim offset = offsetOrZero(standard().addDim);
    const float w = dim.w, h = dim.h;

    // The area aligned to: the parent's box, or the virtual screen (whose halves are
    // whole units).
    float left = 0, top = 0, width = kScreenWidth, height = kScreenHeight;
    float halfWidth = kScreenCentreX, halfHeight = kScreenCentreY;
    if (pinTo) {
        left = pinTo->dim.x;
        top = pinTo->dim.y;
        width = pinTo->dim.w;
        height = pinTo->dim.h;
        halfWidth = width / 2;
        halfHeight = height / 2;
    }

    switch (standard().dimAlign) {
        case kLeft:
            dim.x = left + offset.x;
            dim.y = top + halfHeight - h / 2 + offset.y;
            break;
        case kUp:
            dim.x = left + halfWidth - w / 2 + offset.x;
            dim.y = top + offset.y;
            break;
        case kDown:
            dim.x = left + halfWidth - w / 2 + offset.x;
            dim.y = top + height - h + offset.y;
            break;
        // In a parent box at x 100 and 300 wide, a widget 50 wide lands at x 350, so the right
        // edges meet at 400.
        case kRight:
            dim.x = left + width - w + offset.x;
            dim.y = top + halfHeight - h / 2 + offset.y;
            break;
        // An unknown alignment leaves x and y as they were, without the offset.
        default:
            break;
    }
}

// Both links are raw pointers, so neither widget keeps the other alive. Placing happens once,
// here: a parent that moves later does not take its pinned widgets along until their InitObject
// runs again.
void TGuiObject::PinMeTo(TGuiObject* parent) {
    if (!parent) return;
    pinTo = parent;
    parent->objects.push_back(this);
    InitObject();
}

TDim TGuiObject::CountOverDim() const {
    const TScale scale = standard().scale.value_or(CreateScale(1, 1));
    // Only the horizontal scale is tested, so a set with sx 1 gets the plain box whatever its sy.
    // At 0.5 a box at (100, 100) of 200 x 80 becomes (150, 120) of 100 x 40, with the same centre
    // (200, 140).
    if (scale.sx == 1) return dim;
    // Moved by half the scaled size rather than centred: right at 0.5 only, and kept so
    // because layouts are placed against it.
    return CreateFullDim(dim.x + dim.w * scale.sx * 0.5f, dim.y + dim.h * scale.sy * 0.5f,
                         dim.w * scale.sx, dim.h * scale.sy);
}

// ---- Pointer and transition ---------------------------------------------------------

void TGuiObject::update() {
    // The pointer test goes first because it chooses the target and dPer that the progress step
    // then works with.
    _updateOver();
    _updatePer();
}

void TGuiObject::_updateOver() {
    const int heldBefore = holded;
    // The flags describe one update only, so they are cleared before each test; the old hold is
    // saved above because the click is found by comparing the two.
    clicked = over = holded = 0;

    if (!active) {
        if (visible) {
            // Without an UNACTIVE set the widget keeps its standard look. When hidden as well,
            // both pointers stay as they were.
            docProps = GetPropertiesByAction(kUnactiveSet);
            actProps = docProps ? docProps : standardProps.get();
        }
        // holded is already 0 at this point, so a hold cut off by disabling is not reported as a
        // click once the widget is enabled again.
        return;  // a disabled widget never clicks
    }

    if (mouse->inDim(CountOverDim())) {
        over = 1;
        // Has to be read before docProps is replaced below, or the change of action could not be
        // noticed.
        if (docProps) lastAction = docProps->action;
        // The press need not have begun on the widget: leftHolded alone is enough.
        if (mouse->leftHolded || mouse->leftPressed) {
            docProps = GetPropertiesByAction(kClickSet);
            holded = 1;
        } else {
            docProps = GetPropertiesByAction(kOverSet);
        }
        // Going from the over set to the click set restarts the fade at 0; staying on the same set
        // lets it run on. A missing set leaves docProps null, and the widget is drawn from
        // actProps alone.
        if (docProps && docProps->action != lastAction) per = 0;
        dPer = 1;
    } else {
        // The target stays, so that its look fades out.
        dPer = 0;
        actProps = standardProps.get();
    }

    // The click is the change of holded from 1 to 0, which covers both a release and a pointer
    // that has left.
    if (heldBefore && !holded) clicked = 1;
}

void TGuiObject::_updatePer() {
    // `delta` is not bounded: after a long frame the progress lands on its target at once.
    const float step = stepDelta * delta;
    // The clamp makes per land exactly on dPer, which the comparison with 0 below relies on. With
    // a step of 0.25 it runs 0.25, 0.5, 0.75, 1.
    if (per < dPer) per = std::min(per + step, dPer);
    if (per > dPer) per = std::max(per - step, dPer);
    // The sine starts fast and slows toward the end: per 0.5 already gives about 0.71, while 0 and
    // 1 stay 0 and 1.
    stepPer = std::sin(per * std::numbers::pi_v<float> / 2);
    // The target is dropped only after the fade-out has finished; dropping it when the pointer
    // leaves would make the look jump.
    if (dPer == 0 && per == 0) docProps = nullptr;
}

// ---- Drawing ------------------------------------------------------------------------

void TGuiObject::draw() {
    if (!visible) return;
    // Earlier drawing may have left any rotation or blend behind, so both are set afresh.
    plat::SetRotation(0);
    plat::SetBlend(plat::Blend::Alpha);
    _drawImage();
    // Clears the tint of the image, which would otherwise colour a text that has no colour record.
    plat::SetColor(255, 255, 255);
    _drawText();
}

void TGuiObject::_drawImage() {
    // Three cases: no target draws the current set alone, a target with an image is faded in over
    // it, and a target without one only changes how the current image looks.
    const TProperties& current = *actProps;
    if (!docProps) {
        _drawOnlyProps(current);
    } else if (docProps->img) {
        _drawNormalImages(current, *docProps);
    } else if (current.img) {
        _drawImageStep(current, *docProps);
    }
}

void TGuiObject::_drawOnlyProps(const TProperties& set) {
    _drawObjectScale(set);
    _drawObjectAlpha(set, 1);
    _drawObjectRGB(set);
    // Only the set's own image: a set without GFX hides the standard one.
    if (set.img) DrawImg(set.img, static_cast<float>(dim.cx), static_cast<float>(dim.cy));
}

void TGuiObject::_drawNormalImages(const TProperties& current, const TProperties& target) {
    // The target image is laid over the whole current one and fades in. Each set's ADDDIM
    // shifts its image, the standard set's once more on top of its place in the box.
    plat::SetBlend(plat::Blend::Alpha);
    _drawObjectScale(current);
    // Full opacity, not 1 - stepPer: an opaque current image then keeps the background from
    // showing through halfway.
    _drawObjectAlpha(current, 1);
    _drawObjectRGB(current);
    if (current.img) {
        const TDim offset = offsetOrZero(current.addDim);
        DrawImg(current.img, dim.cx + offset.x, dim.cy + offset.y);
    }
    _drawObjectScale(target);
    _drawObjectAlpha(target, stepPer);
    _drawObjectRGB(target);
    const TDim offset = offsetOrZero(target.addDim);
    DrawImg(target.img, dim.cx + offset.x, dim.cy + offset.y);
}

void TGuiObject::_drawImageStep(const TProperties& current, const TProperties& target) {
    // The current image morphs toward the target's scale, colour and alpha.
    _drawProperScale(current, target);
    _drawProperRGB(current, target);
    _drawProperAlpha(current, target);
    // Only the current set's offset counts here; a morph does not move the image toward the
    // target's ADDDIM.
    const TDim offset = offsetOrZero(current.addDim);
    DrawImg(current.img, dim.cx + offset.x, dim.cy + offset.y);
}

// When neither set has a scale nothing is set, and the scale in force stays.
void TGuiObject::_drawObjectScale(const TProperties& set) {
    if (const TScale* scale = ownOrStandard(set.scale, standard().scale)) {
        plat::SetScale(scale->sx * scaleX, scale->sy * scaleY);
    }
}

void TGuiObject::_drawObjectAlpha(const TProperties& set, float factor) {
    // A missing alpha counts as 1 and is still set, so no earlier opacity leaks in. For example,
    // 0.8 in the set, 0.5 for the screen and a factor of 0.5 give 0.2.
    const TAlpha* own = ownOrStandard(set.alpha, standard().alpha);
    plat::SetAlpha((own ? own->a : 1) * alpha * factor);
}

void TGuiObject::_drawObjectRGB(const TProperties& set) {
    if (const TRGB* colour = ownOrStandard(set.rgb, standard().rgb)) SetColorRgb(*colour);
}

void TGuiObject::_drawProperScale(const TProperties& current, const TProperties& target) {
    // Easing needs a value at both ends. When just one set has a scale, it applies in full from
    // the first frame, whatever stepPer is.
    if (current.scale && target.scale) {
        SetScaleByPer(*current.scale, *target.scale, stepPer);
    } else if (const TScale* scale = oneOf(current.scale, target.scale, standard().scale)) {
        plat::SetScale(scale->sx * scaleX, scale->sy * scaleY);
    }
}

void TGuiObject::_drawProperRGB(const TProperties& current, const TProperties& target) {
    if (current.rgb && target.rgb) {
        SetColorRgb(GetRGBStep(*current.rgb, *target.rgb, stepPer));
    } else if (const TRGB* colour = oneOf(current.rgb, target.rgb, standard().rgb)) {
        SetColorRgb(*colour);
    }
}

void TGuiObject::_drawProperAlpha(const TProperties& current, const TProperties& target) {
    if (current.alpha && target.alpha) {
        plat::SetAlpha(GetFloatStep(current.alpha->a, target.alpha->a, stepPer) * alpha);
    } else {
        const TAlpha* own = oneOf(current.alpha, target.alpha, standard().alpha);
        plat::SetAlpha((own ? own->a : 1) * alpha);
    }
}

void TGuiObject::_drawText() {
    const TProperties& current = *actProps;
    if (!docProps) {
        _drawTextProps(current);
    } else if (!docProps->txt.empty() || docProps->font) {
        _drawNormalTexts(current, *docProps);
    } else if (!current.txt.empty()) {
        _drawTextStep(current, *docProps);
    }
}

void TGuiObject::_drawTextProps(const TProperties& set) {
    // Only the set's own text: a set without TXT hides the standard one.
    if (set.txt.empty()) return;
    _drawTextScale(set);
    _drawTextAlpha(set, 1);
    _drawTextRGB(set);
    // Must come before _drawMyText, which centres the text by its size in the current font.
    _drawTextFont(set);
    const TDim offset = offsetOrZero(set.addTextDim);
    _drawMyText(set.txt, dim.cx + offset.x, dim.cy + offset.y);
}

void TGuiObject::_drawNormalTexts(const TProperties& current, const TProperties& target) {
    // A cross-fade. A target that gives only a FONT fades the current text into that font.
    plat::SetBlend(plat::Blend::Alpha);
    const TDim currentOffset = offsetOrZero(current.addTextDim);
    if (!current.txt.empty()) {
        _drawTextScale(current);
        // Here the old text does fade out, unlike the image: at stepPer 0.7 it has a factor of 0.3
        // and the new one 0.7, so the two are not both readable at the end.
        _drawTextAlpha(current, 1 - stepPer);
        _drawTextRGB(current);
        _drawTextFont(current);
        _drawMyText(current.txt, dim.cx + currentOffset.x, dim.cy + currentOffset.y);
    }
    if (target.txt.empty() && current.txt.empty()) return;
    _drawTextScale(target);
    _drawTextAlpha(target, stepPer);
    _drawTextRGB(target);
    _drawTextFont(target);
    if (!target.txt.empty()) {
        const TDim offset = offsetOrZero(target.addTextDim);
        _drawMyText(target.txt, dim.cx + offset.x, dim.cy + offset.y);
    } else {
        // The borrowed text keeps the current set's offset, so both copies share one centre.
        _drawMyText(current.txt, dim.cx + currentOffset.x, dim.cy + currentOffset.y);
    }
}

void TGuiObject::_drawTextStep(const TProperties& current, const TProperties& target) {
    _drawProperTextScale(current, target);
    _drawProperTextRGB(current, target);
    _drawProperTextAlpha(current, target);
    // The target has no font on this path, so the current set's font serves for the whole morph.
    _drawTextFont(current);
    const TDim offset = offsetOrZero(current.addTextDim);
    _drawMyText(current.txt, dim.cx + offset.x, dim.cy + offset.y);
}

void TGuiObject::_drawMyText(const std::string& text, float x, float y) {
    // Halves are whole numbers: a text 101 wide centred on x 200 starts at 150.
    const int halfWidth = plat::TextWidth(text) / 2;
    const int halfHeight = plat::TextHeight(text) / 2;
    plat::DrawText(text, x - halfWidth, y - halfHeight);
}

// Without a record in either set, the scale left by the widget's image applies to the text too.
void TGuiObject::_drawTextScale(const TProperties& set) {
    if (const TScale* scale = ownOrStandard(set.tScale, standard().tScale)) {
        plat::SetScale(scale->sx * scaleX, scale->sy * scaleY);
    }
}

void TGuiObject::_drawTextAlpha(const TProperties& set, float factor) {
    const TAlpha* own = ownOrStandard(set.tAlpha, standard().tAlpha);
    plat::SetAlpha((own ? own->a : 1) * alpha * factor);
}

void TGuiObject::_drawTextRGB(const TProperties& set) {
    if (const TRGB* colour = ownOrStandard(set.tRgb, standard().tRgb)) SetColorRgb(*colour);
}

// With no font in either set the one in force is used.
void TGuiObject::_drawTextFont(const TProperties& set) {
    if (set.font) {
        plat::SetImageFont(set.font);
    } else if (standard().font) {
        plat::SetImageFont(standard().font);
    }
}

void TGuiObject::_drawProperTextScale(const TProperties& current, const TProperties& target) {
    if (current.tScale && target.tScale) {
        SetScaleByPer(*current.tScale, *target.tScale, stepPer);
    } else if (const TScale* scale = oneOf(current.tScale, target.tScale, standard().tScale)) {
        plat::SetScale(scale->sx * scaleX, scale->sy * scaleY);
    }
}

void TGuiObject::_drawProperTextRGB(const TProperties& current, const TProperties& target) {
    if (current.tRgb && target.tRgb) {
        SetColorRgb(GetRGBStep(*current.tRgb, *target.tRgb, stepPer));
    } else if (const TRGB* colour = oneOf(current.tRgb, target.tRgb, standard().tRgb)) {
        SetColorRgb(*colour);
    }
}

void TGuiObject::_drawProperTextAlpha(const TProperties& current, const TProperties& target) {
    // The same rule as for images: eased only between two records, otherwise a single value, or 1
    // when there is none.
    if (current.tAlpha && target.tAlpha) {
        plat::SetAlpha(GetFloatStep(current.tAlpha->a, target.tAlpha->a, stepPer) * alpha);
    } else {
        const TAlpha* own = oneOf(current.tAlpha, target.tAlpha, standard().tAlpha);
        plat::SetAlpha((own ? own->a : 1) * alpha);
    }
}
