#pragma once
// The effect tests run on the virtual clock with the frame factor at 1, every effect list
// empty, and a game screen that plays nothing until a test gives it a level.

#include <gtest/gtest.h>

#include <memory>

#include "effects/flying_tiles.h"
#include "effects/mistake_marks.h"
#include "effects/particles.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "platform/headless.h"
#include "rig/rig.h"

namespace effectstest {

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig::EnsurePlatform();
        delta = 1;
        clearAll();
        mainGame = std::make_unique<TMainGame>();
    }
    void TearDown() override {
        clearAll();
        mainGame.reset();
    }

    static void clearAll() {
        particlesList.clear();
        flyingTiles.clear();
        flyingRocksList.clear();
    }
    /// Moves the virtual clock on.
    static void wait(int ms) { plat::headless::Advance(ms); }
    static int now() { return plat::headless::Now(); }
};

}  // namespace effectstest
