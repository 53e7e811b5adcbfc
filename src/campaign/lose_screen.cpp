/*
 * Runs the lose dialog as a blocking loop: each frame updates, paints and flips, then reads the
 * two buttons, and the answer is returned only once the panel has faded out. `alpha` carries the
 * panel and `fade` the darkening over the board; they head for `dAlpha` and `dFade`, which prepare
 * sets and a click resets to 0. prepare calls Setup itself, so a caller needs only mainLoop.
 */
#include "campaign/lose_screen.h"

#include "datafiles/txt_file.h"
#include "effects/flying_tiles.h"
#include "frame/folders.h"
#include "game/main_game.h"
#include "gui/font_cache.h"
#include "gui/gui.h"
#include "gui/look.h"
#include "sound/global_snd.h"

std::unique_ptr<TLoseScreen> loseScreen;

namespace {
constexpr int kFontSize = 38;
constexpr float kArtScale = 0.5f;
constexpr float kDimming = 0.5f;
// The dialog stands over the board, which is centred left of the side panel.
constexpr int kCentreX = 412;
constexpr int kCentreY = 384;
constexpr int kHeadingY = 260;
constexpr TShadow kHeadingShadow{2, 2, 1};
}  // namespace

void TLoseScreen::Setup() {
    if (allreadyLoaded) return;
    allreadyLoaded = 1;
    txtLose = readTxtData(loadTxtFile(bDir + "txt/" + lang + "/loseScreen.txt"), 1);
    panel = plat::LoadImage(bDir + "gfx/gui/loseScreen/panel.png");
    plat::MidHandleImage(panel);
    gui = LoadGui(bDir + "gfx/gui/loseScreen/" + lang + "/loseScreen.gui");
    font = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kFontSize);
}

void TLoseScreen::prepare() {
    Setup();
    loseWynik = kRestart;
    dAlpha = 1;
    alpha = 0;
    fade = 0;
    dFade = kDimming;
    if (globalSnd) globalSnd->playMySound("lose");
    _prepareDelta();
}

int TLoseScreen::mainLoop() {
    prepare();
    for (;;) {
        plat::Cls();
        update();
        draw();
        FlipFrame(0);
        if (gui->clickedItem("restart")) {
            dAlpha = dFade = 0;
            loseWynik = kRestart;
        }
        if (gui->clickedItem("mainMenu")) {
            dAlpha = dFade = 0;
            loseWynik = kMainMenu;
        }
        // Both values are tested because alpha also starts at 0 when the dialog opens; dAlpha is 1
        // then, so the opening is not taken for the end.
        if (alpha == 0 && dAlpha == 0) return loseWynik;
    }
}

void TLoseScreen::update() {
    _updateSystem();
    _updateAlpha();
    _updateFade();
    _updateGui();
    _updateFlyingTiles();
}

void TLoseScreen::draw() {
    _drawBack();
    // The dimming goes between the board and the panel, so the panel itself is not darkened.
    _drawFade();
    _drawPanel();
    _drawGUI();
}

void TLoseScreen::_drawBack() {
    if (mainGame) mainGame->draw();
}

void TLoseScreen::_drawPanel() {
    setLook({.alpha = alpha, .scale = kArtScale});
    plat::DrawImage(panel, kCentreX, kCentreY);
    // The half scale set for the art would shrink the heading too.
    plat::SetScale(1, 1);
    plat::SetImageFont(font);
    drawShadowedText(txtLose, centredOn(kCentreX), kHeadingY, kWhite, kHeadingShadow);
}
