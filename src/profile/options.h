#pragma once
// The player's settings (display, cursor, volumes, mutes), stored in the per-user file
// "Data/settings.dat". The same object is the options overlay, the screen that edits them.

#include <memory>

#include "frame/screen.h"

class TOptions : public TEkran {
public:
    TOptions();

    /// Shows or hides the system cursor to match `customCursor`.
    int setupMouse();
    /// Asks the sound manager to load `lastLoadedMusic` ahead; nothing calls it.
    int loadLastMusic();
    /// Writes the eight settings to the settings file, replacing it.
    int saveOptions();
    /// Reads the settings file (writing the defaults first when it is missing) and hands
    /// the volumes to the sound manager.
    int loadOptions();
    int CheckIfStrechIsPossible() { return 0; }
    /// Opens or reopens the display from `fullScreen` and `wideScreen`.
    int openScreen();
    /// Clamps both volumes into 0 to 1 and hands them to the sound manager.
    int checkSoundStuff();
    /// Toggles between full screen and a window; does not save.
    int switchScreen();

    int SCREEN_WIDTH = kScreenWidth;
    int SCREEN_HEIGHT = kScreenHeight;
    int fullScreen = 1;    ///< any value but 0 is full screen
    int wideScreen = 0;    ///< full screen only: stretch the picture over the display
    int customCursor = 0;  ///< the game draws its own cursor
    float soundVol = 0.5f;
    float musicVol = 0.5f;
    int muteSound = 0;
    int muteMusic = 0;
    int lastLoadedMusic = 0;  ///< a track to load ahead; carried through the file
    int cursor = 0;
    int pickedColorType = 0;  ///< style of the palette's cell images
    int canBeStretch = 0;     ///< written by the display code: the wide-screen choice applies
    int debugMode = 1;
};

extern std::unique_ptr<TOptions> options;

/// The settings file's path in the per-user folder.
std::string SettingsPath();
