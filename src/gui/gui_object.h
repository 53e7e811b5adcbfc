#pragma once
// One widget of a layout: an image, a text or both at a place of the virtual screen,
// which reacts to the pointer and eases between its looks.
//
// Its box comes from the standard set alone: size from the image (else the text), place
// from POSITION + ADDDIM, or from ALIGN against the virtual screen or the widget it is
// pinned to. A click is reported in the update in which the left button stops being held
// on the enabled widget: on release over it, and also when the pointer leaves it with the
// button down. A hidden widget that is still enabled reacts like a shown one.

#include <memory>
#include <string>
#include <vector>

#include "gui/properties.h"
#include "gui/records.h"

class TGuiObject {
public:
    TGuiObject() = default;
    // The current and target sets point into this widget's own sets.
    TGuiObject(const TGuiObject&) = delete;
    TGuiObject& operator=(const TGuiObject&) = delete;

    /// Shows or hides, enables or disables the widget; nothing else changes.
    void setState(int visible, int active);
    /// Writes the screen's opacity into the current set's alpha, when it has one.
    void SetMyAlpha(float value);

    /// Sizes the box from the standard set's image, else its text (selecting its font).
    void InitDim();
    /// Places the box and sets its centre.
    void InitObject();
    /// Pins the widget to `parent` and places it again relative to it; null does nothing.
    void PinMeTo(TGuiObject* parent);
    /// The first state set with the action, or null.
    TProperties* GetPropertiesByAction(int action);
    /// The box used for pointer tests. At a horizontal SCALE other than 1 it is the scaled
    /// box moved by half the scaled size, which covers the drawn image only at scale 0.5.
    TDim CountOverDim() const;

    void update();
    /// Draws under the widget's sets; restores no drawing state afterwards.
    void draw();

    std::unique_ptr<TProperties> standardProps;
    TProperties* actProps = nullptr;      ///< the standard set or the UNACTIVE set
    TProperties* docProps = nullptr;      ///< target of the running transition, or null
    std::vector<TProperties> properties;  ///< state sets, in file order; never resized
    TDim dim;
    float per = 0;                 ///< transition progress toward dPer
    float dPer = 0;                ///< 0 or 1
    float stepPer = 0;             ///< eased progress: sin(90 degrees * per)
    float stepDelta = 1;           ///< progress per frame unit (STEPDELTA)
    float scaleX = 1, scaleY = 1;  ///< extra drawing scale; nothing changes it
    std::string id;                ///< upper-cased
    int visible = 1;
    int active = 1;
    float alpha = 1;                   ///< the screen's opacity, multiplied into every alpha
    std::vector<TGuiObject*> objects;  ///< widgets pinned to this one
    TGuiObject* pinTo = nullptr;
    int over = 0;        ///< the pointer was over the enabled widget in the last update
    int clicked = 0;     ///< the last update completed a click
    int holded = 0;      ///< the left button was held on the widget in the last update
    int lastAction = 0;  ///< the target set's action before the last hover update

private:
    const TProperties& standard() const { return *standardProps; }
    void _InitPosition();
    void _InitPosByAlign();
    void _InitDimByImg();
    void _InitDimByTxt();
    void _updateOver();
    void _updatePer();

    void _drawImage();
    void _drawOnlyProps(const TProperties& set);
    void _drawNormalImages(const TProperties& current, const TProperties& target);
    void _drawImageStep(const TProperties& current, const TProperties& target);
    void _drawObjectScale(const TProperties& set);
    void _drawObjectAlpha(const TProperties& set, float factor);
    void _drawObjectRGB(const TProperties& set);
    void _drawProperScale(const TProperties& current, const TProperties& target);
    void _drawProperRGB(const TProperties& current, const TProperties& target);
    void _drawProperAlpha(const TProperties& current, const TProperties& target);

    void _drawText();
    void _drawTextProps(const TProperties& set);
    void _drawNormalTexts(const TProperties& current, const TProperties& target);
    void _drawTextStep(const TProperties& current, const TProperties& target);
    void _drawMyText(const std::string& text, float x, float y);
    void _drawTextScale(const TProperties& set);
    void _drawTextAlpha(const TProperties& set, float factor);
    void _drawTextRGB(const TProperties& set);
    void _drawTextFont(const TProperties& set);
    void _drawProperTextScale(const TProperties& current, const TProperties& target);
    void _drawProperTextRGB(const TProperties& current, const TProperties& target);
    void _drawProperTextAlpha(const TProperties& current, const TProperties& target);
};
