#pragma once
// The mouse as every screen reads it: one snapshot per frame, in virtual units.

#include <memory>

#include "platform/gfx.h"

struct TDim;

class TMouse {
public:
    void clear();
    void update();
    void draw() const;
    int inDim(const TDim& box) const;
    int inRect(float x, float y, float w, float h) const;

    float x = 0;
    float y = 0;
    int _v = 0;  ///< 1 while the system cursor is hidden for the game's own
    int leftPressed = 0, rightPressed = 0, midPressed = 0;
    int leftHolded = 0, rightHolded = 0, midHolded = 0;

    /// The custom cursor image, loaded by the loading screen.
    static plat::ImagePtr img;
};

extern std::unique_ptr<TMouse> mouse;
