#pragma once
// The program body: start-up, the globals that live for the whole run, and the end.

#include "gui/himage.h"

/// Non-zero when the resource folder holds "cheats.txt": the developer keys are on.
extern int cheatsOn;
/// Non-zero when the resource folder holds "data/launcher.txt".
extern int isLauncherAvailable;
/// The side frame images that fill the bands beside a letterboxed full screen.
extern THImagePtr screenFrameL;
extern THImagePtr screenFrameR;

/// Everything that runs once when the application has started; never returns.
[[noreturn]] void RunProgram();
/// The start-up sequence; its last step is the screen controller's loop.
[[noreturn]] void StartProgram();
/// Saves the settings and the profiles and ends the process with status 0.
[[noreturn]] void EndProgram();

/// Loads the side frame images and sets their handles.
void LoadSideFrames();

/// The body's steps before the start-up sequence, for tests: fonts, globals, the window
/// title, the singletons.
void CreateProgram();
