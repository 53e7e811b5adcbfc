#pragma once
// What the dialog tests share: the whole game set up on a 1024x768 desktop (so a virtual
// unit is a display pixel), and the places of the dialogs' buttons.

#include <gtest/gtest.h>

#include "rig/game.h"
#include "rig/input_script.h"

namespace dialogtest {

/// Screenshots go here, to be looked at by eye.
inline std::string shot(const std::string& name) {
    return "/tmp/tessarin-dialog-" + name + ".png";
}

struct Spot {
    float x, y;
};

// Centres of the buttons, as their layouts place them.
inline constexpr Spot kYes{430, 446};
inline constexpr Spot kNo{594, 446};
inline constexpr Spot kRestart{320, 476};
inline constexpr Spot kMainMenu{504, 476};
inline constexpr Spot kResume{512, 340};
inline constexpr Spot kNew{512, 406};
inline constexpr Spot kExit{512, 472};
inline constexpr Spot kReplay{364, 614};
inline constexpr Spot kStats{512, 614};  // "view" in the same place
inline constexpr Spot kPlay{660, 614};

/// Frames after which a dialog that opened at frame 0 is fully shown.
inline constexpr long kShown = 20;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { rig::BootGame(1024, 768); }

    rig::InputScript script;
};

}  // namespace dialogtest
