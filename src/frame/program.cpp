#include "frame/program.h"

#include "campaign/main_menu.h"
#include "datafiles/txt_file.h"
#include "frame/control.h"
#include "frame/display.h"
#include "frame/embedded_fonts.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/timing.h"
#include "gui/click_sound.h"
#include "gui/gui.h"
#include "gui/img.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/random.h"
#include "platform/system.h"
#include "platform/text.h"
#include "profile/options.h"
#include "profile/profile_manager.h"
#include "promo/newsletter.h"
#include "sound/global_snd.h"

int cheatsOn = 0;
int isLauncherAvailable = 0;
THImagePtr screenFrameL;
THImagePtr screenFrameR;

namespace {

constexpr float kFramesPerSecond = 60.0f;
constexpr float kArtScale = 0.5f;  // art is stored at twice its size on screen

void setWindowTitle() {
    const std::string title = plat::Read8BitFile(bDir + "txt/" + lang + "/gameTitle.txt");
    plat::SetAppTitle(plat::Trim(title));
}

void createSingletons() {
    control = std::make_unique<TControl>();
    options = std::make_unique<TOptions>();
    profileManager = std::make_unique<TProfileManager>();
    globalSnd = std::make_unique<TGlobalSnd>();
    mainMenu = std::make_unique<TMainMenu>();
}

}  // namespace

void LoadSideFrames() {
    screenFrameL = LoadHImage(bDir + "gfx/gui/frameLeft.png", kArtScale, kArtScale);
    screenFrameR = LoadHImage(bDir + "gfx/gui/frameRight.png", kArtScale, kArtScale);
    // Drawn at (0, 384) and (1024, 384): each reaches outward from the screen's edge,
    // overlapping it by 16 pixels.
    SetHImageHandleBase(screenFrameL, 480, 768);
    SetHImageHandleBase(screenFrameR, 16, 768);
}

void CreateProgram() {
    RegisterEmbeddedFonts();
    bDir = GetBundleResourceURL("", "");
    cheatsOn = plat::Exists(bDir + "cheats.txt") ? 1 : 0;
    imgTextures.clear();
    mouse = std::make_unique<TMouse>();
    _START_DESKTOP_WIDTH = plat::DesktopWidth();
    _START_DESKTOP_HEIGHT = plat::DesktopHeight();
    deltaTime = TDeltaTime::Create(kFramesPerSecond);
    isLauncherAvailable = plat::Exists(GetBundleResourceURL("", "") + "data/launcher.txt") ? 1 : 0;
    NewsLetterOn = plat::Exists(bDir + "gfx/newsletter") ? 1 : 0;
    myFolderName = "Tessarin";
    GUI_ChangeDir = 0;
    setWindowTitle();
    createSingletons();
    GuiClickSound = [] {
        if (globalSnd) globalSnd->click();
    };
}

void RunProgram() {
    CreateProgram();
    StartProgram();
}

void StartProgram() {
    systemSetup();
    plat::SeedRnd(plat::Millisecs());
    options->loadOptions();
    options->openScreen();
    LoadSideFrames();
    profileManager->loadProfiles();
    control->mainLoop();
}

void EndProgram() {
    options->saveOptions();
    profileManager->saveProfiles();
    plat::EndProcess(0);
}
