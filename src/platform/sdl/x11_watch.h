#pragma once
// The one thing the game asks of X itself: to hear when its server is gone.

namespace plat::sdl {

/// From now on, a broken connection to the X server calls `lost`, which must not return,
/// in place of Xlib's own handler: that one ends the process through exit(), whose exit
/// handlers then close the window on the dead connection and can spin there for good.
void WatchX11Connection(void (*lost)());

}  // namespace plat::sdl
