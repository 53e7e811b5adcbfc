#pragma once
// The shared yes/no pop-up: a question or a message in a panel over the screen that asks,
// which stays drawn, dimmed, behind it. Reached through yesOrNo and showInfo.

#include <memory>
#include <string>
#include <vector>

#include "frame/screen.h"
#include "gui/himage.h"
#include "platform/gfx.h"

class TPopUp : public TEkran {
public:
    /// Loads the layout, the font and the panel on the first opening.
    void Setup() override;
    void draw() override;
    /// Gives every widget the pop-up's opacity, then updates the layout. Only the widgets'
    /// images fade, so the layout keeps its captions in its pictures.
    void _updateGui() override;
    void update() override;
    /// Shows the "no" widget only when `showNo` is 1. Forgets the click and the keys that
    /// opened the pop-up.
    void prepare(const std::string& text, TEkran* screen, int showNo);
    /// Runs until the pop-up has faded out; returns 1 for yes ("yes" or Enter), 0 for no
    /// ("no" or Esc). The last answer given before the fade-out has ended counts.
    int mainLoop(const std::string& text, TEkran* screen, int showNo);
    /// The font the text is drawn in: `_font`, or the largest smaller size in which the
    /// text fits the panel.
    plat::FontPtr _fontFor(const std::string& text) const;

    TEkran* ekran = nullptr;  ///< drawn behind the pop-up; none draws nothing
    std::string txt;          ///< the question or message
    plat::FontPtr _font;
    /// Smaller sizes of the same font, largest first, for a text that `_font` cannot fit
    /// into the panel: a long profile name in a question, say.
    std::vector<plat::FontPtr> smallerFonts;
    THImagePtr panel;
    int wyn = 0;  ///< the answer; kept from the previous opening until a new one is given
};

extern std::unique_ptr<TPopUp> popUp;

/// Asks a question over `screen`: 1 for yes, 0 for no.
int yesOrNo(const std::string& text, TEkran* screen);
/// Shows a message over `screen` with the yes widget alone: 1 when closed with it or
/// Enter, 0 when closed with Esc.
int showInfo(const std::string& text, TEkran* screen);
