// The options overlay: the settings panel over the title screen or the game screen.

#include <algorithm>

#include "campaign/credits.h"
#include "campaign/main_menu.h"
#include "campaign/popup.h"
#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/screen_ids.h"
#include "gui/font_cache.h"
#include "gui/gui.h"
#include "gui/look.h"
#include "platform/input.h"
#include "platform/system.h"
#include "profile/options.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "sound/global_snd.h"

namespace {
constexpr float kArtScale = 0.5f;
constexpr float kDimming = 0.5f;  // the fade overlay's target over the calling screen
constexpr int kFontSize = 20;
constexpr int kTitleSize = 26;
// About twenty clicks lead from silence to full volume.
constexpr float kVolumeStep = 0.05f;
constexpr TRGB kGold{255, 206, 34};
constexpr int kFillColour[] = {200, 110, 0};

constexpr int kPanelX = 320;  // plus vx
constexpr int kPanelY = 100;
constexpr int kTitleCentreX = 518;
constexpr int kTitleY = 115;
constexpr int kBarLabelCentreX = 572;
constexpr int kChoiceLabelX = 420;  // plus vx
constexpr int kCursorLabelY = 400;
constexpr int kFullScreenLabelY = 440;
constexpr int kWideScreenLabelY = 480;
constexpr TShadow kHeadingShadow{2, 2, 1};  // behind the headings

// A bar: the drag acts from 10 units above its top to 40 below; the fill is 232 units at
// full volume, 10 high, 6 units in from the frame's corner; the knob runs 10 units in.
constexpr int kBandAbove = 10;
constexpr int kBandBelow = 40;
// With barX 460, vx -10 and barWidth 224, the drag range runs from 458 to 682, the fill from 456
// to 688 and the knob's centre from 460 to 684. Changing one inset shifts these against each
// other.
constexpr int kDragInset = 8;
constexpr int kFillInsetX = 6;
constexpr int kFillInsetY = 5;
constexpr float kFillLength = 232;
constexpr float kFillHeight = 10;
constexpr int kKnobInset = 10;
constexpr int kLabelAbove = 30;

// The speakers: fixed spots on the panel that mute and unmute.
constexpr float kMuteSpotSize = 64;
// These positions do not include vx, unlike the panel and the bars, so a change of vx leaves the
// speakers and their slashes where they are.
constexpr float kMusicMuteX = 360, kMusicMuteY = 188;
constexpr float kSoundMuteX = 360, kSoundMuteY = 266;
constexpr float kMusicSlashX = 390, kMusicSlashY = 220;
constexpr float kSoundSlashX = 390, kSoundSlashY = 295;

/// Shows and enables the widget of the setting's value: `on` for 1, `off` for 0; any
/// other value leaves both as they are.
void showChoice(TGui& gui, int value, const char* on, const char* off) {
    if (value == 1) {
        gui.setState(on, 1, 1);
        gui.setState(off, 0, 0);
    } else if (value == 0) {
        gui.setState(on, 0, 0);
        gui.setState(off, 1, 1);
    }
}

int flipped(int flag) {
    return flag == 0 ? 1 : 0;
}

/// Strictly inside a bar's band, vertically.
bool inBandHeight(float y, int barTop) {
    // For the music bar at 215 this accepts y between 205 and 255, for the sound bar at 285
    // between 275 and 325, so the two bands never overlap at the default positions.
    return y > barTop - kBandAbove && y < barTop + kBandBelow;
}

/// True while the profile plays the tutorial stage (stage 0) of its mode.
bool onTutorialStage(const TProfile& profile) {
    // The mode decides which stage number counts; the other mode's number is ignored, and a mode
    // other than 0 or 1 gives false.
    return (profile.tryb == 1 && profile.actStageId_Picross == 0) ||
           (profile.tryb == 0 && profile.actStageId_Fill == 0);
}
}  // namespace

void TOptions::Setup() {
    // prepare calls this at each opening, so the flag keeps the files from being loaded again.
    if (allreadyLoaded) return;
    allreadyLoaded = 1;
    const TTxtFile texts = loadTxtFile(bDir + "txt/" + lang + "/settings.txt");
    // The numbers select entries of the text file, and the file depends on the language, so the
    // translations must keep the same numbering.
    txtSoundVolume = readTxtData(texts, 1);
    txtMusicVolume = readTxtData(texts, 2);
    txtFullScreen = readTxtData(texts, 3);
    txtWideScreen = readTxtData(texts, 9);
    txtCustomCursor = readTxtData(texts, 10);
    txtSettings = readTxtData(texts, 14);
    txtAreYouSure = readTxtData(texts, 15);
    gui = LoadGui(bDir + "gfx/gui/options/" + lang + "/options.gui");
    kosc = LoadHImage(bDir + "gfx/gui/options/suwak.png", kArtScale, kArtScale);
    bar = LoadHImage(bDir + "gfx/gui/options/bar.png", kArtScale, kArtScale);
    MidHandleHImage(kosc);
    panel = LoadHImage(bDir + "gfx/gui/options/panel.png", kArtScale, kArtScale);
    font = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kFontSize);
    fontTitle = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kTitleSize);
    Slash = plat::LoadImage(bDir + "gfx/gui/options/slash.png");
    plat::MidHandleImage(Slash);
}

void TOptions::prepare(TEkran* screen) {
    Setup();
    // Opened over the title screen's first fade-in, there may be no profile yet.
    profileManager->Check();
    // This can still be null after the check, which is why saving and the tutorial test below both
    // look at it first.
    TProfile* profile = profileManager->profile;
    if (profile) profile->Save();
    ekran = screen;
    // The overlay starts invisible and heads for full opacity, while the dimming heads for one
    // half. mainLoop reads alpha 1 as fully open, and alpha 0 with a target of 0 as closed.
    alpha = 0;
    dAlpha = 1;
    fade = 0;
    dFade = kDimming;
    // Cleared so that a choice from an earlier opening, such as "RESTART", is not returned again.
    wynik.clear();
    // The null test keeps a missing caller from matching a title screen that does not exist. A
    // caller other than the title screen, null included, is treated as the game.
    const bool overTitle = screen != nullptr && screen == mainMenu.get();
    const int inGame = overTitle ? 0 : 1;
    gui->setState("RESTART", inGame, inGame);
    gui->setState("MAINMENU", inGame, inGame);
    gui->setState("CREDITS", 1 - inGame, 1 - inGame);
    gui->setState("PROFILE", 1 - inGame, 1 - inGame);
    // There is no map to go back to from a tutorial level.
    const int toMap = inGame && !(profile && onTutorialStage(*profile)) ? 1 : 0;
    gui->setState("BACKTOMAP", toMap, toMap);
    _prepareDelta();
}

// Each pass updates, draws and shows a frame before it handles clicks. A choice does not leave the
// loop: it sets the fade target to 0 and perhaps a result, and frames go on until the overlay has
// faded out.
std::string TOptions::mainLoop(TEkran* screen) {
    prepare(screen);
    for (;;) {
        plat::Cls();
        update();
        draw();
        FlipFrame(0);
        // Widgets and keys act only while the overlay is fully shown.
        if (alpha == 1) {
            // The result stays empty here, which tells the caller that the overlay was just
            // closed.
            if (plat::KeyHit(plat::key::Escape) || gui->clickedItem("ok")) dAlpha = dFade = 0;
            // showChoice enables just one widget of each pair, so a click on either means the same
            // thing: flip the setting.
            if (gui->clickedItem("on") || gui->clickedItem("off")) switchScreen();
            if (gui->clickedItem("onW") || gui->clickedItem("offW")) {
                wideScreen = flipped(wideScreen);
                openScreen();
            }
            if (gui->clickedItem("onC") || gui->clickedItem("offC")) {
                customCursor = flipped(customCursor);
                setupMouse();
            }
            if (gui->clickedItem("plus1")) {
                // The step may pass 1; checkSoundStuff clamps the sum and hands it to the sound
                // manager.
                musicVol += kVolumeStep;
                checkSoundStuff();
            }
            if (gui->clickedItem("plus2")) {
                soundVol += kVolumeStep;
                checkSoundStuff();
            }
            if (gui->clickedItem("minus1")) {
                musicVol -= kVolumeStep;
                checkSoundStuff();
            }
            if (gui->clickedItem("minus2")) {
                soundVol -= kVolumeStep;
                checkSoundStuff();
            }
            if (gui->clickedItem("credits")) goCREDITS();
            if (gui->clickedItem("restart")) goRESTART();
            if (gui->clickedItem("MAINMENU")) goMAINMENU();
            if (gui->clickedItem("backToMap")) goBackToMap();
            if (gui->clickedItem("profile")) goProfile();
        }
        // Both values are needed: on the first frames alpha may still be 0, but its target is 1,
        // so the loop goes on.
        if (dAlpha == 0 && alpha == 0) break;
    }
    saveOptions();
    // The closing click reaches no other screen.
    mouse->clear();
    plat::FlushMouse();
    return wynik;
}

void TOptions::goProfile() {
    profileManager->mainLoop();
}

void TOptions::goCREDITS() {
    credits->mainLoop(this);
}

void TOptions::goBackToMap() {
    plat::Print("CLICKED BACK TO MAP");
    wynik = screen_id::kMapScreen;
    dAlpha = 0;  // the dimming stays: the map takes over from a dimmed game screen
}

void TOptions::goRESTART() {
    // Only an answer of 1 goes on; otherwise neither the result nor the fade targets change.
    if (yesOrNo(txtAreYouSure, this) != 1) return;
    wynik = "RESTART";
    dAlpha = dFade = 0;
}

void TOptions::goMAINMENU() {
    wynik = screen_id::kMainMenu;
    dAlpha = dFade = 0;
}

// ---- A frame ----

void TOptions::update() {
    // The order matters from here on. _updateGUIOperations enables one wide-screen widget each
    // frame, _updateSpecGuiAlpha then hides both if the choice does not apply, and only after that
    // does _updateGui run on the final states.
    _updateSystem();
    _updateAlpha();
    _updateFade();
    _updateGUIOperations();
    _updateSpecGuiAlpha();
    _updateGui();
    _updateMutes();
}

void TOptions::_updateGUIOperations() {
    showChoice(*gui, fullScreen, "on", "off");
    showChoice(*gui, wideScreen, "onW", "offW");
    showChoice(*gui, customCursor, "onC", "offC");

    // The bars follow a held button in their band, and beside it once a drag has begun;
    // a drag that leaves the band upward or downward holds until the button is released.
    const float left = static_cast<float>(barX + kDragInset + vx);
    const float right = left + barWidth;
    // The pointer is clamped to the range first, so the result stays within 0 to 1. With left at
    // 458 and a width of 224, x = 570 gives 112 / 224 = 0.5, and x = 700 gives 1.
    const auto volumeAt = [&] { return (std::clamp(mouse->x, left, right) - left) / barWidth; };
    const auto inBand = [&](int barTop) {
        return mouse->inRect(left, static_cast<float>(barTop - kBandAbove), barWidth,
                             kBandAbove + kBandBelow) != 0;
    };
    if (mouse->leftHolded) {
        // A drag can begin only inside the band. Once the flag is set, a pointer to the left or
        // right of the band still counts, and the clamping then gives 0 or 1, so a quick pull past
        // the end reaches silence or full volume.
        if (inBand(barAY) || (holdedMusic && (mouseInMusicA() || mouseInMusicB()))) {
            musicVol = volumeAt();
            if (globalSnd) globalSnd->setMusicVol(musicVol);
            holdedMusic = 1;
        }
        if (inBand(barBY) || (holdedSound && (mouseInSoundA() || mouseInSoundB()))) {
            soundVol = volumeAt();
            if (globalSnd) globalSnd->setSoundVol(soundVol);
            holdedSound = 1;
        }
    } else {
        holdedMusic = holdedSound = 0;
    }
}

bool TOptions::mouseInMusicA() const {
    // The edge is the same sum as "left" in _updateGUIOperations, and the B methods add barWidth
    // as "right" does. They must change together, or a drag would stall or jump at the ends of the
    // bar.
    return mouse->x < barX + kDragInset + vx && inBandHeight(mouse->y, barAY);
}
bool TOptions::mouseInMusicB() const {
    return mouse->x > barX + kDragInset + vx + barWidth && inBandHeight(mouse->y, barAY);
}
bool TOptions::mouseInSoundA() const {
    return mouse->x < barX + kDragInset + vx && inBandHeight(mouse->y, barBY);
}
bool TOptions::mouseInSoundB() const {
    return mouse->x > barX + kDragInset + vx + barWidth && inBandHeight(mouse->y, barBY);
}

void TOptions::_updateSpecGuiAlpha() {
    // Any value but 0 leaves the states set by showChoice as they are.
    if (canBeStretch != 0) return;
    gui->setState("onW", 0, 0);
    gui->setState("offW", 0, 0);
}

void TOptions::_updateMutes() {
    // Both flags are refreshed each frame, before the test for a press, so they are current even
    // when no button is down.
    isMuteMusicover = mouse->inRect(kMusicMuteX, kMusicMuteY, kMuteSpotSize, kMuteSpotSize);
    isMuteSoundOver = mouse->inRect(kSoundMuteX, kSoundMuteY, kMuteSpotSize, kMuteSpotSize);
    if (!mouse->leftPressed) return;
    if (isMuteMusicover) {
        // The flag flips even without a sound manager, so the slash and the saved setting still
        // follow the click.
        muteMusic = flipped(muteMusic);
        if (globalSnd) {
            if (muteMusic == 1) {
                globalSnd->MuteMusic();
            } else {
                globalSnd->UnMuteMusic();
            }
        }
    }
    // Effects look at the flag when they start.
    if (isMuteSoundOver) muteSound = flipped(muteSound);
}

// ---- Drawing ----

void TOptions::draw() {
    // Drawn from back to front. The fade comes right after the calling screen, so it dims that
    // screen alone, and the panel and all that follows lie over it undimmed.
    _drawBack();
    _drawFade();
    _drawPanel();
    _drawTexts();
    _drawGUI();
    _drawBars();
    _drawMutes();
}

void TOptions::_drawBack() {
    // The caller is drawn but not updated here, so it stands still behind the overlay.
    if (ekran) ekran->draw();
}

void TOptions::_drawPanel() {
    setLook({.alpha = alpha});
    DrawHImage(panel, static_cast<float>(vx + kPanelX), kPanelY);
}

void TOptions::_drawTexts() {
    setLook({.alpha = alpha});
    // Uses whichever font is set at the time of the call, so the title font must be set before the
    // title and the smaller one before the bar headings.
    const auto heading = [](const std::string& text, int centreX, int y) {
        drawShadowedText(text, centredOn(static_cast<float>(centreX)), static_cast<float>(y), kGold,
                         kHeadingShadow);
    };
    plat::SetImageFont(fontTitle);
    heading(txtSettings, kTitleCentreX, kTitleY);
    plat::SetImageFont(font);
    heading(txtMusicVolume, kBarLabelCentreX, barAY - kLabelAbove);
    heading(txtSoundVolume, kBarLabelCentreX, barBY - kLabelAbove);
    // The choices' labels, without a shadow.
    const float labelX = static_cast<float>(vx + kChoiceLabelX);
    plat::DrawText(txtFullScreen, labelX, kFullScreenLabelY);
    // The label goes with the two widgets that _updateSpecGuiAlpha hides.
    if (canBeStretch == 1) plat::DrawText(txtWideScreen, labelX, kWideScreenLabelY);
    plat::DrawText(txtCustomCursor, labelX, kCursorLabelY);
}

void TOptions::_drawBars() {
    setLook({.alpha = alpha});
    // At half volume the fill is 116 units long and ends at 456 + 116 = 572, and the knob's centre
    // is at 460 + 112 = 572 too. Towards the ends they drift apart by up to 4 units, as the fill
    // is 8 units longer than the knob's travel.
    const float fillX = static_cast<float>(barX + kFillInsetX + vx);
    plat::SetColor(kFillColour[0], kFillColour[1], kFillColour[2]);
    plat::DrawRect(fillX, static_cast<float>(barAY + kFillInsetY), kFillLength * musicVol,
                   kFillHeight);
    plat::DrawRect(fillX, static_cast<float>(barBY + kFillInsetY), kFillLength * soundVol,
                   kFillHeight);
    plat::SetColor(255, 255, 255);
    const float frameX = static_cast<float>(barX + vx);
    // The frames go over the fills and the knobs over the frames, so this order must stay.
    DrawHImage(bar, frameX, static_cast<float>(barAY));
    DrawHImage(bar, frameX, static_cast<float>(barBY));
    const float knobX = static_cast<float>(barX + kKnobInset + vx);
    DrawHImage(kosc, knobX + barWidth * musicVol, static_cast<float>(barAY + kKnobInset));
    DrawHImage(kosc, knobX + barWidth * soundVol, static_cast<float>(barBY + kKnobInset));
}

void TOptions::_drawMutes() {
    // The slash is a plain image and not one loaded with kArtScale like the panel, so its scale
    // comes from the look.
    setLook({.alpha = alpha, .scale = kArtScale});
    if (muteMusic == 1) plat::DrawImage(Slash, kMusicSlashX, kMusicSlashY);
    if (muteSound == 1) plat::DrawImage(Slash, kSoundSlashX, kSoundSlashY);
    // Put back so that the half scale does not reach what is drawn next.
    plat::SetScale(1, 1);
}
