#pragma once
// The loading screen of the start: a background, the logo, a progress bar and a "loading"
// text, shown while the start-up sets the game up in five phases. Every progress step
// presents one frame; the set-up work runs between frames, so the bar stands still while
// it runs. `fadeUp` then fades the screen to black.
//
// Its own text, font and images are read when the object is made, before the display
// opens: the images become drawable once it is open.

#include <memory>
#include <string>

#include "frame/screen.h"
#include "platform/gfx.h"

class TLoadingScreen : public TEkran {
public:
    /// Reads the loading text, the font, a background picked at random and the bar art.
    TLoadingScreen();

    void draw() override;
    void _drawBack();
    void _drawProgress();
    void _drawText();
    void _drawLogo();
    /// Presents one frame of the loading screen; reads no input.
    void drawNormal();

    // The phases of the start-up, called once each in this order.
    void PART1();  ///< the game screen's resources
    void PART2();  ///< the cell and tile catalogues, both campaigns, the palette
    void PART3();  ///< the cursor image
    void PART4();  ///< the sound and music lists
    void PART5();  ///< the profile screen, the tutorial script
    /// Fades the loading screen to black; the quit keys and the close request act here.
    void fadeUp();
    /// One step of the bar, then a frame.
    void progress();

    plat::ImagePtr back;
    plat::FontPtr font;
    std::string txtLoading;
    int p = 0;               ///< steps shown, up to maxProgress
    int maxProgress = 23;    ///< steps that fill the bar; the phases ask for 25, so it ends full
    plat::ImagePtr barBack;  ///< loaded, never drawn
    plat::ImagePtr bar;      ///< the bar's fill, and its shadow while empty
    plat::ImagePtr barFrame;
    plat::ImagePtr glow;  ///< loaded, never drawn
    plat::ImagePtr logo;
    int adp = 0;               ///< every step asked for, without the limit
    int backgroundNumber = 0;  ///< which of the ten backgrounds was picked, from 1

private:
    void progressSteps(int count);
};

extern std::unique_ptr<TLoadingScreen> loadingScreen;
