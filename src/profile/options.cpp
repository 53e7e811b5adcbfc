/*
 * Holds the player's settings and carries them between the settings file, the display, the system
 * cursor and the sound manager. Loading fills the fields and passes on only the volumes; the
 * display and the cursor change when openScreen and setupMouse are called. The sound manager may
 * be absent, in which case the volumes simply stay in the fields.
 */
#include "profile/options.h"

#include "datafiles/rcm.h"
#include "frame/display.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/text.h"
#include "sound/global_snd.h"

std::unique_ptr<TOptions> options;

namespace {
constexpr float kSilentVolume = 0.05f;  // a stored volume below this loads as silence
}

TOptions::TOptions() {
    id = "OPTIONS";
}

std::string SettingsPath() {
    return myDocsFolder + "/Data/settings.dat";
}

int TOptions::setupMouse() {
    if (customCursor != 0) {
        mouse->_v = 1;
        plat::HideMouse();
    } else {
        mouse->_v = 0;
        plat::ShowMouse();
    }
    return 0;
}

int TOptions::loadLastMusic() {
    if (lastLoadedMusic != 0 && globalSnd) globalSnd->_setupExctMusic(lastLoadedMusic);
    return 0;
}

int TOptions::saveOptions() {
    // All values, flags included, go in as floats, and loadOptions reads the flags back as
    // integers. The keys must match in both methods.
    auto file = createRCMFile();
    file->setFloat("settings::fullScreen", static_cast<float>(fullScreen), 0);
    file->setFloat("settings::wideScreen", static_cast<float>(wideScreen), 0);
    file->setFloat("settings::customCursor", static_cast<float>(customCursor), 0);
    file->setFloat("settings::musicVolume", musicVol, 0);
    file->setFloat("settings::soundVolume", soundVol, 0);
    file->setFloat("settings::muteSound", static_cast<float>(muteSound), 0);
    file->setFloat("settings::muteMusic", static_cast<float>(muteMusic), 0);
    file->setFloat("settings::lastLoadedMusic1", static_cast<float>(lastLoadedMusic), 0);
    MakeFolders(plat::ExtractDir(SettingsPath()));  // removed while the game ran
    KeepRunningLock();
    file->save(SettingsPath());
    return 0;
}

int TOptions::loadOptions() {
    // With no file yet, the current field values are written first, so the load below has a file
    // to read.
    if (!plat::Exists(SettingsPath())) saveOptions();
    const auto file = loadRCMFile(SettingsPath());
    fullScreen = file->getInt("settings::fullScreen");
    wideScreen = file->getInt("settings::wideScreen");
    customCursor = file->getInt("settings::customCursor");
    soundVol = file->getFloat("settings::soundVolume", 0);
    musicVol = file->getFloat("settings::musicVolume", 0);
    lastLoadedMusic = file->getInt("settings::lastLoadedMusic1");
    muteSound = file->getInt("settings::muteSound");
    muteMusic = file->getInt("settings::muteMusic");
    // The negated comparison also catches NaN, for which every ordering test is false. A stored
    // 0.04 becomes 0, while 0.06 stays.
    if (!(musicVol >= kSilentVolume)) musicVol = 0;
    if (!(soundVol >= kSilentVolume)) soundVol = 0;
    if (globalSnd) {
        globalSnd->setMusicVol(musicVol);
        globalSnd->setSoundVol(soundVol);
    }
    CheckIfStrechIsPossible();
    return 0;
}

int TOptions::openScreen() {
    openScreenASPECT1(kScreenWidth, kScreenHeight, fullScreen, wideScreen);
    return 0;
}

int TOptions::checkSoundStuff() {
    if (musicVol < 0) musicVol = 0;
    if (soundVol < 0) soundVol = 0;
    if (musicVol > 1) musicVol = 1;
    if (soundVol > 1) soundVol = 1;
    if (globalSnd) {
        globalSnd->setMusicVol(musicVol);
        globalSnd->setSoundVol(soundVol);
    }
    return 0;
}

int TOptions::switchScreen() {
    // Any value but 0 counts as full screen, so a stored 2 also turns into 0 here.
    fullScreen = fullScreen != 0 ? 0 : 1;
    openScreen();
    return 0;
}
