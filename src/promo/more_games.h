#pragma once
// The more-games carousel: other games as a row of pictures. The front game stands at the
// left at full size, the following ones recede to the right, each smaller than the one
// before; games already passed leave to the left, growing and fading out. The arrow keys
// and the NEXT and PREV buttons slide the row by one game; a click on the front picture
// opens its page in the browser; EXIT or Esc fades to black and back to the title screen.
// Shown from the title screen when the launcher is not available.
//
// The list is "data/MORE_GAMES.dat": games::i, then games::gameK:: id, gfx, url.

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx.h"

class TGui;

/// One slot of the row; a slot without a picture is empty.
struct TGameCom {
    int id = 0;  ///< the game's number in the list
    plat::ImagePtr img;
    float x = 0;  ///< resting centre
    float w = 0;  ///< unused
    float s = 0;  ///< resting scale
    float a = 0;  ///< resting alpha
    std::string url;
};

class TMoreGames {
public:
    TMoreGames();
    ~TMoreGames();

    /// Loads the background, the list, the layout and the labels; at every opening.
    void setup();
    /// The resting scale, centre and alpha of every slot, from the front slot outward.
    void createTabs();
    void _drawBack();
    /// The offsets of slot i from its resting values during a slide.
    float getS(int i) const;
    float getA(int i) const;
    float getAX(int i) const;
    void _drawGames();
    void _drawGui();
    void _drawFade();
    void draw();
    /// Shifts every slot's content one slot toward slot 0, or toward the last slot.
    void moveAllLeft();
    void moveAllRight();
    /// Ends a slide: shifts the row when it went the whole way.
    void check();
    void _updateGames();
    void _updateGui();
    void _updateFade();
    void update();
    void prepare();
    /// Runs the carousel until it has faded out; returns "MAIN-MENU".
    std::string mainLoop();
    /// Slides the next game in list order to the front, when there is one.
    void _prev();
    /// Slides the previous game back to the front, when there is one.
    void _next();

    std::unique_ptr<TGui> gui;
    float fade = 0;  ///< the black overlay
    float dFade = 0;
    plat::ImagePtr back;
    std::vector<TGameCom> games;     ///< from the far left (0) to the far right
    int ind = 0;                     ///< the front slot
    float p = 0;                     ///< the running slide, -1 to 1; 0 at rest
    float dP = 0;                    ///< the slide's target: -1, 0 or 1
    const TGameCom* over = nullptr;  ///< the front slot while the pointer is on its picture
    int _yy = 340;                   ///< the row's centre line
    plat::ImagePtr readImg[2];       ///< the label below each game; the hovered front's
};

extern std::unique_ptr<TMoreGames> moreGames;
