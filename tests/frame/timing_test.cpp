/*
 * Checks the frame timer, the preparation of a screen's first frame, and the approach() step used
 * for fades. Time moves only through plat::headless::Advance, so intervals are exact and no test
 * really waits. A delta of 1 stands for a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "frame/screen.h"
#include "frame/timing.h"
#include "platform/headless.h"
#include "rig/rig.h"

namespace {

class FrameTiming : public ::testing::Test {
protected:
    void SetUp() override {
        rig::EnsurePlatform();
        timer = TDeltaTime::Create(60);
        // The first update sets the starting point, so the first deltaAfter() measures its own
        // interval and not the time since the timer was made.
        timer->Update();
    }
    float deltaAfter(int ms) {
        plat::headless::Advance(ms);
        timer->Update();
        return timer->CurrDelta();
    }
    std::unique_ptr<TDeltaTime> timer;
};

TEST_F(FrameTiming, DeltaIsTheLastIntervalInSixtiethsOfASecond) {
    EXPECT_FLOAT_EQ(deltaAfter(0), 0.0f);
    // 17 ms * 60 / 1000 = 1.02.
    EXPECT_NEAR(deltaAfter(17), 1.02f, 1e-5);
    EXPECT_NEAR(deltaAfter(50), 3.0f, 1e-5);
    EXPECT_NEAR(deltaAfter(5000), 300.0f, 1e-3);  // not bounded: a long pause passes at once
}

TEST_F(FrameTiming, CountsFramesOverEachFullSecond) {
    // Intervals of 16, 17 and 17 ms make 50 ms for three frames, which is 60 a second over five
    // seconds. Where a full second falls between two frames, the count may be 59.
    for (int i = 0; i < 300; ++i) deltaAfter(i % 3 == 0 ? 16 : 17);
    EXPECT_GE(timer->FPS(), 59);
    EXPECT_LE(timer->FPS(), 60);
}

TEST(FramePreparation, KeepsTheTimeOfALongSetUpOutOfTheFirstFrame) {
    rig::EnsurePlatform();
    // This is the global timer that screens use, apart from the fixture's own.
    deltaTime = TDeltaTime::Create(60);
    plat::headless::Advance(4000);
    TEkran screen;
    // Without this call the next update would take in the 4000 ms of set-up, a delta of 240.
    screen._prepareDelta();
    EXPECT_EQ(delta, 0.0f);
}

struct Step {
    float value, target, step, expected;
};

class Approach : public ::testing::TestWithParam<Step> {};

TEST_P(Approach, LandsOnTheTargetWithoutPassingIt) {
    const Step s = GetParam();
    // The step is a positive size, and the target's side gives the direction. When the step is
    // larger than the distance left, the result is the target itself: 0.02 - 0.05 would be -0.03,
    // but 0 is returned.
    EXPECT_FLOAT_EQ(approach(s.value, s.target, s.step), s.expected);
}

INSTANTIATE_TEST_SUITE_P(Fades, Approach,
                         ::testing::Values(Step{0.98f, 1, 0.05f, 1},       // not 1.03
                                           Step{0, 1, 50, 1},              // a huge delta
                                           Step{0.5f, 0.5f, 0.05f, 0.5f},  // settled
                                           Step{0.5f, 0, 0.05f, 0.45f},    // downward
                                           Step{0.02f, 0, 0.05f, 0}));

}  // namespace
