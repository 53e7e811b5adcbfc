/*
 * Copies the platform's mouse state into one object, so that all code reading it between two
 * updates sees the same position and buttons. The hit tests work on that stored position.
 */
#include "frame/mouse.h"

#include "gui/look.h"
#include "gui/records.h"
#include "platform/aspect.h"
#include "platform/input.h"
#include "profile/options.h"

std::unique_ptr<TMouse> mouse;
plat::ImagePtr TMouse::img;

void TMouse::clear() {
    leftPressed = rightPressed = midPressed = 0;
    leftHolded = rightHolded = midHolded = 0;
}

void TMouse::update() {
    x = plat::AspectMouseX();
    y = plat::AspectMouseY();
    leftPressed = plat::MouseHit(plat::kLeftButton);
    rightPressed = plat::MouseHit(plat::kRightButton);
    midPressed = plat::MouseHit(plat::kMiddleButton);
    leftHolded = plat::MouseDown(plat::kLeftButton) ? 1 : 0;
    rightHolded = plat::MouseDown(plat::kRightButton) ? 1 : 0;
    midHolded = plat::MouseDown(plat::kMiddleButton) ? 1 : 0;
}

void TMouse::draw() const {
    // Draws nothing until the cursor image has been loaded and the options exist.
    if (!img || !options || options->customCursor == 0) return;
    setLook();
    plat::DrawImage(img, x, y);
}

int TMouse::inDim(const TDim& box) const {
    return inRect(box.x, box.y, box.w, box.h);
}

int TMouse::inRect(float rx, float ry, float rw, float rh) const {
    // All four edges count as inside: with rx 10 and rw 20, both 10 and 30 hit, so boxes that
    // touch share their common edge.
    return rx <= x && x <= rx + rw && ry <= y && y <= ry + rh ? 1 : 0;
}
