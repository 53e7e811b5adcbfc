#include "campaign/pick_tryb.h"

#include "campaign/main_menu.h"
#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/timing.h"
#include "gui/font_cache.h"
#include "gui/gui.h"
#include "gui/look.h"
#include "platform/gfx.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"

std::unique_ptr<TPickTryb> pickTryb;

namespace {

constexpr float kArtScale = 0.5f;
constexpr int kTitleSize = 36;
constexpr int kLabelSize = 20;
constexpr float kTitleY = 200;
constexpr float kLabelY = 480;
constexpr int kPicrossColumn = 392;  // centre of the left choice and its row
constexpr int kFillColumn = 633;
constexpr int kStagesShown = 10;
// Each row of markers centres on its choice's column, inside the well under its label:
// where the rows started at x 300 and 530 in steps of 18, the left one ran past its well's
// right border and the right one past its left border.
constexpr float kMarkerStep = 17;
/// The first marker sits one step right of this.
constexpr float rowLeft(int column) {
    return static_cast<float>(column) - kMarkerStep * (kStagesShown + 1) / 2;
}
constexpr float kMarkerRowY = 490;
constexpr float kPulseSpeed = 0.05f;
constexpr float kDimming = 0.5f;

void drawCentred(const std::string& text, int centre, float y) {
    const int halfW = plat::TextWidth(text) / 2;
    plat::DrawText(text, static_cast<float>(centre - halfW), y);
}

}  // namespace

void TPickTryb::setup() {
    if (allreadyLoaded) return;
    allreadyLoaded = 1;
    const TTxtFile texts = loadTxtFile(bDir + "txt/#LANG#/pickTryb.txt");
    titleTxt = readTxtData(texts, 1);
    tryb0 = readTxtData(texts, 2);
    tryb1 = readTxtData(texts, 3);
    panel = LoadHImage(bDir + "gfx/gui/pickTryb/panel.png", kArtScale, kArtScale);
    MidHandleHImage(panel);
    font = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kTitleSize);
    font2 = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kLabelSize);
    gui = LoadGui(bDir + "gfx/gui/pickTryb/" + lang + "/pickTryb.gui");
    pass[0] = LoadHImage(bDir + "gfx/gui/pickTryb/off.png", kArtScale, kArtScale);
    pass[1] = LoadHImage(bDir + "gfx/gui/pickTryb/on.png", kArtScale, kArtScale);
    for (const auto& marker : pass) MidHandleHImage(marker);
}

void TPickTryb::prepare() {
    setup();
    alpha = 0;
    dAlpha = 1;
    tryb = 0;
    TProfile* profile = profileManager->profile;
    maxPicross = profile->QUEST_GetPicrossStagesPassed();
    maxFill = profile->QUEST_GetFillStagesPassed();
    _prepareDelta();
}

int TPickTryb::mainloop() {
    prepare();
    while (alpha != 0 || dAlpha != 0) {
        plat::Cls();
        update();
        draw();
        FlipFrame(0);
        // A click beside the panel closes it at any time, even over a choice just made.
        if (mouse->leftPressed && !isPopUpOver()) {
            dAlpha = 0;
            tryb = -1;
        }
        if (alpha == 1) {
            if (gui->clickedItem("kestrava")) {
                tryb = 1;
                dAlpha = 0;
            }
            if (gui->clickedItem("normal")) {
                tryb = 0;
                dAlpha = 0;
            }
        }
    }
    return tryb;
}

int TPickTryb::isPopUpOver() const {
    const int w = ImageHWidth(panel), h = ImageHHeight(panel);
    const int halfW = w / 2, halfH = h / 2;
    return mouse->inRect(static_cast<float>(512 - halfW), static_cast<float>(384 - halfH),
                         static_cast<float>(w), static_cast<float>(h));
}

void TPickTryb::update() {
    _updateSystem();
    _updateAlpha();
    _updateGui();
}

void TPickTryb::draw() {
    _drawBack();
    _drawPanel();
    _drawStages();
    _drawGUI();
}

void TPickTryb::_drawBack() {
    mainMenu->draw();
}

void TPickTryb::_drawPanel() {
    setLook({.alpha = kDimming * alpha, .colour = kBlack});
    // Far past every edge, so the bands beside a wide display darken too.
    plat::DrawRect(-1000, -1000, 4000, 3000);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(alpha);
    DrawHImage(panel, 512, 384);
    plat::SetColor(255, 206, 34);
    plat::SetImageFont(font);
    drawCentred(titleTxt, 512, kTitleY);
    plat::SetImageFont(font2);
    drawCentred(tryb0, kPicrossColumn, kLabelY);
    drawCentred(tryb1, kFillColumn, kLabelY);
    plat::SetColor(255, 255, 255);
}

void TPickTryb::_drawStages() {
    setLook({.alpha = alpha});
    // The pulse turns back in the frame in which it reaches its end.
    stagePer = approach(stagePer, dStagePer, kPulseSpeed * delta);
    if (stagePer == dStagePer) dStagePer = dStagePer == 0 ? 1.0f : 0.0f;
    const auto row = [this](float left, int passed) {
        const float y = kMarkerRowY + static_cast<float>(addpointsY);
        for (int i = 1; i <= kStagesShown; ++i) {
            const float x = left + kMarkerStep * static_cast<float>(i);
            if (i <= passed) {
                DrawHImage(pass[1], x, y);
                continue;
            }
            DrawHImage(pass[0], x, y);
            if (i == passed + 1) {
                plat::SetAlpha(stagePer * alpha);
                DrawHImage(pass[1], x, y);
                plat::SetAlpha(alpha);
            }
        }
    };
    row(rowLeft(kPicrossColumn), maxPicross);
    row(rowLeft(kFillColumn), maxFill);
}
