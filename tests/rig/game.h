#pragma once
// Starting the real game inside a test: a fresh home, the program body's set-up and the
// start-up sequence as far as a test wants it, on the headless platform.

#include <functional>
#include <string>

namespace rig {

/// A fresh home and keyboard, the desktop of the given size, then the program body's
/// set-up: fonts, globals, window title, singletons. No display is open yet.
void CreateGame(int desktopWidth = 1440, int desktopHeight = 900);
/// CreateGame, then the start-up sequence up to an open display and the side frames.
void BootGame(int desktopWidth = 1440, int desktopHeight = 900);

/// Runs `body` until the process would end; returns the exit status, or -1 when `body`
/// returned without ending the process.
int ExitStatusOf(const std::function<void()>& body);

/// The per-user settings file of the current home.
std::string SettingsFile();

}  // namespace rig
