#pragma once
// The mode picker ("tryb" is Polish for mode): a panel over the title screen on which the
// player picks the campaign to play, Kestrava (Picross, widget "kestrava") or Dovod (Fill,
// widget "normal"). Under each choice a row of ten markers shows how many stages of that
// campaign the current profile has passed; the next one to pass pulses. A click outside
// the panel closes it without a choice.

#include <array>
#include <memory>
#include <string>

#include "frame/screen.h"
#include "gui/himage.h"
#include "platform/gfx.h"

class TPickTryb : public TEkran {
public:
    void setup();
    void Setup() override { setup(); }
    void update() override;
    void draw() override;
    void _drawBack();
    void _drawPanel();
    void _drawStages();
    void prepare();
    /// Runs the picker until it has faded out: 1 Picross, 0 Fill, -1 closed.
    int mainloop();
    /// 1 while the pointer is on the panel, edges included.
    int isPopUpOver() const;

    THImagePtr panel;
    std::array<THImagePtr, 2> pass;  ///< stage markers: 0 not passed, 1 passed
    plat::FontPtr font;              ///< the title's
    std::string titleTxt;
    std::string tryb0;    ///< the label of the Picross row (left)
    std::string tryb1;    ///< the label of the Fill row (right)
    plat::FontPtr font2;  ///< the labels'
    float stagePer = 0;   ///< the pulse of the next marker, 0 to 1; it runs on across openings
    float dStagePer = 0;
    int addpointsY = 40;  ///< how far below the labels the marker rows sit
    int maxPicross = 0;   ///< Picross stages passed
    int maxFill = 0;      ///< Fill stages passed
    int tryb = 0;         ///< the answer
};

extern std::unique_ptr<TPickTryb> pickTryb;
