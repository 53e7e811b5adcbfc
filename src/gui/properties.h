#pragma once
// A property set: how a widget looks in one situation (its standard look, or while
// hovered, pressed or disabled), or a named class of looks that objects take over.
// A set owns its records; its image and font are shared with the image and font caches.

#include <optional>
#include <string>

#include "gui/img.h"
#include "gui/records.h"
#include "platform/gfx.h"

/// Roles of a property set. A widget uses the first state set of the role it needs.
enum TPropAction { kStandardSet = 0, kOverSet = 1, kClickSet = 2, kUnactiveSet = 3 };

class TProperties {
public:
    std::string id;  ///< a class's name; empty in other sets
    int action = kStandardSet;
    int visible = 0;                 ///< no key sets it; the widget's own flag is what counts
    int active = 0;                  ///< no key sets it; the widget's own flag is what counts
    TDim dim;                        ///< POSITION: top-left corner (w, h stored, never used)
    int dimAlign = 0;                ///< ALIGN: 0 none, 1 LEFT, 2 UP, 3 DOWN, 4 RIGHT
    std::optional<TDim> addDim;      ///< ADDDIM: offset added to the position
    std::optional<TDim> addTextDim;  ///< ADDTEXTDIM: the text's offset from the centre
    std::optional<TAlpha> alpha;     ///< ALPHA of the image
    std::optional<TShadow> shadow;
    std::optional<TScale> scale;   ///< SCALE of the image
    TImgPtr img;                   ///< GFX, handle at its centre
    std::optional<TRGB> rgb;       ///< RGB of the image
    std::string txt;               ///< TXT
    std::optional<TAlpha> tAlpha;  ///< TEXTALPHA
    std::optional<TShadow> tShadow;
    std::optional<TScale> tScale;  ///< TEXTSCALE
    std::optional<TRGB> tRgb;      ///< TEXTRGB
    plat::FontPtr font;            ///< FONT
    std::string onClick;           ///< LUAONCLICK, stored only: nothing runs it
    std::string onOver;            ///< LUAONOVER, stored only
    std::string pinToString;       ///< PINTO: id of the widget this one is pinned to
    std::string url;
    std::string fontUrl;
    float stepP = 1.0f;  ///< STEPDELTA: transition speed, used from the standard set only
    int cutHalf = 0;     ///< CUTHALF: non-zero makes POSITION the centre of the text

    /// Takes over from a class what this set leaves unset, and always the class's action,
    /// flags, urls and speed. Position, offsets, pin, CUTHALF and script names never
    /// come from a class.
    void copyFromProperties(const TProperties& source);
};

/// A new set with the start values into which the source has been copied; none for none.
std::optional<TProperties> copyProperties(const TProperties* source);
/// 1 for "OVER", 2 for "CLICK", 3 for "UNACTIVE", else 0; exact comparison.
int GetActionByString(const std::string& word);
