#include "campaign/credits.h"

#include "campaign/main_menu.h"
#include "datafiles/txt_file.h"
#include "datafiles/utf8_steps.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/timing.h"
#include "gui/font_cache.h"
#include "gui/look.h"
#include "platform/aspect.h"
#include "platform/input.h"
#include "platform/text.h"

std::unique_ptr<TCredits> credits;

namespace {

constexpr int kPlainSize = 26;
constexpr int kHeadingSize = 42;  // "#"
constexpr int kTitleSize = 60;    // "$"
constexpr float kOpeningY = 768;  // the first entry starts at the bottom edge
constexpr float kRestartY = 800;  // and comes round again from a little further below
constexpr int kEntryGap = 2;
constexpr TShadow kShadow{2, 2, 0.4f};
constexpr float kCentreX = 512;
// The prompt stands in the lower right corner, clear of the centred lines, in the cream of
// the menus' captions.
constexpr float kPromptRight = 1000, kPromptTop = 730;
constexpr TRGB kCream{243, 230, 200};

/// The line's marker off, and its last character when that is the carriage return that a
/// file with CR LF line ends leaves there.
std::string unmarked(const std::string& line) {
    std::string text(datafiles::dropChars(line, 1, 0));
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

}  // namespace

void TCreditData::draw(int top, float a) const {
    plat::SetImageFont(font);
    const int halfWidth = plat::TextWidth(txt) / 2;
    const float left = kCentreX - halfWidth;
    plat::SetAlpha(a);
    drawTextShadow(txt, left, top, kShadow);

    const int n = plat::CharCount(txt);
    int i = 0;
    for (std::size_t at = 0; at < txt.size(); ++i) {
        const std::size_t next = datafiles::nextChar(txt, at);
        const float t = static_cast<float>(i) / static_cast<float>(n);
        plat::SetColor(plat::Truncate(255 - 255 * t), plat::Truncate(255 * t), 255);
        // Each letter where the whole line puts it, so that the letters sit on their
        // shadow however the font pairs them.
        plat::DrawText(txt.substr(at, next - at), left + plat::TextWidth(txt.substr(0, at)),
                       static_cast<float>(top));
        at = next;
    }
}

void TCredits::readCredits(const TTxtFile& file) {
    lista.clear();
    for (const std::string& line : file.txt) {
        if (line.empty()) continue;
        TCreditData entry{line, font1};
        if (entry.txt.front() == '#') {
            entry.txt = unmarked(entry.txt);
            entry.font = font2;
        }
        // "#$" ends in the largest font: the test is made on what the "#" rule left.
        if (!entry.txt.empty() && entry.txt.front() == '$') {
            entry.txt = unmarked(entry.txt);
            entry.font = font3;
        }
        lista.push_back(std::move(entry));
    }
}

void TCredits::Setup() {
    if (allreadyLoaded) return;
    allreadyLoaded = 1;
    img = plat::LoadImage(bDir + "gfx/backgrounds/background-2.jpg");
    font1 = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kPlainSize);
    font2 = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kHeadingSize);
    font3 = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kTitleSize);
    readCredits(loadTxtFile(bDir + "txt/#LANG#/credits.txt"));
    prompt.setup();
}

void TCredits::prepare(TEkran* ekran) {
    Setup();
    alpha = 0;
    dAlpha = 1;
    y = kOpeningY;
    ekr = ekran ? ekran : mainMenu.get();
    _prepareDelta();
}

void TCredits::update() {
    _updateSystem();
    _updateFade();
    _updateAlpha();
    _updateMove();
}

void TCredits::_updateMove() {
    y -= delta;  // a unit per frame at 60 frames a second
}

void TCredits::draw() {
    _drawBack();
    _drawCredits();
    _drawFade();
}

void TCredits::_drawBack() {
    if (ekr) ekr->draw();
    setLook({.alpha = alpha});
    plat::DrawImage(img, 0, 0);
}

void TCredits::_drawCredits() {
    float yy = y;
    for (const TCreditData& entry : lista) {
        entry.draw(plat::Truncate(yy), alpha);
        plat::SetImageFont(entry.font);
        yy += plat::TextHeight("A") + kEntryGap;
    }
    // The whole block has passed the top edge: round again from below.
    if (yy < 0) y = kRestartY;
    prompt.draw(kPromptRight, kPromptTop, alpha, kCream, kShadow);
}

int TCredits::mainLoop(TEkran* ekran) {
    prepare(ekran);
    do {
        plat::AspectCls();
        update();
        draw();
        FlipFrame(0);
        if (mouse->leftPressed || plat::KeyHit(plat::key::Enter) ||
            plat::KeyHit(plat::key::Space) || plat::KeyHit(plat::key::Escape)) {
            dAlpha = 0;
        }
    } while (alpha != 0 || dAlpha != 0);
    return 0;
}
