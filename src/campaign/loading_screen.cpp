/*
 * Shows a background, a bar, a logo and a caption while the game's parts are set up, then fades
 * that picture to black. The constructor loads the art, so a frame can be drawn before any setup
 * has run. PART1 to PART5 set up the shared global objects, which must exist by then, and call
 * progress as they go; each such call moves the bar and presents a frame. fadeUp instead runs a
 * frame loop of its own, driven by the frame timer.
 */
#include "campaign/loading_screen.h"

#include "campaign/level_manager.h"
#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "gui/font_cache.h"
#include "gui/look.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/system.h"
#include "profile/options.h"
#include "profile/profile_manager.h"
#include "puzzle/palette.h"
#include "puzzle/tile_catalogue.h"
#include "sound/global_snd.h"
#include "tutorial/tutorial.h"

std::unique_ptr<TLoadingScreen> loadingScreen;

namespace {

constexpr int kBackgrounds = 10;
constexpr int kFontSize = 28;
constexpr float kBarScale = 0.5f;  // the bar art is stored at twice its size on screen
constexpr float kBarBottom = 710;
constexpr float kLogoY = 300;
constexpr float kTextY = 720;
constexpr float kTextShadowAlpha = 0.25f;
constexpr int kCursorHotSpot = 2;
// The loading took its time; so many timer updates make sure none of it enters delta.
constexpr int kFadePrepares = 4;

}  // namespace

TLoadingScreen::TLoadingScreen() {
    txtLoading = readTxtData(loadTxtFile(bDir + "txt/#LANG#/loading.txt"), 1);
    font = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kFontSize);
    plat::SeedRnd(plat::Millisecs());
    // Seeded from the clock just before, so the picture can differ from run to run. The number
    // goes straight into the file name.
    backgroundNumber = plat::Rand(1, kBackgrounds);
    back = plat::LoadImage(
        bDir + "gfx/backgrounds/background-" + std::to_string(backgroundNumber) + ".jpg",
        plat::kPlainImage);
    barBack = plat::LoadImage(bDir + "gfx/gui/loading/bar2.png");
    bar = plat::LoadImage(bDir + "gfx/gui/loading/pasek.png");
    barFrame = plat::LoadImage(bDir + "gfx/gui/loading/bar.png", plat::kMipmappedImage);
    glow = plat::LoadImage(bDir + "gfx/gui/loading/glow.png");
    // The loading screen comes before any language is chosen, so its logo is the English one.
    logo = plat::LoadImage(bDir + "gfx/gui/titleScreen/en/logo.png");
    // With the handle in the middle, the logo's draw position is its centre, which keeps it
    // centred on x 512 at any scale.
    plat::MidHandleImage(logo);
    plat::MidHandleImage(glow);
}

void TLoadingScreen::progress() {
    p += 1;
    adp += 1;
    // The five parts make 1, 7, 4, 6 and 7 calls, 25 in all. The cap keeps the filled share at 1
    // or below; adp counts on without one.
    if (p > maxProgress) p = maxProgress;
    drawNormal();
}

void TLoadingScreen::progressSteps(int count) {
    for (int i = 0; i < count; ++i) progress();
}

void TLoadingScreen::drawNormal() {
    setLook();
    draw();
    FlipFrame(1);
    // The loading holds up the usual frame loop, so system events are polled here, once per step.
    plat::PollSystem();
}

void TLoadingScreen::draw() {
    _drawBack();
    plat::SetScale(kBarScale, kBarScale);
    _drawProgress();
    plat::SetScale(1, 1);
    _drawLogo();
    _drawText();
}

void TLoadingScreen::_drawBack() {
    setLook();
    plat::DrawImage(back, 0, 0);
}

void TLoadingScreen::_drawProgress() {
    const float w = static_cast<float>(plat::ImageWidth(bar));
    const int h = plat::ImageHeight(bar);
    const int halfH = h / 2;
    const float filled = static_cast<float>(p) / static_cast<float>(maxProgress);
    const float x = 512 - w * kBarScale / 2;
    // At half scale the bar is h / 2 tall, so this puts its lower edge on kBarBottom: a height of
    // 60 gives y 680 and a drawn height of 30, down to 710.
    const float y = kBarBottom - static_cast<float>(halfH);
    plat::SetAlpha(0.5f);
    plat::SetColor(0, 0, 0);
    plat::DrawImage(bar, x, y);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    // Only the left part of the art is copied, at its own proportions, so the bar is uncovered
    // rather than stretched. The dimmed full bar beneath shows what remains.
    plat::DrawImageRect(bar, x, y, w * filled, static_cast<float>(h), 0, 0, w * filled,
                        static_cast<float>(h));
    plat::SetBlend(plat::Blend::Alpha);
    const float frameW = static_cast<float>(plat::ImageWidth(barFrame));
    const int frameHalfH = plat::ImageHeight(barFrame) / 2;
    plat::DrawImage(barFrame, 512 - frameW * kBarScale / 2,
                    kBarBottom - static_cast<float>(frameHalfH));
}

void TLoadingScreen::_drawLogo() {
    setLook();
    plat::SetScale(kBarScale, kBarScale);
    plat::DrawImage(logo, 512, kLogoY);
    plat::SetScale(1, 1);
}

void TLoadingScreen::_drawText() {
    setLook();
    plat::SetImageFont(font);
    const int half = plat::TextWidth(txtLoading) / 2;
    // A soft dark rim one unit around the white text.
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(kTextShadowAlpha);
    for (const float dx : {-1.0f, 1.0f}) {
        for (const float dy : {-1.0f, 1.0f})
            plat::DrawText(txtLoading, static_cast<float>(512 - half) + dx, kTextY + dy);
    }
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    plat::DrawText(txtLoading, static_cast<float>(512 - half), kTextY);
}

void TLoadingScreen::PART1() {
    // Puts the screen up before the first setup starts; otherwise nothing would be seen until that
    // returned.
    drawNormal();
    mainGame->setup();
    progress();
    if (options->customCursor != 0) plat::HideMouse();
}

void TLoadingScreen::PART2() {
    setupTiles();
    progress();
    levelManager->setup();
    progress();
    setupColors();
    progressSteps(5);  // the clue numbers are made with each level: nothing to set up
}

void TLoadingScreen::PART3() {
    TMouse::img = plat::LoadImage(bDir + "gfx/cursor.png");
    plat::SetImageHandle(TMouse::img, kCursorHotSpot, kCursorHotSpot);
    progressSteps(4);
}

void TLoadingScreen::PART4() {
    progressSteps(4);
    globalSnd->setup();
    progressSteps(2);
}

void TLoadingScreen::PART5() {
    progress();
    profileManager->setup();
    progressSteps(5);
    tutorial->setup();
    progress();
    if (options->customCursor == 0) plat::ShowMouse();
}

void TLoadingScreen::fadeUp() {
    for (int i = 0; i < kFadePrepares; ++i) _prepareDelta();
    fade = 0;
    dFade = 1;
    // Ends on exact equality, so _updateFade has to land on 1 itself, not merely come near it.
    while (fade != dFade) {
        plat::Cls();
        _updateSystem();
        _updateFade();
        draw();
        _drawFade();
        FlipFrame(1);
    }
}
