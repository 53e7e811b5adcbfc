// The map's art and its drawing: the background with four pulsing glows, the particles,
// a plate, a flag and a title for every shown stage, the two corner frames, the buttons
// and the fade. The stage screen draws the map behind itself too, so drawing relies on
// nothing but the set-up.

#include "campaign/stage.h"
#include "datafiles/txt_file.h"
#include "effects/particles.h"
#include "frame/folders.h"
#include "frame/timing.h"
#include "gui/font_cache.h"
#include "gui/gui.h"
#include "gui/look.h"
#include "map/map_screen.h"
#include "platform/gfx.h"
#include "platform/random.h"

namespace {

constexpr float kArtScale = 0.5f;  // the map's art is stored at twice its size
constexpr int kTitleFontSize = 16;
constexpr float kGlowAlpha = 0.75f;                             // a glow at full strength
constexpr float kGlowSpeedLow = 0.01f, kGlowSpeedHigh = 0.02f;  // 50 to 100 frames a pulse

// Where the glows light the picture: the domed temple (from its top-left corner, the
// glow reaching right and down), then the two beacon fires of the west, each glow
// anchored on the tower's top, and the open door of the watchman's hut below them.
constexpr std::array<int, TMapScreen::kGlows> kGlowX{635, 143, 185, 98};
constexpr std::array<int, TMapScreen::kGlows> kGlowY{388, 287, 295, 311};
struct Handle {
    int x, y;  // image pixels
};
constexpr std::array<Handle, 3> kBeaconHandles{{{18, 54}, {9, 28}, {11, 47}}};

constexpr Handle kFlagFoot{58, 130};  // the foot of the pole
constexpr Handle kPlateHandle{40, 30};
constexpr float kPlateOffsetX = -2;
// The title sits on the plate: centred 100 units right of the flag's foot, its top 9
// units above it.
constexpr int kTitleCentreX = 100;
constexpr int kTitleOffsetY = -9;

}  // namespace

std::string TMapScreen::layoutPath() {
    return bDir + "gfx/gui/map/" + lang + "/mapScreen.gui";
}

void TMapScreen::setup() {
    if (allreadyLoaded) return;
    allreadyLoaded = 1;

    const std::string folder = bDir + "gfx/gui/map/";
    const auto load = [](const std::string& path) {
        return LoadHImage(path, kArtScale, kArtScale);
    };
    back = load(folder + "back.jpg");
    gui = LoadGui(layoutPath());
    for (int i = 0; i < 2; ++i) {
        flaga[i] = load(folder + "flaga" + std::to_string(i) + ".png");
        SetHImageHandleBase(flaga[i], kFlagFoot.x, kFlagFoot.y);
    }
    for (int i = 0; i < kGlows; ++i) {
        efectImg[i] = load(folder + "efect-" + std::to_string(i) + ".png");
    }
    for (int i = 1; i < kGlows; ++i) {
        SetHImageHandleBase(efectImg[i], kBeaconHandles[i - 1].x, kBeaconHandles[i - 1].y);
    }
    podklad = load(folder + "podklad.png");
    SetHImageHandleBase(podklad, kPlateHandle.x, kPlateHandle.y);
    podkladLeft = load(folder + "podklad_left.png");
    HandleLeftDownHImage(podkladLeft);
    podkladRight = load(folder + "podklad_right.png");
    HandleRightDownHImage(podkladRight);
    font = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kTitleFontSize);

    // Each glow starts at a strength and a direction of its own.
    for (int i = 0; i < kGlows; ++i) {
        lightPer[i] = plat::Rnd(0, 1);
        dLightPer[i] = static_cast<float>(plat::Rand(0, 1));
        lSpeed[i] = plat::Rnd(kGlowSpeedLow, kGlowSpeedHigh);
    }
    lightX = kGlowX;
    lightY = kGlowY;

    _SetupLava();
    _setupFog();
    _setupWater();
    _setupMagicFog();
}

void TMapScreen::draw() {
    _drawBack();
    _drawParticles();
    _drawStages();
    _drawTitles();
    _drawFrames();
    _drawGUI();
    _drawFade();
}

void TMapScreen::_drawBack() {
    setLook();
    DrawHImage(back, 0, 0);
    // The glows add light; the blend stays so for the particles that follow.
    plat::SetBlend(plat::Blend::Light);
    for (int i = 0; i < kGlows; ++i) {
        // Also while the stage screen draws the map: the glows pulse on behind it.
        lightPer[i] = approach(lightPer[i], dLightPer[i], lSpeed[i] * delta);
        if (lightPer[i] == dLightPer[i]) dLightPer[i] = dLightPer[i] == 0 ? 1 : 0;
        plat::SetAlpha(lightPer[i] * kGlowAlpha);
        plat::SetColor(255, 255, 255);
        DrawHImage(efectImg[i], static_cast<float>(lightX[i]), static_cast<float>(lightY[i]));
    }
}

void TMapScreen::_drawStages() {
    setLook();
    // In campaign order, so that a later flag lies over an earlier one.
    for (const TStage* stage : stages) _drawFlag(*stage);
}

void TMapScreen::_drawFlag(const TStage& stage) {
    const auto x = static_cast<float>(stage.x);
    const auto y = static_cast<float>(stage.y);
    // The unlock fade-in shows plate, flag and title together.
    plat::SetAlpha(stage.unlockPer);
    DrawHImage(podklad, x + kPlateOffsetX, y);
    DrawHImage(flaga[&stage == overStage ? 1 : 0], x, y);
    plat::SetImageFont(font);
    plat::SetColor(0, 0, 0);
    const int halfWidth = plat::TextWidth(stage.title) / 2;
    plat::DrawText(stage.title, static_cast<float>(stage.x + kTitleCentreX - halfWidth),
                   static_cast<float>(stage.y + kTitleOffsetY));
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
}

void TMapScreen::_drawTitles() {
    setLook();
}

void TMapScreen::_drawFrames() {
    setLook();
    DrawHImage(podkladLeft, 0, kScreenHeight);
    DrawHImage(podkladRight, kScreenWidth, kScreenHeight);
}
