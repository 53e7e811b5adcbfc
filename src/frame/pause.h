#pragma once
// The pause screen of a suspended application: the frame drawn so far stays on screen,
// darkened, with the pause text over it, until the application is active again.

#include <string>

#include "platform/gfx.h"

/// Set by the game screen's set-up; empty and none before it.
extern std::string pauseText;
extern plat::FontPtr pauseFont;

/// Returns once the application is active again; the music pauses meanwhile.
int SuspendPause();
