/*
 * Supplies what the screens share: fades that move by elapsed time, default drawing and updating
 * of a GUI, and the two ends of a frame. _updateSystem opens a frame by refreshing timer, events,
 * mouse and shortcuts; FlipFrame closes it by adding the cursor and side frames and presenting the
 * result.
 */
#include "frame/screen.h"

#include "frame/display.h"
#include "frame/mouse.h"
#include "frame/pause.h"
#include "frame/program.h"
#include "frame/timing.h"
#include "gui/gui.h"
#include "gui/himage.h"
#include "gui/look.h"
#include "platform/aspect.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/system.h"
#include "profile/options.h"
#include "sound/global_snd.h"

namespace {
constexpr int kPrepareUpdates = 101;  // enough back-to-back timer updates for a tiny delta
}

// Going from 0.9 to 1 by 0.2 reaches 1.1 and is set back to 1; the second test then fails, so only
// one direction acts. However long a frame was, the step cannot overshoot.
float approach(float value, float target, float step) {
    if (value < target) {
        value += step;
        if (value > target) value = target;
    }
    if (value > target) {
        value -= step;
        if (value < target) value = target;
    }
    return value;
}

TEkran::TEkran() = default;
TEkran::~TEkran() = default;

void TEkran::_drawGUI() {
    if (gui) gui->draw();
}

void TEkran::_drawFade() {
    setLook({.alpha = fade, .colour = kBlack});
    // Reaches 500 units past the left and top edges, for the bands of a wide display.
    plat::DrawRect(-500, -500, 1524, 1268);
}

void TEkran::_updateGui() {
    // A screen without a GUI is allowed; it has nothing to update.
    if (!gui) return;
    gui->update();
    for (const auto& object : gui->objects) object->SetMyAlpha(alpha);
    gui->setGuiAlpha(alpha);
}

void TEkran::_updateFade() {
    // Scaling by `delta` keeps the duration independent of the frame rate: at speed 0.05, a fade
    // from 0 to 1 takes 20 frames at 60 a second or 10 at 30.
    fade = approach(fade, dFade, fSpeed * delta);
}

void TEkran::_updateAlpha() {
    alpha = approach(alpha, dAlpha, aSpeed * delta);
}

void TEkran::_prepareDelta() {
    // The first update absorbs the time spent on set-up, and the following ones measure almost
    // nothing. Otherwise the first fade step would cover the whole loading time.
    for (int i = 0; i < kPrepareUpdates; ++i) deltaUpdate();
}

int _updateSystem() {
    // Comes first because it also polls system events, which the mouse and key reads below depend
    // on.
    deltaUpdate();
    mouse->update();
    if (plat::AppTerminate() ||
        (plat::KeyDown(plat::key::LeftAlt) && plat::KeyHit(plat::key::F4))) {
        EndProgram();
    }
    if (plat::KeyDown(plat::key::LeftSystem) && plat::KeyHit('Q')) EndProgram();
    if (plat::KeyDown(plat::key::LeftSystem) && plat::KeyHit('F')) {
        options->switchScreen();
        // Written at once, so the chosen mode does not depend on a later save.
        options->saveOptions();
    }
    if (globalSnd) globalSnd->update();
    return 0;
}

int FlipFrame(int noPause) {
    mouse->draw();
    // Checked before presenting, so the pause screen can still grab the frame just drawn.
    if (noPause == 0 && plat::AppSuspended()) SuspendPause();
    if (ShowSpecialBorders != 0) {
        setLook();
        DrawHImage(screenFrameL, 0, 384);
        DrawHImage(screenFrameR, 1024, 384);
    }
    plat::Flip();
    plat::AspectCls();
    return 0;
}

int _drawMouse() {
    mouse->draw();
    return 0;
}
