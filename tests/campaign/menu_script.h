#pragma once
// The menu tests' player: the rig's input script, playing from the frame after it is
// made. The tests run the game on a 1024x768 desktop, so a display pixel is a virtual
// unit. A screen still running after `kMaxFrames` fails the test instead of hanging it.

#include "rig/input_script.h"

namespace menus {

class Script : public rig::InputScript {
public:
    static constexpr long kMaxFrames = 3000;

    Script() {
        limit(kMaxFrames);
        start();
    }
};

}  // namespace menus
