#pragma once
// The newsletter panel's layout objects, one per block of its layout file other than
// "SETTINGS": a word-wrapped text (Type = TEXT), a one-line text button (TEXTBUTTON) and
// a picture (IMAGE). Positions are screen places for a centred panel and move with the
// panel's offset; texts are line numbers of the panel's text file.

#include <memory>
#include <string>

#include "platform/gfx.h"

struct TEnBlock;
class TNewsLetter;

/// Draws the text wrapped at spaces into `width` from (x, y), aligned "LEFT", "RIGHT",
/// "CENTER" or "JUSTIFY", and returns the height of its lines; `font`, when given,
/// becomes the current font.
int DrawTextBox(const std::string& text, int x, int y, float width, const std::string& align,
                const plat::FontPtr& font, int spacing);

class TNLObj {
public:
    virtual ~TNLObj() = default;
    virtual void draw() {}
    virtual void update() {}

    std::string id;  ///< the block's name, upper case
    float x = 0;     ///< a text's top-left corner, a button's or a picture's centre
    float y = 0;
    int r = 0, g = 0, b = 0;
    std::string text;
    plat::FontPtr Font;
    int isVisible = 1;  ///< only buttons read the two flags
    int isActive = 1;
};

class TNLText : public TNLObj {
public:
    void draw() override;

    int width = 0;
    std::string align;
};

/// A text that lights up in the panel's hover colour while the pointer is over it.
class TNLButton : public TNLObj {
public:
    explicit TNLButton(const TNewsLetter& panel) : panel(&panel) {}
    void draw() override;
    /// The hover state against the shared mouse state; the panel acts on clicks.
    void update() override;

    int isOver = 0;
    float oa = 0;                        ///< hover overlay opacity
    float doa = 0;                       ///< its target
    int xx = 0, yy = 0, ww = 0, hh = 0;  ///< the hit box: the text's box grown by 10

private:
    const TNewsLetter* panel;  ///< for its hover colour
};

class TNLImage : public TNLObj {
public:
    TNLImage() { r = g = b = 255; }
    void draw() override;

    plat::ImagePtr img;
    int rot = 0;  ///< whole degrees
    float alpha = 1;
    float scale = 1;
};

/// The object a block describes, by its "Type" (any case); null for another or no type.
/// Texts come from the panel's text lines, positions take its offset; picture paths are
/// relative to the current folder and found whatever their case.
std::unique_ptr<TNLObj> CreateNLObj(const TEnBlock& block, const TNewsLetter& panel);
