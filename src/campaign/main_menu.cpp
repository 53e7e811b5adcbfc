/*
 * Runs the title screen as a blocking loop that paints a frame, then hands each clicked button to
 * its handler. A handler that leaves the screen stores the next screen id in `wynik` and sets
 * `dFade` to 1; the loop goes on painting until the black is complete and then returns the id.
 * `alpha` sizes the logo, while `fade` is the black overlay. The dialogs opened by the handlers
 * run loops of their own, so this one waits until they return.
 */
#include "campaign/main_menu.h"

#include <cmath>
#include <numbers>
#include <span>

#include "campaign/outro_screen.h"
#include "campaign/pick_tryb.h"
#include "campaign/popup.h"
#include "campaign/quest_continue.h"
#include "datafiles/txt_file.h"
#include "effects/particles.h"
#include "frame/folders.h"
#include "frame/program.h"
#include "frame/screen_ids.h"
#include "frame/timing.h"
#include "gui/gui.h"
#include "gui/look.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "profile/options.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "promo/launcher.h"
#include "sound/global_snd.h"

std::unique_ptr<TMainMenu> mainMenu;

namespace {

constexpr float kArtScale = 0.5f;
constexpr int kFontSize = 32;
constexpr float kTitleFadeSpeed = 0.02f;  // the logo grows in over 50 frames
constexpr float kLogoX = 512;
constexpr float kLogoY = 220;
constexpr float kGlowSpeed = 0.01f;  // 100 frames each way
constexpr float kGlowStrength = 0.4f;
constexpr int kCreditsDelayMs = 20000;
constexpr int kReloadLayoutKey = 'L';  // developer keys
constexpr int kOutroKey = 'O';

// A quarter sine that starts fast and settles gently: 0 gives 0, 0.5 gives about 0.71 and 1 gives
// 1. It shapes both the logo's growth and its glow.
float eased(float progress) {
    return static_cast<float>(std::sin(std::numbers::pi / 2 * progress));
}

std::string layoutPath() {
    return bDir + "gfx/gui/titleScreen/" + lang + "/title.gui";
}

}  // namespace

void TMainMenu::setup() {
    if (allreadyLoaded) return;
    allreadyLoaded = 1;
    const TTxtFile texts = loadTxtFile(bDir + "txt/#LANG#/mainMenu.txt");
    txtHello = readTxtData(texts, 1);
    txtHello1 = readTxtData(texts, 2);
    txtHello2 = readTxtData(texts, 3);
    txtAreYouSure = readTxtData(texts, 9);
    back = LoadHImage(bDir + "gfx/gui/titleScreen/back.jpg", kArtScale, kArtScale);
    logo = LoadHImage(bDir + "gfx/gui/titleScreen/" + lang + "/logo.png", kArtScale, kArtScale,
                      plat::kMipmappedImage);
    gui = LoadGui(layoutPath());
    fontData = plat::ReadBytes(bDir + "gfx/fonts/font.ttf");
    font = plat::LoadImageFont(
        std::span(reinterpret_cast<const unsigned char*>(fontData.data()), fontData.size()),
        kFontSize);
    aSpeed = kTitleFadeSpeed;
    // Held by its centre, the logo grows in place around (kLogoX, kLogoY) instead of out of a
    // corner.
    MidHandleHImage(logo);
    ramkaDol = LoadHImage(bDir + "gfx/gui/titleScreen/ramka-dol.png", kArtScale, kArtScale);
    ramkaPrawo = LoadHImage(bDir + "gfx/gui/titleScreen/ramka-gora.png", kArtScale, kArtScale);
}

void TMainMenu::_prepareSelf() {
    // The screen opens fully black and clears, while alpha runs up from 0 and the logo grows with
    // it.
    dFade = 0;
    fade = 1;
    alpha = 0;
    dAlpha = 1;
}

void TMainMenu::_prepareCredits() {
    creditsTime = Millisecs2() + kCreditsDelayMs;
}

void TMainMenu::prepare() {
    setup();
    _prepareSelf();
    _prepareCredits();
    draw();
    globalSnd->playMyMusic("title");
    // Comes last, so the time spent loading is not counted in the first frame's delta.
    _prepareDelta();
}

void TMainMenu::update() {
    _updateSystem();
    _updateFade();
    _updateAlpha();
    _updateGui();
    _updateProfileCheck();
    _updateProfileButton();
    _updateCredits();
}

void TMainMenu::_updateProfileCheck() {
    if (alpha == 1 && fade == 0) profileManager->Check();
}

void TMainMenu::draw() {
    _drawBack();
    _drawManagerButton();
    _drawGUI();
    // Painted last, so the black covers the buttons as well as the art.
    _drawFade();
}

void TMainMenu::_drawBack() {
    setLook();
    DrawHImage(back, 0, 0);
    DrawHImage(ramkaPrawo, kScreenWidth - HImageWidth(ramkaPrawo), 0);
    DrawHImage(ramkaDol, kScreenCentreX - HImageWidth(ramkaDol) / 2,
               kScreenHeight - HImageHeight(ramkaDol));
    _drawLogo();
    plat::SetScale(1, 1);
}

void TMainMenu::_drawLogo() {
    // alpha drives the size here, not the opacity: at 0.5 the logo stands at about 71% of its full
    // size.
    const float s = eased(alpha);
    plat::SetScale(s, s);
    DrawHImage(logo, kLogoX, kLogoY);
    // The glow pulses in the drawing step, so it goes on behind the dialogs that paint
    // the title screen.
    bla = approach(bla, dBla, kGlowSpeed * delta);
    // The target flips in the frame in which the glow reaches it. With a delta of 1, bla climbs by
    // 0.01 a frame, turns at 1 after 100 frames and then runs back to 0.
    if (bla == dBla) dBla = dBla == 0 ? 1.0f : 0.0f;
    // A second copy of the logo, at the same place and size, is laid over the first with light
    // blending at a strength of at most 0.4. Alpha and blend are put back afterwards, or the next
    // drawing would inherit them.
    plat::SetBlend(plat::Blend::Light);
    plat::SetAlpha(kGlowStrength * eased(bla));
    DrawHImage(logo, kLogoX, kLogoY);
    plat::SetAlpha(1);
    plat::SetBlend(plat::Blend::Alpha);
}

std::string TMainMenu::mainLoop() {
    prepare();
    // Both have to be 1: fade is also 1 at the opening, but dFade is 0 then, so the loop runs
    // until a choice has been made and the black is complete.
    while (dFade != 1 || fade != 1) {
        plat::Cls();
        update();
        draw();
        // No pause screen while the screen fades in or out.
        FlipFrame(fade != 0 || alpha < 1 ? 1 : 0);
        if (gui->clickedItem("play")) goPlay();
        if (gui->clickedItem("settings")) goSettings();
        if (gui->clickedItem("more")) goMore();
        if (gui->clickedItem("x")) goExit();
        if (cheatsOn != 0) {
            if (plat::KeyHit(kReloadLayoutKey) > 0) gui = LoadGui(layoutPath());
            if (plat::KeyHit(kOutroKey) > 0) outroScreen->mainloop();
        }
    }
    clearParticles();
    return wynik;
}

void TMainMenu::goPlay() {
    // Once the screen fades out a choice has been made: a second one could start a game
    // in no mode, or change the mode under the level just bound.
    if (dFade == 1) return;
    TProfile* profile = profileManager->profile;
    if (!profile) return;
    const int answer = pickTryb->mainloop();
    // The fade-out is requested before the continue question is asked, so backing out of that
    // question has to set dFade to 0 again.
    if (answer == 1 || answer == 0) dFade = 1;
    // Stored before goNew runs, which reads the mode back from the profile.
    profile->tryb = answer;
    if (profile->QUEST_CanContinue()) {
        const std::string choice = questContinue->mainLoop();
        if (choice == "CONTINUE") {
            goContinue();
        } else if (choice == "NEW") {
            goNew();
        } else {
            _prepareCredits();
            dFade = 0;
            return;
        }
    } else {
        goNew();
    }
    _prepareCredits();
}

void TMainMenu::goContinue() {
    // A tutorial level starts afresh; a campaign level keeps its saved state.
    wynik = profileManager->profile->QUEST_Continue();
    dFade = 1;
}

void TMainMenu::goNew() {
    const int tryb = profileManager->profile->tryb;
    // A mode of -1, from a picker closed without a choice, matches neither branch, so wynik and
    // dFade stay as they were.
    if (tryb == 1) {
        wynik = screen_id::kNewGamePicross;
        dFade = 1;
    } else if (tryb == 0) {
        wynik = screen_id::kNewGameFill;
        dFade = 1;
    }
    _prepareCredits();
}

void TMainMenu::goSettings() {
    if (dFade == 1) return;
    // The overlay saves the current profile as it opens, so there has to be one, also
    // when the button is pressed before the screen is fully shown.
    profileManager->Check();
    options->mainLoop(mainMenu.get());
    _prepareCredits();
}

void TMainMenu::goMore() {
    // With a launcher the title screen stays, since dFade is left alone; without one the loop
    // fades out and returns a screen id.
    if (isLauncherAvailable != 0) {
        ShowLauncher(1);
        return;
    }
    dFade = 1;
    wynik = screen_id::kMoreGames;
}

void TMainMenu::goExit() {
    // Only the answer 1 starts the fade-out; after any other the menu carries on.
    if (yesOrNo(txtAreYouSure, mainMenu.get()) == 1) {
        dFade = 1;
        wynik = screen_id::kEnd;
    }
    _prepareCredits();
}

void TMainMenu::goManager() {
    profileManager->mainLoop();
    _prepareCredits();
}
