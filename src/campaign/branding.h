#pragma once
// The partner splash screens of the start: the partner pictures that the resource folder
// holds ("gfx/branding/partnerscreen-1.jpg" to "-10.jpg", any of them may be absent), each
// faded in from black, held for two seconds and faded out, in the order of their numbers.
// A click after the first half second cuts a picture short. With no picture nothing is
// shown at all.
//
// It runs before the loading screen and reads only the frame timer and the left button:
// no quit keys, no close request, no sound, no pause screen.

#include <deque>
#include <memory>

#include "frame/screen.h"
#include "platform/gfx.h"

class TBranding : public TEkran {
public:
    /// Collects the partner pictures that exist and load, in number order.
    void setup();
    void Setup() override { setup(); }
    void update() override;
    void draw() override;
    /// Shows the pictures; returns 0 when done, at once when there is none.
    int mainLoop();

    /// Starts the fade-out when the picture's time is up; picks the next picture once the
    /// screen is black.
    void _updateTime();
    /// Takes the next picture off the list and starts to lift the black; none when done.
    void getNextImg();
    /// Starts from black with the first picture; 1 when there is nothing to show.
    int prepare();

    std::deque<plat::ImagePtr> imgList;  ///< the pictures still to show
    plat::ImagePtr aktImg;               ///< the picture on show
    int time = 0;  ///< the millisecond clock at which the picture on show starts to fade out
};

extern std::unique_ptr<TBranding> branding;
