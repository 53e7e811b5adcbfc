#include "frame/display.h"

#include <iostream>

#include "platform/aspect.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "profile/options.h"

int _START_DESKTOP_WIDTH = 0;
int _START_DESKTOP_HEIGHT = 0;
int pierwszeUruchomienie = 1;
int ShowSpecialBorders = 0;

namespace {

constexpr int kFullScreenDepth = 32;

// Every fit is of the game's own 1024x768 picture, whatever size the caller names.
constexpr float kVirtualWidth = 1024;
constexpr float kVirtualHeight = 768;

// Aspect modes: stretched; uniform with drawable bands; uniform with black clipped bands.
constexpr int kStretched = 0;
constexpr int kUniformOpenBands = 2;
constexpr int kUniformBlackBands = 3;

// A desktop whose height / width lies in this range is shaped like the virtual screen,
// so stretching it would change nothing worth offering.
constexpr float kNoStretchMin = 0.7f;
constexpr float kNoStretchMax = 0.8f;

[[noreturn]] void noDisplay() {
    std::cerr << "Tessarin cannot open its window: no display is available." << std::endl;
    plat::EndProcess(1);
}

void openWindow() {
    pierwszeUruchomienie = 0;
    ShowSpecialBorders = 0;
    options->canBeStretch = 0;
    bool opened = false;
    if (plat::DesktopHeight() > 768) opened = plat::OpenDisplay(1024, 768, false);
    if (!opened) {
        // The smaller windows fit desktops of at most 600 and 768 pixels; a desktop that was
        // taller at start-up but refused the full-size window gets the larger of the two.
        const int h = _desktopHeight();
        if (h <= 600) {
            opened = plat::OpenDisplay(640, 480, false);
        } else {
            opened = plat::OpenDisplay(819, 614, false);
        }
    }
    if (!opened) noDisplay();
    plat::SetAspectResolution(kVirtualWidth, kVirtualHeight, kUniformBlackBands);
}

}  // namespace

int openScreenASPECT1(int /*width*/, int /*height*/, int fullScreen, int wideScreen) {
    if (fullScreen == 0) {
        openWindow();
        return 0;
    }
    if (pierwszeUruchomienie) {
        pierwszeUruchomienie = 0;
        plat::OpenDisplay(1, 1, false);
    }
    if (plat::DisplayDepth() != kFullScreenDepth) {
        if (!plat::OpenDisplay(plat::DesktopWidth(), plat::DesktopHeight(), true)) {
            openWindow();  // a refused full screen falls back to a window
            return 0;
        }
        const float ratio =
            static_cast<float>(plat::DesktopHeight()) / static_cast<float>(plat::DesktopWidth());
        options->canBeStretch = (ratio >= kNoStretchMin && ratio <= kNoStretchMax) ? 0 : 1;
    }
    if (wideScreen != 0) {
        plat::SetAspectResolution(kVirtualWidth, kVirtualHeight, kStretched);
        ShowSpecialBorders = 0;
    } else {
        plat::SetAspectResolution(kVirtualWidth, kVirtualHeight, kUniformOpenBands);
        ShowSpecialBorders = 1;
    }
    return 0;
}

int _desktopHeight() {
    return _START_DESKTOP_HEIGHT;
}
int _desktopWidth() {
    return _START_DESKTOP_WIDTH;
}
