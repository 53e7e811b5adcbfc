#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "campaign/branding.h"
#include "campaign/menu_script.h"
#include "frame/folders.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

using menus::Script;

// The fixture folder holds partner pictures 2 (teal) and 5 (terracotta), and a number 3
// that is no picture at all.
constexpr std::uint8_t kTeal[] = {0x3a, 0x6a, 0x73};
constexpr std::uint8_t kTerracotta[] = {0xb8, 0x60, 0x3f};
constexpr long kShowFrames = 2000 * 60 / 1000;  // a picture's time, before its fade-out
constexpr long kFadeFrames = 20;

/// What the player saw: per frame, which picture was up (0 none, else the fixture number
/// told by its colour) and how dark the screen was.
struct Seen {
    std::vector<int> picture;
    std::vector<float> fade;

    /// Frames in which picture n could be seen, fully or partly.
    long framesOf(int n) const {
        long count = 0;
        for (std::size_t i = 0; i < picture.size(); ++i) count += picture[i] == n && fade[i] < 1;
        return count;
    }
};

int fixtureNumber(const std::uint8_t* pixel) {
    const auto near = [pixel](const std::uint8_t(&colour)[3]) {
        for (int i = 0; i < 3; ++i) {
            if (std::abs(pixel[i] - colour[i]) > 8) return false;
        }
        return true;
    };
    return near(kTeal) ? 2 : near(kTerracotta) ? 5 : -1;
}

class PartnerSplash : public ::testing::Test {
protected:
    void SetUp() override {
        rig::BootGame(1024, 768);
        bDir = rig::TestData("campaign/branding/");
    }
    void TearDown() override { bDir = rig::Resources(); }

    /// Runs the splash with the script's actions, recording every frame.
    Seen run(Script& script) {
        std::vector<const plat::Image*> shown;
        std::map<const plat::Image*, int> number;  // told once the picture is fully up
        Seen seen;
        const auto record = [&] {
            const plat::Image* image = branding->aktImg.get();
            shown.push_back(image);
            seen.fade.push_back(branding->fade);
            if (image && branding->fade == 0 && !number.contains(image)) {
                const auto pixels = plat::headless::FramePixels();
                number[image] = fixtureNumber(&pixels[(100 * 1024 + 100) * 4]);
            }
        };
        for (long n = 1; n < 1000; ++n) script.at(n, record);
        branding->setup();
        EXPECT_EQ(branding->mainLoop(), 0);
        for (const plat::Image* image : shown) seen.picture.push_back(image ? number[image] : 0);
        return seen;
    }
};

TEST_F(PartnerSplash, ShowsThePicturesInNumberOrderEachForTwoSeconds) {
    Script script;
    const Seen seen = run(script);

    // Picture 3 does not load and is passed over; 2 and 5 show, each faded in from black.
    std::vector<int> order;
    for (int p : seen.picture) {
        if (p != 0 && (order.empty() || order.back() != p)) order.push_back(p);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 5}));
    EXPECT_GT(seen.fade[kFadeFrames - 3], 0.0f);
    EXPECT_EQ(seen.fade[kFadeFrames + 1], 0.0f);
    for (int n : {2, 5}) {
        EXPECT_NEAR(seen.framesOf(n), kShowFrames + kFadeFrames, 3) << "picture " << n;
    }
    // Between the two pictures the screen is black for a frame at least, and the splash
    // ends right after the last one has faded out.
    const auto firstOf5 = std::find(seen.picture.begin(), seen.picture.end(), 5);
    ASSERT_NE(firstOf5, seen.picture.begin());
    EXPECT_EQ(seen.fade[firstOf5 - seen.picture.begin() - 1], 1.0f);
    EXPECT_NEAR(static_cast<long>(seen.picture.size()), 2 * (kShowFrames + kFadeFrames) + 3, 4);
}

TEST_F(PartnerSplash, AClickCutsAPictureShortOnlyAfterItsFirstHalfSecond) {
    struct Case {
        long clickFrame;
        long expectedFramesOf2;
    };
    const Case cases[] = {
        {15, kShowFrames + kFadeFrames},  // 250 ms: too early, not remembered either
        {60, 60 + kFadeFrames},           // 1000 ms: the fade-out starts at once
    };
    for (const Case& c : cases) {
        SetUp();
        Script script;
        script.tap(c.clickFrame, 512, 384);
        const Seen seen = run(script);
        EXPECT_NEAR(seen.framesOf(2), c.expectedFramesOf2, 3)
            << "click after frame " << c.clickFrame;
        EXPECT_NEAR(seen.framesOf(5), kShowFrames + kFadeFrames, 3);
    }
}

TEST_F(PartnerSplash, KeysTheRightButtonAndACloseRequestSkipNothing) {
    Script script;
    script.at(60, [] {
        plat::headless::PressKey(plat::key::Space);
        plat::headless::PressKey(plat::key::Escape);
        plat::headless::SetButton(plat::kRightButton, true);
        plat::headless::SetButton(plat::kRightButton, false);
        plat::headless::HoldKey(plat::key::LeftSystem, true);
        plat::headless::PressKey('Q');
        plat::headless::RequestClose();
    });
    Seen seen;
    EXPECT_EQ(rig::ExitStatusOf([&] { seen = run(script); }), -1);
    plat::headless::HoldKey(plat::key::LeftSystem, false);
    EXPECT_NEAR(seen.framesOf(2), kShowFrames + kFadeFrames, 3);
}

TEST_F(PartnerSplash, AClickDuringTheLastFadeOutDoesNotReachTheNextScreen) {
    Script script;
    script.tap(2 * kShowFrames + kFadeFrames + 10, 512, 384);
    run(script);
    EXPECT_EQ(plat::MouseHit(plat::kLeftButton), 0);
}

TEST_F(PartnerSplash, WithoutPicturesNoFrameIsDrawn) {
    bDir = rig::Resources();
    const long before = plat::headless::FramesPresented();
    branding->setup();
    EXPECT_TRUE(branding->imgList.empty());
    EXPECT_EQ(branding->mainLoop(), 0);
    EXPECT_EQ(plat::headless::FramesPresented(), before);
}

}  // namespace
