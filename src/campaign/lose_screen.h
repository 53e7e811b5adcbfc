#pragma once
// The lose dialog: after a lost Picross level it stands over the board, which goes on
// falling apart behind it, and asks whether to try the level again or go to the title
// screen.

#include <memory>
#include <string>

#include "frame/screen.h"
#include "platform/gfx.h"

class TLoseScreen : public TEkran {
public:
    /// The answers of mainLoop.
    static constexpr int kRestart = 0;
    static constexpr int kMainMenu = 1;

    /// Loads the heading, the panel, the layout and the font on the first opening.
    void Setup() override;
    void draw() override;
    /// The system services, the fades, the widgets, and the cells still falling behind.
    void update() override;
    /// The game screen as the loss left it.
    void _drawBack();
    /// The panel and its heading, centred over the board rather than the screen.
    void _drawPanel();
    /// Plays the lose sound once per opening.
    void prepare();
    /// Runs until the dialog has faded out: kRestart ("restart") or kMainMenu ("mainMenu").
    /// Clicks count at any opacity, and the last one before the fade-out has ended wins.
    int mainLoop();

    plat::ImagePtr panel;  ///< drawn at half its size
    std::string txtLose;   ///< the heading
    int loseWynik = kRestart;
    plat::FontPtr font;
};

extern std::unique_ptr<TLoseScreen> loseScreen;
