/*
 * Runs a modal dialog in its own frame loop and returns the player's choice as a string. Each call
 * resets the opacity and the answer, while pictures and texts are loaded once and kept. A click
 * only stores the answer and turns the opacity's target to 0; the loop returns when the fade-out
 * has ended.
 */
#include "campaign/quest_continue.h"

#include "campaign/main_menu.h"
#include "campaign/popup.h"
#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "gui/font_cache.h"
#include "gui/gui.h"
#include "gui/look.h"
#include "platform/aspect.h"
#include "platform/gfx.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"

std::unique_ptr<TQuestContinue> questContinue;

namespace {
constexpr float kArtScale = 0.5f;
constexpr float kDimming = 0.5f;  // of the black behind the panel, times the dialog's opacity
constexpr int kNewGameQuestionLine = 10;
// The heading names the campaign that would go on or start anew: the lines of the
// Kestrava and the Dovod campaign.
constexpr int kPicrossNameLine = 11, kFillNameLine = 12;
constexpr int kHeadingSize = 30;
constexpr float kHeadingMiddleY = 276;  // between the panel's top strip and the first button
constexpr TRGB kHeadingColour{255, 206, 34};
constexpr TShadow kHeadingShadow{2, 2, 0.6f};
}  // namespace

void TQuestContinue::Setup() {
    if (allreadyLoaded) return;
    allreadyLoaded = 1;
    img = LoadHImage(bDir + "gfx/gui/continueQuest/panel.png", kArtScale, kArtScale);
    MidHandleHImage(img);
    gui = LoadGui(bDir + "gfx/gui/continueQuest/" + lang + "/continueQuest.gui");
    const TTxtFile texts = loadTxtFile(bDir + "txt/" + lang + "/mainMenu.txt");
    txtAreYouSure = readTxtData(texts, kNewGameQuestionLine);
    campaignNames = {readTxtData(texts, kFillNameLine), readTxtData(texts, kPicrossNameLine)};
    headingFont = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kHeadingSize);
}

void TQuestContinue::prepare() {
    Setup();
    // Without a profile this is -1, which, like any value but 0 and 1, leaves the heading empty
    // and keeps the index inside the array.
    const int tryb = profileManager && profileManager->profile ? profileManager->profile->tryb : -1;
    heading = tryb == 0 || tryb == 1 ? campaignNames[tryb] : "";
    alpha = 0;
    dAlpha = 1;
    wynik.clear();
    _prepareDelta();
}

std::string TQuestContinue::mainLoop() {
    prepare();
    for (;;) {
        plat::AspectCls();
        update();
        draw();
        FlipFrame(0);
        if (alpha == 1 && dAlpha == 1) {
            if (gui->clickedItem("resume")) {
                wynik = "CONTINUE";
                dAlpha = 0;
            }
            // The question runs its own loop inside this one and draws this dialog without
            // updating it, so alpha is still 1 afterwards. A "no" changes nothing and the dialog
            // stays open.
            if (gui->clickedItem("new") && yesOrNo(txtAreYouSure, this) == 1) {
                wynik = "NEW";
                dAlpha = 0;
            }
            if (gui->clickedItem("exit")) {
                wynik.clear();
                dAlpha = 0;
            }
        }
        // At the opening alpha is 0 too, but dAlpha is 1, so the loop goes on.
        if (alpha == 0 && dAlpha == 0) return wynik;
    }
}

void TQuestContinue::update() {
    _updateSystem();
    _updateAlpha();
    _updateGui();
}

void TQuestContinue::draw() {
    _drawBack();
    _drawPanel();
    _drawGUI();
}

void TQuestContinue::_drawBack() {
    if (mainMenu) mainMenu->draw();
}

void TQuestContinue::_drawPanel() {
    // Half-way through a fade, alpha 0.5 gives the black an opacity of 0.25.
    setLook({.alpha = kDimming * alpha, .colour = kBlack});
    plat::DrawRect(-1000, -1000, 4000, 3000);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(alpha);
    DrawHImage(img, 512, 384);
    plat::SetImageFont(headingFont);
    const float top = kHeadingMiddleY - plat::TextHeight(heading) / 2;
    drawShadowedText(heading, centredOn(512), top, kHeadingColour, kHeadingShadow);
    plat::SetColor(255, 255, 255);
}
