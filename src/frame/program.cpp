/*
 * Builds the global objects, runs the start-up sequence and ends the process. CreateProgram only
 * sets up globals and singletons; StartProgram then takes the lock, loads the settings, opens the
 * screen, loads content and profiles, and enters the controller's loop. The order matters, since
 * later steps use globals and folders that earlier ones fill. Normal exits pass through
 * EndProgram, which saves first.
 */
#include "frame/program.h"

#include "campaign/branding.h"
#include "campaign/credits.h"
#include "campaign/level_manager.h"
#include "campaign/level_summary.h"
#include "campaign/loading_screen.h"
#include "campaign/lose_screen.h"
#include "campaign/main_menu.h"
#include "campaign/outro_screen.h"
#include "campaign/pick_tryb.h"
#include "campaign/popup.h"
#include "campaign/quest_continue.h"
#include "campaign/stage_screen.h"
#include "datafiles/txt_file.h"
#include "frame/control.h"
#include "frame/display.h"
#include "frame/embedded_fonts.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "gui/click_sound.h"
#include "gui/gui.h"
#include "gui/img.h"
#include "map/map_screen.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/random.h"
#include "platform/system.h"
#include "platform/text.h"
#include "profile/options.h"
#include "profile/profile_manager.h"
#include "profile/profile_name.h"
#include "promo/endpoints.h"
#include "promo/launcher.h"
#include "promo/more_games.h"
#include "promo/newsletter.h"
#include "sound/global_snd.h"
#include "tutorial/tutorial.h"

int cheatsOn = 0;
int isLauncherAvailable = 0;
THImagePtr screenFrameL;
THImagePtr screenFrameR;

namespace {

constexpr float kFramesPerSecond = 60.0f;
constexpr float kArtScale = 0.5f;  // art is stored at twice its size on screen

// Needs bDir, and runs once, before StartProgram loads the saved options.
void setWindowTitle() {
    const std::string title = plat::Read8BitFile(bDir + "txt/" + lang + "/gameTitle.txt");
    plat::SetAppTitle(plat::Trim(title));
}

// Creates the objects that the start-up sequence and the screen controller reach through global
// pointers; those pointers are dereferenced without a check, so this has to come before
// StartProgram.
void createSingletons() {
    control = std::make_unique<TControl>();
    options = std::make_unique<TOptions>();
    loadingScreen = std::make_unique<TLoadingScreen>();
    profileManager = std::make_unique<TProfileManager>();
    profileName = std::make_unique<TProfileName>();
    globalSnd = std::make_unique<TGlobalSnd>();
    mainGame = std::make_unique<TMainGame>();
    mainMenu = std::make_unique<TMainMenu>();
    moreGames = std::make_unique<TMoreGames>();
    levelSummary = std::make_unique<TLevelSummary>();
    levelManager = std::make_unique<TLevelManager>();
    mapScreen = std::make_unique<TMapScreen>();
    stageScreen = std::make_unique<TStageScreen>();
    loseScreen = std::make_unique<TLoseScreen>();
    pickTryb = std::make_unique<TPickTryb>();
    credits = std::make_unique<TCredits>();
    outroScreen = std::make_unique<TOutroScreen>();
    popUp = std::make_unique<TPopUp>();
    questContinue = std::make_unique<TQuestContinue>();
    tutorial = std::make_unique<TTutorial>();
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
    // Set ahead of the file checks below, which all build their paths from it.
    bDir = GetBundleResourceURL("", "");
    cheatsOn = plat::Exists(bDir + "cheats.txt") ? 1 : 0;
    imgTextures.clear();
    mouse = std::make_unique<TMouse>();
    // Taken before a display is opened. When the full-size window cannot be opened, the recorded
    // height picks the smaller one: 600 or less gives 640x480, more gives 819x614.
    _START_DESKTOP_WIDTH = plat::DesktopWidth();
    _START_DESKTOP_HEIGHT = plat::DesktopHeight();
    deltaTime = TDeltaTime::Create(kFramesPerSecond);
    branding = std::make_unique<TBranding>();
    isLauncherAvailable = plat::Exists(GetBundleResourceURL("", "") + "data/launcher.txt") ? 1 : 0;
    NewsLetterOn = plat::Exists(bDir + "gfx/newsletter") ? 1 : 0;
    CreateNewsLetter();
    myFolderName = "Tessarin";
    GUI_ChangeDir = 0;
    setWindowTitle();
    createSingletons();
    // Looks up globalSnd at each click rather than capturing it, so a click while there is no
    // sound manager is silent.
    GuiClickSound = [] {
        if (globalSnd) globalSnd->click();
    };
}

namespace {

/// Told by a second copy of the game before it ends.
constexpr const char* kAlreadyRunning =
    "Tessarin is already open. Only one copy of the game can play at a time, so this one "
    "closes now and changes nothing: go on in the window that is open.";

// Shared by the normal end and by the lost-display callback. It writes whatever is in memory, so
// it must not run before the settings and profiles have been loaded.
void saveEverything() {
    options->saveOptions();
    profileManager->saveProfiles();
}
}  // namespace

void RunProgram() {
    CreateProgram();
    StartProgram();
}

void StartProgram() {
    // Sets myDocsFolder, from which TakeRunningLock builds the path of its lock file.
    systemSetup();
    // Before anything is written: the settings are written when they are missing.
    if (!TakeRunningLock()) {
        plat::Notify(kAlreadyRunning);
        // Ends the process directly, not through EndProgram: that would save this copy's unloaded
        // defaults over the files of the copy that is playing.
        plat::EndProcess(1);
    }
    plat::SeedRnd(plat::Millisecs());
    options->loadOptions();
    options->openScreen();
    InitLauncherAtStart("tessarin", LauncherAddress());
    LoadSideFrames();
    LauncherAppInitiation();
    branding->setup();
    branding->mainLoop();
    // The custom cursor image is loaded by the loading screen, so TMouse::draw shows nothing until
    // then.
    loadingScreen->PART1();
    loadingScreen->PART2();
    loadingScreen->PART3();
    loadingScreen->PART4();
    loadingScreen->PART5();
    loadingScreen->fadeUp();
    // Has to precede the controller's loop, which reads the current profile on every pass.
    profileManager->loadProfiles();
    // Only now is there something of the player's to keep: a save before this point
    // would write the defaults over their files.
    plat::OnDisplayLost(saveEverything);
    // Does not return: the process ends inside it, through the END id or through the quit keys and
    // the close request that _updateSystem checks.
    control->mainLoop();
}

void EndProgram() {
    // Saving comes first because EndProcess does not come back.
    saveEverything();
    plat::EndProcess(0);
}
