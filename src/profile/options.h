#pragma once
// The player's settings (display, cursor, volumes, mutes), stored in the per-user file
// "Data/settings.dat". The same object is the options overlay, the screen that edits them.

#include <memory>
#include <string>

#include "frame/screen.h"
#include "gui/himage.h"
#include "platform/gfx.h"

class TOptions : public TEkran {
public:
    TOptions();

    // ---- The settings ----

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

    // ---- The options overlay ----
    // It runs over a calling screen, which stays drawn, dimmed, behind it: the title screen
    // (which adds the profile screen and the credits) or the game screen, for which it is
    // the pause menu (restart, title screen, back to the map). Every choice acts at once;
    // the settings file is written when the overlay closes.

    /// Loads the texts, the layout, the images and the fonts, once a run.
    void Setup() override;
    void draw() override;
    void update() override;
    /// Opens the overlay over `screen`: saves the current profile, starts the fades and
    /// offers the buttons that suit the caller.
    void prepare(TEkran* screen);
    /// Runs the overlay until it has faded out, then writes the settings; returns "" (closed
    /// with "ok" or Esc), "RESTART", "MAIN-MENU" or "MAP-SCREEN".
    std::string mainLoop(TEkran* screen);

    void _drawBack();
    void _drawPanel();
    void _drawTexts();
    void _drawBars();
    void _drawMutes();
    /// The choice widgets follow their settings; the volume bars follow a drag.
    void _updateGUIOperations();
    /// Without the wide-screen choice neither of its widgets can be seen or clicked.
    void _updateSpecGuiAlpha();
    /// A press on a speaker (a fixed spot, not a widget) mutes or unmutes.
    void _updateMutes();
    /// During a drag of a bar: the pointer beside it, left (A) or right (B), in its band.
    bool mouseInMusicA() const;
    bool mouseInMusicB() const;
    bool mouseInSoundA() const;
    bool mouseInSoundB() const;

    void goProfile();
    void goCREDITS();
    void goBackToMap();
    /// Asks first; on no the overlay stays as it is.
    void goRESTART();
    void goMAINMENU();

    TEkran* ekran = nullptr;  ///< the calling screen ("ekran": screen)
    THImagePtr kosc;          ///< the slider knob, centred
    THImagePtr panel;
    THImagePtr bar;        ///< the frame over each volume fill
    plat::ImagePtr Slash;  ///< the mute slash over a speaker, drawn at half its size
    plat::FontPtr font;
    plat::FontPtr fontTitle;
    int vx = -10;  ///< horizontal offset of the panel, its texts and the bars
    std::string txtMusicVolume;
    std::string txtSoundVolume;
    std::string txtSettings;  ///< the panel's title
    std::string txtFullScreen;
    std::string txtWideScreen;
    std::string txtCustomCursor;
    std::string txtAreYouSure;  ///< asked before a restart
    int barX = 460;             ///< left reference of both bars
    int barAY = 215;            ///< top of the music bar
    int barBY = 285;            ///< top of the sound bar
    float barWidth = 224.0f;    ///< the drag range and the knob's travel
    int holdedMusic = 0;        ///< a drag of the music bar is in progress
    int holdedSound = 0;
    int isMuteSoundOver = 0;  ///< the pointer is over the sound speaker this frame
    int isMuteMusicover = 0;
};

extern std::unique_ptr<TOptions> options;

/// The settings file's path in the per-user folder.
std::string SettingsPath();
