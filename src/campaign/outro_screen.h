#pragma once
// The outro that closes a campaign: pages of "txt/#LANG#/outro.txt", one a line, shown one
// at a time under the stage pictures inside a decorative panel. A left click turns the
// page; a click on the last page, or Esc on any, fades the outro out. Both campaigns end
// with the same pages, under a title in the header that is each campaign's own.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "campaign/click_prompt.h"
#include "frame/screen.h"
#include "platform/gfx.h"

/// One page: its text wrapped at 680 units and centred on (512, 666).
class TOutroTextPage {
public:
    /// A page of the text, laid out in the page font.
    static TOutroTextPage CreateNew(const std::string& text);
    void Draw(float alpha) const;

    std::string Text;
    int y = 0;  ///< top of the text block
    int h = 0;  ///< height of the text block

    static plat::FontPtr font;  ///< the one font of every page
};

class TOutroScreen : public TEkran {
public:
    static constexpr int kPictures = 10;

    /// Reads the panel, the pictures and the pages again; at every opening.
    void Setup() override;
    void update() override;
    void draw() override;
    /// Runs the outro until it has faded out; at once when the text has no page.
    int mainloop();
    /// The next page, under the next picture.
    void GoNext();

    /// The picture on show, and the one before it, which shows through while it fades in.
    int GetCurrImageInd() const { return CurrImg; }
    int GetLastImageInd() const { return CurrImg == 0 ? kPictures - 1 : CurrImg - 1; }

    plat::ImagePtr panel;
    std::array<plat::ImagePtr, kPictures> images;
    std::vector<TOutroTextPage> OutroPage;  ///< in file order, an empty line a page too
    int CurrImg = 0;                        ///< the picture on show, 0 to 9
    int CurrText = 0;                       ///< the page on show
    int LastTextInd = 0;                    ///< the last page
    float pageAlpha = 0;  ///< the page on show fading in over the one before, 0 to 1
    TClickPrompt prompt;  ///< "a click goes on", over the page's right end
    std::string title;    ///< the ending's title, of the current player's campaign
    plat::FontPtr titleFont;
    // `fade` is the black overlay; `alpha` is the picture on show fading in over the last.

private:
    void prepare();
    void _drawImages();
    void _drawPanel();
};

extern std::unique_ptr<TOutroScreen> outroScreen;
