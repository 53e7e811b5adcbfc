// Mistake marks: the pop-up and the flight at the frame factor, the trail, landing in the
// level that launched them, and lists that lose marks while they are walked.

#include <gtest/gtest.h>

#include <memory>

#include "effects_fixture.h"
#include "puzzle/level.h"

namespace {

using effectstest::EffectsTest;

class MistakeMarks : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        level = std::make_unique<TLevel>();
        mainGame->level = level.get();
    }

    /// Frames (updates at the current delta) until no mark is left in the air.
    int framesUntilLanded() {
        int frames = 0;
        while (!flyingRocksList.empty() && frames < 1000) {
            _updateFlyingRocks();
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<TLevel> level;
};

TEST_F(MistakeMarks, AMarkPopsUpFliesAndAddsItsMistakeOnLanding) {
    CreateMistake(300, 300, 2, level.get());
    const auto mark = flyingRocksList.items().front();
    int popUp = 0;
    while (mark->state == TFlyingRock::Phase::PopUp) {
        _updateFlyingRocks();
        ++popUp;
    }
    EXPECT_NEAR(popUp, 50, 1);
    EXPECT_FLOAT_EQ(mark->a, 1);
    EXPECT_FLOAT_EQ(mark->s, 1);
    EXPECT_EQ(level->mistakes, 0);  // not yet: the mistake counts when it lands

    int flight = 0;
    float alphaAtNine = 0;
    while (!flyingRocksList.empty()) {
        _updateFlyingRocks();
        ++flight;
        if (mark->per <= 0.9f) alphaAtNine = mark->a;
    }
    EXPECT_NEAR(flight, 100, 1);
    EXPECT_FLOAT_EQ(alphaAtNine, 1);
    EXPECT_FLOAT_EQ(mark->a, 0);
    EXPECT_FLOAT_EQ(mark->x, 940);  // on the mistake counter
    EXPECT_FLOAT_EQ(mark->y, 380);
    EXPECT_EQ(level->mistakes, 1);
}

TEST_F(MistakeMarks, MarksFollowTheFrameFactor) {
    CreateMistake(300, 300, 0, level.get());
    const int atOne = framesUntilLanded();
    delta = 2;
    CreateMistake(300, 300, 0, level.get());
    const int atTwo = framesUntilLanded();
    EXPECT_NEAR(atOne, 151, 1);
    EXPECT_NEAR(atTwo, 76, 1);
    EXPECT_EQ(level->mistakes, 2);
}

TEST_F(MistakeMarks, TheFirstFlightFrameLeavesATrail) {
    CreateMistake(300, 300, 0, level.get());
    auto mark = flyingRocksList.items().front();
    while (mark->state == TFlyingRock::Phase::PopUp) _updateFlyingRocks();
    EXPECT_TRUE(particlesList.empty());  // the pop-up leaves none
    _updateFlyingRocks();
    EXPECT_EQ(particlesList.size(), 10u);
    _updateFlyingRocks();
    EXPECT_EQ(particlesList.size(), 10u);  // at most a burst every 5 ms
    wait(6);
    _updateFlyingRocks();
    EXPECT_EQ(particlesList.size(), 20u);
}

TEST_F(MistakeMarks, MarksLandInTheirOwnLevelOnly) {
    auto next = std::make_unique<TLevel>();
    CreateMistake(300, 300, 0, level.get());
    CreateMistake(300, 300, 0, next.get());
    // The game screen goes on with the next level before the first mark lands.
    mainGame->level = next.get();
    framesUntilLanded();
    EXPECT_EQ(level->mistakes, 0);
    EXPECT_EQ(next->mistakes, 1);

    // Or drops the marks of the level it no longer plays, without a mistake.
    CreateMistake(300, 300, 0, level.get());
    CreateMistake(300, 300, 0, next.get());
    dropMistakesOfOtherLevels(next.get());
    EXPECT_EQ(flyingRocksList.size(), 1u);
    level.reset();  // the dropped mark's level is gone: nothing refers to it
    framesUntilLanded();
    EXPECT_EQ(next->mistakes, 2);
}

TEST_F(MistakeMarks, MarksLeavingDuringAWalkDoNotDisturbIt) {
    // Marks one frame apart land in successive frames, each removing itself mid-walk.
    for (int i = 0; i < 5; ++i) {
        CreateMistake(100.0f * i, 300, 0, level.get());
        _updateFlyingRocks();
    }
    int frames = 0;
    while (!flyingRocksList.empty() && frames < 1000) {
        const int before = level->mistakes;
        _updateFlyingRocks();
        _drawFlyingRocks();
        EXPECT_LE(level->mistakes - before, 1);
        ++frames;
    }
    EXPECT_EQ(level->mistakes, 5);
    // Two in the same frame land in the same frame, in creation order.
    CreateMistake(100, 100, 0, level.get());
    CreateMistake(200, 100, 0, level.get());
    framesUntilLanded();
    EXPECT_EQ(level->mistakes, 7);
}

TEST_F(MistakeMarks, EffectListsSurviveChangesDuringTheirWalk) {
    struct Counter : TEffect {
        int steps = 0;
    };
    TEffectList<Counter> list;
    for (int i = 0; i < 3; ++i) list.add(std::make_shared<Counter>());
    int walked = 0;
    list.walk([&](Counter& c) {
        ++c.steps;
        ++walked;
        if (walked == 1) c.end();                                // ends itself
        if (walked == 2) list.add(std::make_shared<Counter>());  // one more, reached now
    });
    EXPECT_EQ(walked, 4);
    EXPECT_EQ(list.size(), 3u);

    walked = 0;
    list.walk([&](Counter&) {
        ++walked;
        list.clear();  // the whole list, from inside the walk
    });
    EXPECT_EQ(walked, 1);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.items().empty());
}

}  // namespace
