// The map's seven timed emitters: what each firing spawns, their periods, a long frame,
// where the spawns land, and the crowd of particles they keep alive on a visit.

#include <climits>
#include <cmath>

#include "map_fixture.h"
#include "platform/headless.h"

namespace maptest {
namespace {

class MapEmitters : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        mapScreen->setup();
        clearParticles();
    }

    /// Particles that one environment step adds.
    static int spawned() {
        const std::size_t before = particlesList.size();
        mapScreen->_updateEnviroment();
        return static_cast<int>(particlesList.size() - before);
    }

    /// Only the emitter of this due time may fire.
    static void onlyDue(int TMapScreen::*dueTime) {
        for (int TMapScreen::*d :
             {&TMapScreen::vulcanoTime, &TMapScreen::magicTime, &TMapScreen::lavATime,
              &TMapScreen::fogTime, &TMapScreen::magicFogTime, &TMapScreen::snowTime,
              &TMapScreen::waterTime}) {
            (*mapScreen).*d = d == dueTime ? 0 : INT_MAX;
        }
    }
};

// 4 smoke puffs, 2 for the sparkle, 10 lava sparks, 44 + 21 fog puffs, 13 flakes, 100 glints.
constexpr int kAllOnce = 4 + 2 + 10 + 44 + 21 + 13 + 100;

TEST_F(MapEmitters, EachFiresOnceWhenDueAndMissedPeriodsAreNotMadeUp) {
    struct Step {
        int waitMs;  // since the step before
        int spawned;
    };
    const Step steps[] = {
        {0, kAllOnce},           // the due times start at 0
        {0, 0},                  // nothing is due again in the same millisecond
        {11, 10},                // lava's 10 ms have passed
        {250, 10 + 4 + 2 + 13},  // a long frame: lava, smoke, sparkle, snow, once each
        {4000, kAllOnce},        // everything, the fog banks too
        {1, 0},                  // each counts its period from its firing
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.waitMs);
        plat::headless::Advance(s.waitMs);
        EXPECT_EQ(spawned(), s.spawned);
    }
}

TEST_F(MapEmitters, DueTimesCarryOverFromOneVisitToTheNext) {
    mapScreen->_updateEnviroment();
    const int fogDue = mapScreen->fogTime;
    EXPECT_GT(fogDue, plat::headless::Now());
    script.click(kShown, kMenu);
    visit();
    EXPECT_EQ(mapScreen->fogTime, fogDue) << "the visit was shorter than the fog's period";
    EXPECT_TRUE(particlesList.empty()) << "the visit's end clears the particles";
}

TEST_F(MapEmitters, SpawnsLandOnTheirPoints) {
    // Fog and coloured fog: every point in index order, each puff up to 3 units off.
    struct Case {
        int TMapScreen::*dueTime;
        std::span<const TDim> points;
    };
    for (const Case& c : {Case{&TMapScreen::fogTime, mapScreen->fogDim},
                          Case{&TMapScreen::magicFogTime, mapScreen->magicFogDim}}) {
        clearParticles();
        onlyDue(c.dueTime);
        mapScreen->_updateEnviroment();
        const auto puffs = particlesList.items();
        ASSERT_EQ(puffs.size(), c.points.size());
        for (std::size_t k = 0; k < puffs.size(); ++k) {
            SCOPED_TRACE(k);
            const float dx = puffs[k]->x1 - c.points[k].x, dy = puffs[k]->y1 - c.points[k].y;
            EXPECT_LE(std::abs(dx), 3);
            EXPECT_LE(std::abs(dy), 3);
            EXPECT_EQ(dx, std::round(dx)) << "whole units";
        }
    }

    // Lava and water: points drawn from their tables; lava sparks start within a unit.
    const auto nearest = [](std::span<const TDim> points, const TParticle& p) {
        float best = 1e9f;
        for (const TDim& d : points) {
            best = std::min(best, std::max(std::abs(p.x1 - d.x), std::abs(p.y1 - d.y)));
        }
        return best;
    };
    clearParticles();
    onlyDue(&TMapScreen::lavATime);
    mapScreen->_updateEnviroment();
    ASSERT_EQ(particlesList.size(), 10u);
    for (const auto& spark : particlesList.items()) {
        EXPECT_LE(nearest(mapScreen->lavaDim, *spark), 1);
    }
    clearParticles();
    onlyDue(&TMapScreen::waterTime);
    mapScreen->_updateEnviroment();
    ASSERT_EQ(particlesList.size(), 100u);
    for (const auto& glint : particlesList.items()) {
        EXPECT_EQ(nearest(mapScreen->waterDim, *glint), 0);
    }
}

TEST_F(MapEmitters, AVisitKeepsAboutAThousandParticlesAlive) {
    // Lava about 300, water, snow and smoke about 200 each, sparkles 50, fog banks 130
    // or more: counted over the last seconds of a twelve-second visit.
    constexpr long kSettled = 600, kEnd = 720;
    std::size_t least = SIZE_MAX, most = 0;
    for (long f = kSettled; f < kEnd; ++f) {
        script.at(f, [&] {
            least = std::min(least, particlesList.size());
            most = std::max(most, particlesList.size());
        });
    }
    script.shoot(kEnd, shot("particles")).click(kEnd, kMenu);
    EXPECT_EQ(visit(), "MAIN-MENU");
    EXPECT_GT(least, 800u);
    EXPECT_LT(most, 1400u);
    std::printf("particles alive on the map: %zu to %zu\n", least, most);
}

}  // namespace
}  // namespace maptest
