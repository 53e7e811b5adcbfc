#pragma once
// The credits: the lines of "txt/#LANG#/credits.txt" scrolling up over a picture, laid
// over another screen (the options overlay, or the title screen after the outro) until
// the player clicks or presses Enter, Space or Esc, as a line in the lower right corner
// says.

#include <memory>
#include <string>
#include <vector>

#include "campaign/click_prompt.h"
#include "frame/screen.h"
#include "platform/gfx.h"

class TTxtFile;

/// One line of the credits, its marker taken off.
class TCreditData {
public:
    /// Draws the line centred on x 512 with its top at y: a soft shadow, then letters whose
    /// colour runs from magenta at the first toward cyan at the last.
    void draw(int y, float alpha) const;

    std::string txt;
    plat::FontPtr font;
};

class TCredits : public TEkran {
public:
    /// Once per run: the picture, the three fonts and the lines.
    void Setup() override;
    void update() override;
    void draw() override;
    /// Runs the credits over `ekran` (null: the title screen) until they have faded out.
    int mainLoop(TEkran* ekran = nullptr);

    /// The entries of a credits text: a line "#..." is set large, "$..." larger still;
    /// an empty line gives nothing, a line of blanks a gap.
    void readCredits(const TTxtFile& file);

    plat::ImagePtr img;              ///< the picture behind the lines
    std::vector<TCreditData> lista;  ///< "lista": the entries in file order
    float y = 0;                     ///< the scroll: top of the first entry
    TEkran* ekr = nullptr;           ///< the screen drawn behind; not owned
    plat::FontPtr font1;             ///< plain lines
    plat::FontPtr font2;             ///< lines marked "#"
    plat::FontPtr font3;             ///< lines marked "$"
    TClickPrompt prompt;             ///< "a click goes on", in the lower right corner

private:
    void prepare(TEkran* ekran);
    void _drawBack();
    void _drawCredits();
    void _updateMove();
};

extern std::unique_ptr<TCredits> credits;
