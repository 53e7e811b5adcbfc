/*
 * Brings the real program up in stages for a test: CreateGame takes a new home, clears the input
 * state and removes the frame hook before CreateProgram runs, and BootGame goes on to load the
 * options and open the screen.
 */
#include "rig/game.h"

#include "frame/display.h"
#include "frame/folders.h"
#include "frame/program.h"
#include "platform/headless.h"
#include "platform/input_state.h"
#include "profile/options.h"
#include "rig/rig.h"

namespace rig {

void CreateGame(int desktopWidth, int desktopHeight) {
    EnsurePlatform();
    FreshHome();
    plat::detail::inputState() = plat::detail::InputState{};
    plat::headless::OnFrame({});
    plat::headless::SetDesktopSize(desktopWidth, desktopHeight);
    pierwszeUruchomienie = 1;
    ShowSpecialBorders = 0;
    CreateProgram();
}

void BootGame(int desktopWidth, int desktopHeight) {
    CreateGame(desktopWidth, desktopHeight);
    systemSetup();
    options->loadOptions();
    options->openScreen();
    LoadSideFrames();
}

// Only ProcessEnded is turned into a status; another exception thrown by `body` passes through to
// the caller.
int ExitStatusOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const plat::headless::ProcessEnded& ended) {
        return ended.status;
    }
    return -1;
}

std::string SettingsFile() {
    return myDocsFolder + "/Data/settings.dat";
}

}  // namespace rig
