#include "campaign/popup.h"

#include <algorithm>

#include "datafiles/split.h"
#include "datafiles/txt_file.h"
#include "datafiles/wrap_text.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "gui/font_cache.h"
#include "gui/gui.h"
#include "gui/look.h"
#include "platform/input.h"
#include "platform/text.h"

std::unique_ptr<TPopUp> popUp;

namespace {
constexpr int kFontSize = 42;
constexpr float kArtScale = 0.5f;
constexpr float kDimming = 0.5f;  // the fade overlay's target over the screen behind
// The text is wrapped into this column and each line centred in it.
constexpr int kTextX = 310;
constexpr float kTextWidth = 420;
constexpr int kLineSpacing = 1;
constexpr TRGB kYellow{255, 206, 34};
// The panel holds two lines of the largest size between its top row of tesserae and the
// rule over the buttons. The text stands in the middle of that room, so that a one-line
// question does not leave an empty well under it; a longer one is drawn smaller.
constexpr int kTextTop = 298;
constexpr int kTextBottom = 398;
constexpr int kSmallerSizes[] = {36, 30, 26, 22};

/// How many lines the text takes, wrapped into the column as drawSpecText wraps it, in
/// the current font; 0 when a word is wider than the column.
int linesInTheColumn(const std::string& text) {
    std::string line;
    int lines = 1;
    for (const std::string& word : rozbijTekst(text + " ", " ")) {
        if (plat::TextWidth(word) > kTextWidth) return 0;
        if (plat::TextWidth(line + " " + word) <= kTextWidth) {
            line = line.empty() ? word : line + " " + word;
            continue;
        }
        line = word;
        ++lines;
    }
    return lines;
}

/// The height of the text's lines in the current font.
int textHeight(int lines) {
    return lines * (plat::TextHeight("A") + kLineSpacing) - kLineSpacing;
}

/// True when the text, in the current font, has no word wider than the column and fits
/// the room above the buttons.
bool fitsTheColumn(const std::string& text) {
    const int lines = linesInTheColumn(text);
    return lines > 0 && textHeight(lines) <= kTextBottom - kTextTop;
}

}  // namespace

void TPopUp::Setup() {
    if (allreadyLoaded) return;
    allreadyLoaded = 1;
    gui = LoadGui(bDir + "gfx/gui/popUp/" + lang + "/popUp.gui");
    _font = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kFontSize);
    for (const int size : kSmallerSizes) {
        smallerFonts.push_back(myLoadImageFont(bDir + "gfx/fonts/font.ttf", size));
    }
    panel = LoadHImage(bDir + "gfx/gui/popUp/panel.png", kArtScale, kArtScale);
    MidHandleHImage(panel);
}

void TPopUp::prepare(const std::string& text, TEkran* screen, int showNo) {
    Setup();
    txt = text;
    ekran = screen;
    gui->setState("no", showNo == 1 ? 1 : 0, showNo == 1 ? 1 : 0);
    plat::FlushKeys();
    plat::FlushMouse();
    mouse->clear();
    alpha = 0;
    dAlpha = 1;
    fade = 0;
    dFade = kDimming;
    _prepareDelta();
}

int TPopUp::mainLoop(const std::string& text, TEkran* screen, int showNo) {
    prepare(text, screen, showNo);
    for (;;) {
        plat::Cls();
        update();
        draw();
        mouse->draw();  // over the pop-up once more, in case the screen behind drew over it
        FlipFrame(0);
        // A widget's key is asked only when the widget was not clicked.
        if (gui->clickedItem("yes") || plat::KeyHit(plat::key::Enter)) {
            dFade = dAlpha = 0;
            wyn = 1;
        }
        if (gui->clickedItem("no") || plat::KeyHit(plat::key::Escape)) {
            dFade = dAlpha = 0;
            wyn = 0;
        }
        if (fade == 0 && alpha == 0 && dFade == 0 && dAlpha == 0) return wyn;
    }
}

void TPopUp::update() {
    _updateSystem();
    _updateAlpha();
    _updateFade();
    _updateGui();
}

void TPopUp::_updateGui() {
    for (const auto& object : gui->objects) object->SetMyAlpha(alpha);
    gui->update();
}

void TPopUp::draw() {
    if (ekran) ekran->draw();
    _drawFade();
    setLook({.alpha = alpha});
    DrawHImage(panel, 512, 384);
    _drawGUI();
    setLook({.alpha = alpha, .colour = kYellow});
    const plat::FontPtr font = _fontFor(txt);
    plat::SetImageFont(font);
    const int room = kTextBottom - kTextTop;
    const int top = kTextTop + std::max(0, room - textHeight(linesInTheColumn(txt))) / 2;
    drawSpecText(txt, kTextX, top, kTextWidth, "CENTER", 0, font, kLineSpacing);
}

plat::FontPtr TPopUp::_fontFor(const std::string& text) const {
    plat::SetImageFont(_font);
    if (fitsTheColumn(text)) return _font;
    for (const plat::FontPtr& smaller : smallerFonts) {
        plat::SetImageFont(smaller);
        if (fitsTheColumn(text)) return smaller;
    }
    return smallerFonts.empty() ? _font : smallerFonts.back();
}

int yesOrNo(const std::string& text, TEkran* screen) {
    return popUp->mainLoop(text, screen, 1);
}

int showInfo(const std::string& text, TEkran* screen) {
    return popUp->mainLoop(text, screen, 0);
}
