#pragma once
// The story map: the hub of a campaign between the title screen and the stage screens.
// It shows the unlocked stages of the current profile's mode as flags on the painted map,
// fades in the stage that has just been unlocked, keeps four glows and seven particle
// emitters going, and opens a stage's screen nested inside its own loop. Its loop returns
// "MAIN-GAME" once a level was picked on a stage screen opened from here, or "MAIN-MENU"
// from its MENU button.
//
// The one object lives for the whole run, so the emitters' due times and the glows carry
// on from one visit to the next. The stage screen draws the map behind itself with `draw`
// and hands back to it through `noPrepare`, `fade`, `dFade` and `_prepareStages`.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/screen.h"
#include "gui/himage.h"
#include "gui/records.h"
#include "map/emitters.h"
#include "platform/gfx.h"

class TStage;

class TMapScreen : public TEkran {
public:
    static constexpr int kGlows = 4;

    /// Once a run, from the first visit or the stage screen's set-up: the art, the layout,
    /// the title font, the glows and the emitter points.
    void Setup() override { setup(); }
    void setup();
    /// One map frame: background and glows, the particles (drawing advances them), the
    /// flags, the corner frames, the buttons and the fade. Runs none of the map's logic.
    void draw() override;
    /// One frame of logic: system, fade, flags (a click may run a stage screen right
    /// here), emitters, buttons.
    void update() override;

    /// Runs one visit and returns the next screen id.
    std::string mainloop();
    /// Rebuilds `stages` for the current profile's mode and settles the one stage that
    /// fades in: the last one, in campaign order, that the profile has not been shown yet.
    void _prepareStages();

    /// Runs the stage screen for the stage; a level picked there ends the map at once.
    void goToStage(TStage* stage);
    /// PLAY: the first shown stage that the profile has not finished.
    void goPlay();
    /// MENU: records the map as the mode's screen to resume, saves and fades out.
    void goMenu();

    // Steps of the set-up and of a frame, in the order they run.
    void _SetupLava();
    void _setupFog();
    void _setupWater();
    void _setupMagicFog();
    void _drawBack();
    void _drawStages();
    void _drawFlag(const TStage& stage);
    /// Puts the drawing state back; the titles are drawn with their flags.
    void _drawTitles();
    void _drawFrames();
    void _updateStages();
    /// The seven timed emitters (emitters.cpp).
    void _updateEnviroment();

    // Art; every picture is stored at twice its size and drawn at half.
    THImagePtr back;
    THImagePtr podklad;                 ///< "underlay": the title plate under each flag
    std::array<THImagePtr, 2> flaga{};  ///< "flag": [0] normal, [1] under the pointer
    THImagePtr podkladLeft;             ///< bottom-left corner frame
    THImagePtr podkladRight;            ///< bottom-right corner frame
    std::array<THImagePtr, kGlows> efectImg{};
    plat::FontPtr font;  ///< stage titles

    TStage* overStage = nullptr;  ///< the unlocked stage under the pointer this frame
    /// The stages shown on this visit, in campaign order; the level manager owns them.
    std::vector<TStage*> stages;

    // Emitter points, filled once by the set-up from the tables of emitters.cpp.
    std::array<TDim, kFogPoints> fogDim{};
    std::array<TDim, kLavaPoints> lavaDim{};
    std::array<TDim, kWaterPoints> waterDim{};
    std::array<TDim, kMagicFogPoints> magicFogDim{};

    // The glows: each pulses between dark and 75 % at a speed of its own.
    std::array<float, kGlows> lightPer{};   ///< current strength, 0 to 1
    std::array<float, kGlows> dLightPer{};  ///< target, 0 or 1; flips when reached
    std::array<float, kGlows> lSpeed{};     ///< step per frame unit
    std::array<int, kGlows> lightX{};
    std::array<int, kGlows> lightY{};

    // Due times of the emitters on the millisecond clock; never reset.
    int vulcanoTime = 0;
    int snowTime = 0;
    int fogTime = 0;
    int waterTime = 0;
    int lavATime = 0;
    int magicTime = 0;
    int magicFogTime = 0;

    /// Set by the stage screen as it hands back: the next preparation shows the map at
    /// once instead of fading in from black, and clears it.
    bool noPrepare = false;

private:
    void prepare();
    void _prepareSelf();
    /// "gfx/gui/map/en/mapScreen.gui" in the resource folder, for the current language.
    static std::string layoutPath();
};

extern std::unique_ptr<TMapScreen> mapScreen;
