/*
 * Holds the program in a loop of its own while the application is suspended, redrawing a grabbed
 * copy of the frame under a dark layer and the text. Sounds are paused before the loop and resumed
 * after it.
 */
#include "frame/pause.h"

#include "gui/look.h"
#include "platform/aspect.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "sound/global_snd.h"

std::string pauseText;
plat::FontPtr pauseFont;

namespace {
constexpr float kDarkening = 0.6f;
}

int SuspendPause() {
    if (globalSnd) globalSnd->pauseSounds();
    // Grabbed before the first Cls, which would wipe the frame that is to stay visible.
    const plat::ImagePtr picture =
        plat::GrabImage(0, 0, plat::DisplayWidth(), plat::DisplayHeight());
    plat::MidHandleImage(picture);
    do {
        plat::Cls();
        setLook();
        // One pixel of the grab per display pixel: the picture covers the window exactly.
        plat::SetScale(plat::VirtualWidth() / static_cast<float>(plat::DisplayWidth()),
                       plat::VirtualHeight() / static_cast<float>(plat::DisplayHeight()));
        // The handle was set to the picture's middle, so drawing at the centre of the 1024x768
        // screen covers it evenly. A display 2048 pixels wide with a virtual width of 1024 is
        // drawn at scale 0.5.
        plat::DrawImage(picture, 512, 384);
        plat::SetScale(1, 1);
        plat::SetColor(0, 0, 0);
        plat::SetAlpha(kDarkening);
        plat::DrawRect(0, 0, 1024, 768);
        plat::SetColor(255, 255, 255);
        plat::SetAlpha(1);
        plat::SetImageFont(pauseFont ? pauseFont : plat::DefaultFont());
        const int halfW = plat::TextWidth(pauseText) / 2;
        const int halfH = plat::TextHeight(pauseText) / 2;
        plat::DrawText(pauseText, static_cast<float>(512 - halfW), static_cast<float>(384 - halfH));
        plat::Flip();
        plat::AspectCls();
    } while (plat::AppSuspended());
    if (globalSnd) globalSnd->resumeSounds();
    return 0;
}
