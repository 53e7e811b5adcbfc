#pragma once
// The title screen: the title art with the logo, the title music, and the four buttons
// "play" (pick a kind of puzzle, then continue or start anew), "settings" (the options
// overlay), "more" (other games) and "x" (quit, after a question). It makes sure a current
// profile exists once it is fully shown. Its loop hands the next screen id to the screen
// controller. The mode picker, the continue dialog and the credits paint it behind them.

#include <memory>
#include <string>

#include "frame/screen.h"
#include "gui/himage.h"
#include "platform/gfx.h"

class TMainMenu : public TEkran {
    /// The bytes of `font`, which must outlive it: declared first, so it goes last.
    std::string fontData;

public:
    void setup();
    void Setup() override { setup(); }
    /// Paints the whole title screen; the glow of the logo moves on with every call.
    void draw() override;
    void update() override;

    void _drawLogo();
    void _drawBack();
    void _drawManagerButton() {}
    /// Once the screen is fully shown, makes sure there is a current profile.
    void _updateProfileCheck();
    void _updateProfileButton() {}
    void _updateCredits() {}
    void _prepareSelf();
    void _prepareCredits();
    void prepare();
    /// Runs the title screen until a choice has faded it out; returns the next screen id:
    /// "NEW-GAME-PICROSS", "NEW-GAME-FILL", "MORE-GAMES", "END", or on continue the screen
    /// the current profile resumes with.
    std::string mainLoop();

    // The buttons.
    void goExit();
    void goMore();
    void goSettings();
    /// The profile screen; no button leads here.
    void goManager();
    void goPlay();
    void goContinue();
    void goNew();

    THImagePtr back;
    THImagePtr ramkaDol;    ///< the bottom frame ("ramka": frame)
    THImagePtr ramkaPrawo;  ///< the top frame, against the right edge
    THImagePtr logo;
    plat::FontPtr font;    ///< read from the resource folder's own font file; nothing draws it
    float managerX = 512;  ///< where a profile button would go; nothing reads it
    float managerY = 714;
    int creditsTime = 0;   ///< the millisecond clock 20 s after the last opening or choice
    std::string txtHello;  ///< unused greetings
    std::string txtHello1;
    std::string txtHello2;
    std::string txtAreYouSure;  ///< the question before quitting
    float bla = 0;              ///< the logo's glow, 0 to 1 and back
    float dBla = 0;             ///< where the glow is heading, 0 or 1
    int butOver = 0;
};

extern std::unique_ptr<TMainMenu> mainMenu;
