// Particles on the millisecond clock: their tweens and curve, waiting, the frame they
// leave in, the image table, and the named looks.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "datafiles/rcm.h"
#include "effects/particle_effects.h"
#include "effects_fixture.h"
#include "frame/folders.h"
#include "platform/random.h"

namespace {

using effectstest::EffectsTest;

// Makes particles from chosen numbers or through the named looks, moves the virtual clock with
// wait, and calls _drawParticles, which both updates and draws them. The checks then read the
// particle's fields and whether it is still in its list. The creating functions return plain
// pointers while the list shares ownership, so such a pointer is read only while the particle is
// listed or a copy of the items keeps it alive. The fixture empties the effect lists around each
// test, but bDir and the image table are globals it leaves alone, so the test that changes them
// tidies up itself.
class Particles : public EffectsTest {};

// Alpha falls from 1 to 0, scale grows from 0.5 to 1.5 and rotation runs from 0 to 360, so half a
// life gives 0.5, 1 and 180.
TParticle* plainParticle(int delay = 0, int life = 1000) {
    // From (100, 100) to (200, 300) with the control point on the start: slow, then fast.
    return createParticle(0, 100, 100, 200, 300, 100, 100, CreateRGB(255, 255, 255), 1, 0, 0.5f,
                          1.5f, 0, 360, plat::Blend::Light, delay, life);
}

TEST_F(Particles, TweensAndCurveFollowTheClock) {
    TParticle* p = plainParticle();
    ASSERT_NE(p, nullptr);
    _drawParticles();
    EXPECT_FLOAT_EQ(p->a, 1);
    EXPECT_FLOAT_EQ(p->x, 100);
    wait(500);
    _drawParticles();
    EXPECT_FLOAT_EQ(p->a, 0.5f);
    EXPECT_FLOAT_EQ(p->s, 1);
    EXPECT_FLOAT_EQ(p->r, 180);
    // With the control point on the start, the end point weighs t squared: at t = 0.5, x is 100 +
    // 0.25 * 100 = 125 and y is 100 + 0.25 * 200 = 150.
    EXPECT_FLOAT_EQ(p->x, 125);  // a quarter of the way in half the time
    EXPECT_FLOAT_EQ(p->y, 150);
    wait(500);
    _drawParticles();  // age equal to the life: still there
    EXPECT_EQ(particlesList.size(), 1u);
    EXPECT_FLOAT_EQ(p->x, 200);
    wait(1);
    _drawParticles();  // past its life: drawn once more at its end values, then gone
    EXPECT_TRUE(particlesList.empty());
}

TEST_F(Particles, ReversedAlphaPeaksAtMidLife) {
    TParticle* p = createParticle(0, 10, 10, 10, 10, 10, 10, CreateRGB(255, 255, 255), 0, 1, 1, 1,
                                  0, 0, plat::Blend::Alpha, 0, 1000);
    // The flag is set after creation but before the first draw, so it shapes the whole life.
    p->reverseAlpha = true;
    // Samples at ages 0, 250, 500, 750 and 1000. The tween from 0 to 1 runs at double speed up to
    // mid-life and then back, so age 250 gives 0.5 rather than 0.25.
    const float expected[] = {0, 0.5f, 1, 0.5f, 0};
    for (float a : expected) {
        _drawParticles();
        EXPECT_FLOAT_EQ(p->a, a);
        wait(250);
    }
}

TEST_F(Particles, ADelayedParticleWaitsUnseenAndLivesFromItsFirstUpdate) {
    TParticle* p = plainParticle(600, 1000);
    wait(599);
    _drawParticles();
    // A bornTime of 0 marks a particle that is still waiting; the update at exactly 600 ms stamps
    // it with the current time.
    EXPECT_EQ(p->bornTime, 0);
    wait(1);
    _drawParticles();
    EXPECT_EQ(p->bornTime, now());
    // Age counts from bornTime, not from creation: the particle is still listed 1600 ms after it
    // was made and gone at 1601.
    wait(1000);
    _drawParticles();
    EXPECT_EQ(particlesList.size(), 1u);
    wait(1);
    _drawParticles();
    EXPECT_TRUE(particlesList.empty());  // about 1600 ms after it was made
}

TEST_F(Particles, AStartAtTheOriginMakesNothing) {
    EXPECT_EQ(createParticle(0, 0, 0, 5, 5, 0, 0, CreateRGB(1, 1, 1), 1, 0, 1, 1, 0, 0,
                             plat::Blend::Light, 0, 100),
              nullptr);
    // One coordinate other than zero is enough; only a start with both at zero is refused, so
    // callers that may pass such a start must expect a null pointer.
    EXPECT_NE(createParticle(0, 0, 5, 5, 5, 0, 0, CreateRGB(1, 1, 1), 1, 0, 1, 1, 0, 0,
                             plat::Blend::Light, 0, 100),
              nullptr);
    TParticleList own;
    createParticle(0, 1, 1, 5, 5, 0, 0, CreateRGB(1, 1, 1), 1, 0, 1, 1, 0, 0, plat::Blend::Light, 0,
                   100, &own);
    EXPECT_EQ(own.size(), 1u);
    // The one particle here is the one made at (0, 5) above; a particle given its own list does
    // not enter the shared one as well.
    EXPECT_EQ(particlesList.size(), 1u);
    clearParticles(&own);
    EXPECT_TRUE(own.empty());
}

TEST_F(Particles, DrawingAListPutsTheDrawingStateBack) {
    // Every value set here differs from the neutral one checked below, so the test shows that
    // drawing resets the state to fixed defaults and does not restore what the caller had.
    plat::SetScale(3, 3);
    plat::SetBlend(plat::Blend::Light);
    plat::SetAlpha(0.2f);
    plat::SetRotation(45);
    plat::SetColor(1, 2, 3);
    _drawParticles();  // even an empty list
    float sx = 0, sy = 0;
    plat::GetScale(sx, sy);
    int r = 0, g = 0, b = 0;
    plat::GetColor(r, g, b);
    EXPECT_FLOAT_EQ(sx, 1);
    EXPECT_EQ(plat::GetBlend(), plat::Blend::Alpha);
    EXPECT_FLOAT_EQ(plat::GetAlpha(), 1);
    EXPECT_FLOAT_EQ(plat::GetRotation(), 0);
    EXPECT_EQ(r + g + b, 3 * 255);
}

TEST_F(Particles, TheImageTableHoldsTheHighestNumberPlusOne) {
    const std::string folder = rig::MakeTempDir() + "/";
    std::filesystem::create_directories(folder + "gfx/particles");
    std::filesystem::create_directories(folder + "data");
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    plat::headless::SavePng(folder + "gfx/particles/spark.png", 4, 4, pixels);
    auto list = createRCMFile();
    // The highest image number is 3, so the table gets 3 + 1 = 4 entries, numbered 0 to 3.
    list->setFloat("particles::i", 3, 0);
    list->setString("particles::p1", "gfx/particles/spark.png", 0);
    list->setString("particles::p2", "gfx/particles/none.png", 0);
    list->save(folder + "data/particles.dat");

    const std::string oldDir = bDir;
    bDir = folder;
    // Earlier notifications are dropped so that the exact comparison below sees only those of
    // setupParticles.
    plat::headless::ClearLogs();
    setupParticles();
    bDir = oldDir;
    ASSERT_EQ(TParticle::img.size(), 4u);
    EXPECT_NE(TParticle::img[1], nullptr);
    EXPECT_EQ(TParticle::img[2], nullptr);
    const auto& notes = plat::headless::Notifications();
    // Entries 0 and 3 have no path in the data file, so their notices end after the colon; entry 2
    // has a path but no file. The order follows the numbers.
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "NO PARTICLE IMG: ", "NO PARTICLE IMG: gfx/particles/none.png",
                         "NO PARTICLE IMG: "}));
    // A particle of a missing image, or beyond the table, draws nothing and ends as usual.
    createParticle(9, 5, 5, 5, 5, 5, 5, CreateRGB(1, 1, 1), 1, 0, 1, 1, 0, 0, plat::Blend::Light, 0,
                   10);
    _drawParticles();
    wait(20);
    _drawParticles();
    EXPECT_TRUE(particlesList.empty());
    // The table outlives the test, so it is emptied for the tests that follow.
    TParticle::img.clear();
}

TEST_F(Particles, NamedLooksKeepToTheirRanges) {
    // A fixed seed makes the 50 rounds draw the same random values on each run.
    plat::SeedRnd(7);
    for (int i = 0; i < 50; ++i) {
        clearParticles();
        createFog(300, 300);
        createSnowParticle();
        createVulcanoSmoke1(400, 400);
        TParticle* spoke = createShowStageParticle(500, 500, 0, 0.5f);
        // The items come in creation order: fog, snow, smoke, spoke. The indexes below rely on it.
        const auto made = particlesList.items();
        ASSERT_EQ(made.size(), 4u);
        const TParticle& fog = *made[0];
        EXPECT_TRUE(fog.reverseAlpha);
        EXPECT_TRUE(fog.lifeTime == 8000 || fog.lifeTime == 9000 || fog.lifeTime == 10000);
        EXPECT_FLOAT_EQ(fog.x1, fog.x2);
        const TParticle& snow = *made[1];
        EXPECT_GE(snow.x1, 332);
        EXPECT_LE(snow.x1, 684);
        EXPECT_GE(snow.y1, 50);
        EXPECT_LE(snow.y1, 60);
        EXPECT_FLOAT_EQ(snow.x2, snow.x1 - 30);
        EXPECT_GE(snow.y2 - snow.y1, 50);
        EXPECT_LE(snow.y2 - snow.y1, 70);
        const TParticle& smoke = *made[2];
        EXPECT_EQ(smoke.lifeTime, 5000);
        // startTime is an absolute clock time, so subtracting now gives the delay that is left.
        EXPECT_LE(smoke.startTime - now(), 250);
        // The last argument of 0.5 becomes a life of 500 ms, and the spoke runs outwards from x =
        // 500, from about 10 to about 45 away.
        EXPECT_EQ(spoke->lifeTime, 500);
        EXPECT_NEAR(spoke->x1, 510, 3);
        EXPECT_NEAR(spoke->x2, 545, 3);
    }
    // The magic sparkle: a glow and a core on one curve, both reversed.
    clearParticles();
    TParticle* core = CreateMagicParticle(200, 200);
    const auto both = particlesList.items();
    ASSERT_EQ(both.size(), 2u);
    // The glow is listed first and the core second; the caller gets only the core.
    EXPECT_EQ(both[1].get(), core);
    EXPECT_FLOAT_EQ(both[0]->x2, core->x2);
    EXPECT_FLOAT_EQ(both[0]->startS, core->startS * 1.1f);
    EXPECT_TRUE(both[0]->reverseAlpha && core->reverseAlpha);
}

}  // namespace
