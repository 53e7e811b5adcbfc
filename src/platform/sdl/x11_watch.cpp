// Kept apart from the SDL backend: Xlib's header defines names such as None and Status.
#include "platform/sdl/x11_watch.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace plat::sdl {

namespace {

void (*onLost)() = nullptr;

// Xlib ends the process when this returns, so it never does.
int connectionBroken(Display*) {
    if (onLost) onLost();
    std::_Exit(1);
}

}  // namespace

void WatchX11Connection(void (*lost)()) {
    onLost = lost;
    XSetIOErrorHandler(&connectionBroken);
}

}  // namespace plat::sdl
