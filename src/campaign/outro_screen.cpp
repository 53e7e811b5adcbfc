#include "campaign/outro_screen.h"

#include <algorithm>

#include "datafiles/txt_file.h"
#include "datafiles/wrap_text.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/timing.h"
#include "gui/font_cache.h"
#include "gui/look.h"
#include "platform/input.h"
#include "platform/text.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "sound/global_snd.h"

std::unique_ptr<TOutroScreen> outroScreen;
plat::FontPtr TOutroTextPage::font;

namespace {

constexpr int kPageFontSize = 32;
constexpr int kTextX = 172;  // the block spans x 172 to 852, each line centred on 512
constexpr float kTextWidth = 680;
constexpr int kLineSpacing = 1;
constexpr float kTextMiddleY = 666;               // on the light band of the panel
constexpr float kPictureX = 117, kPictureY = 86;  // the panel's window
constexpr float kArtScale = 0.5f;
// The prompt stands on the wood over the parchment's right end, in the cream of the menus'
// captions.
constexpr float kPromptRight = 896, kPromptTop = 537;
constexpr TRGB kCream{243, 230, 200};
constexpr TShadow kPromptShadow{2, 2, 0.6f};

// The ending's title stands in the header's cartouche, as a stage's title does on the
// stage screen: line 1 of its text ends Kestrava, line 2 Dovod.
constexpr int kTitleSize = 36;
constexpr float kTitleTop = 24;
constexpr TShadow kTitleShadow{3, 3, 0.75f};
constexpr int kPicrossTitleLine = 1, kFillTitleLine = 2;

// The outro runs slower than the other screens: a picture fades in over 100 frames, the
// black overlay over 40, a page over 50.
constexpr float kPictureSpeed = 0.01f;
constexpr float kFadeSpeed = 0.025f;
constexpr float kPageSpeed = 0.02f;

}  // namespace

TOutroTextPage TOutroTextPage::CreateNew(const std::string& text) {
    TOutroTextPage page;
    page.Text = text;
    plat::SetImageFont(font);
    plat::SetScale(1, 1);
    // drawSpecText lays the text out as it draws it; fully transparent here, where only
    // its height is wanted, in a frame that is cleared before anything shows.
    const float alphaBefore = plat::GetAlpha();
    plat::SetAlpha(0);
    page.h = drawSpecText(text, 0, 0, kTextWidth, "CENTER", 0, nullptr, kLineSpacing);
    plat::SetAlpha(alphaBefore);
    page.y = plat::Truncate(kTextMiddleY - page.h * 0.5f);
    return page;
}

void TOutroTextPage::Draw(float a) const {
    setLook({.alpha = a, .colour = kBlack});
    plat::SetImageFont(font);
    drawSpecText(Text, kTextX, y, kTextWidth, "CENTER", 0, nullptr, kLineSpacing);
}

void TOutroScreen::Setup() {
    panel = plat::LoadImage(bDir + "gfx/outro/panel.png");
    prompt.setup();
    // The resource folder has no base name, so this is the first built-in font.
    TOutroTextPage::font = myLoadImageFont(bDir, kPageFontSize);
    for (int n = 1; n <= kPictures; ++n) {
        images[n - 1] =
            plat::LoadImage(bDir + "gfx/gui/stageScreen/stages/stage" + std::to_string(n) + ".jpg");
    }
    titleFont = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kTitleSize);
    const bool fill =
        profileManager && profileManager->profile && profileManager->profile->tryb == 0;
    title = readTxtData(loadTxtFile(bDir + "txt/#LANG#/outroTitle.txt"),
                        fill ? kFillTitleLine : kPicrossTitleLine);
    const TTxtFile file = loadTxtFile(bDir + "txt/#LANG#/outro.txt");
    OutroPage.clear();
    for (int line = 1; line <= file.lines(); ++line) {
        OutroPage.push_back(TOutroTextPage::CreateNew(readTxtData(file, line)));
    }
    CurrImg = 0;
    CurrText = 0;
    LastTextInd = static_cast<int>(OutroPage.size()) - 1;
}

void TOutroScreen::prepare() {
    Setup();
    CurrImg = 0;
    alpha = dAlpha = 1;  // the first picture shows at once
    fade = 1;
    dFade = 0;
    aSpeed = kPictureSpeed;
    fSpeed = kFadeSpeed;
    CurrText = 0;
    pageAlpha = 1;
    globalSnd->playMyMusic("title");
    // The finished campaign goes to disk at once, as a won level does on the summary: a
    // crash or a kill on the outro or the credits must not lose it.
    if (profileManager && profileManager->profile) profileManager->profile->Save();
    // No _prepareDelta: the first frame's delta spans the set-up, so the fade-in opens with
    // one larger step.
}

void TOutroScreen::update() {
    _updateSystem();
    _updateFade();
    _updateAlpha();
    if (pageAlpha < 1) pageAlpha = std::min(pageAlpha + kPageSpeed * delta, 1.0f);
}

void TOutroScreen::draw() {
    _drawImages();
    _drawPanel();
    _drawFade();
}

void TOutroScreen::_drawImages() {
    setLook();
    if (alpha < 1) plat::DrawImage(images[GetLastImageInd()], kPictureX, kPictureY);
    if (alpha != 0) {
        plat::SetAlpha(alpha);
        plat::DrawImage(images[GetCurrImageInd()], kPictureX, kPictureY);
    }
}

void TOutroScreen::_drawPanel() {
    setLook({.scale = kArtScale});
    plat::DrawImage(panel, 0, 0);
    plat::SetScale(1, 1);
    plat::SetImageFont(titleFont);
    drawShadowedText(title, centredOn(512), kTitleTop, kWhite, kTitleShadow);
    // The prompt comes with each page as the page fades in.
    prompt.draw(kPromptRight, kPromptTop, pageAlpha, kCream, kPromptShadow);
    if (pageAlpha == 1) {
        OutroPage[CurrText].Draw(1);
        return;
    }
    if (CurrText > 0) OutroPage[CurrText - 1].Draw(1 - pageAlpha);
    OutroPage[CurrText].Draw(pageAlpha);
}

void TOutroScreen::GoNext() {
    dAlpha = 1;
    alpha = 0;
    CurrImg = (CurrImg + 1) % kPictures;
    CurrText += 1;
    pageAlpha = 0;
}

int TOutroScreen::mainloop() {
    prepare();
    if (OutroPage.empty()) return 0;  // nothing to show, nothing to wait for
    do {
        plat::Cls();
        update();
        draw();
        FlipFrame(0);
        if (mouse->leftPressed) {
            if (CurrText < LastTextInd) {
                GoNext();
            } else {
                dFade = 1;
            }
        }
        if (plat::KeyHit(plat::key::Escape)) dFade = 1;
    } while (fade != 1 || dFade != 1);
    return 0;
}
