#pragma once
// Opens the display for the 1024x768 virtual screen, full screen or in a window, and
// chooses how the aspect layer fits the picture onto it.

/// The desktop size when the program started, before any display was opened.
extern int _START_DESKTOP_WIDTH;
extern int _START_DESKTOP_HEIGHT;
/// 1 until the display has been opened once ("first run").
extern int pierwszeUruchomienie;
/// 1 while the side frame images fill the bands beside a letterboxed full screen.
extern int ShowSpecialBorders;

/// Opens or reopens the display for the 1024x768 virtual screen; its one caller names that
/// size as `width` and `height`, and every fit uses 1024x768 whatever they say.
/// Ends the program with a message when no display can be opened at all.
int openScreenASPECT1(int width, int height, int fullScreen, int wideScreen);
int _desktopHeight();
int _desktopWidth();
