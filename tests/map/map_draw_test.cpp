// Drawing the map: the glows pulse and light their landmarks, a flag fading in starts
// invisible, and each title sits centred on its plate.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "frame/timing.h"
#include "map_fixture.h"
#include "platform/gfx.h"
#include "platform/headless.h"

namespace maptest {
namespace {

class MapDrawing : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        mapScreen->setup();
        mapScreen->fade = 0;
        delta = 0;  // the glows hold still unless a test moves them
    }

    /// One map frame as the player sees it, without particles.
    std::vector<std::uint8_t> frame(const std::string& name = "") {
        clearParticles();
        plat::Cls();
        mapScreen->draw();
        plat::Flip();
        if (!name.empty()) plat::headless::SaveFramePng(shot(name));
        return plat::headless::FramePixels();
    }

    static int brightness(const std::vector<std::uint8_t>& rgba, int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * kScreenWidth + x) * 4;
        return rgba[at] + rgba[at + 1] + rgba[at + 2];
    }

    /// Whether the two frames differ anywhere in the box.
    static bool differ(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                       int left, int top, int right, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (brightness(a, x, y) != brightness(b, x, y)) return true;
            }
        }
        return false;
    }
};

TEST_F(MapDrawing, AGlowFlipsItsTargetOnReachingIt) {
    struct Case {
        float per, target, speed, frameDelta;
        float perAfter, targetAfter;
    };
    const Case cases[] = {
        {0.99f, 1, 0.02f, 1, 1, 0},     // lands on the target and turns back at once
        {1, 0, 0.02f, 1, 0.98f, 0},     // the next frame leaves it
        {0.5f, 0, 0.01f, 2, 0.48f, 0},  // the step scales with the frame
        {0.5f, 1, 0.02f, 0, 0.5f, 1},   // a first frame's delta of 0 holds it
        {0, 0, 0.02f, 0, 0, 1},         // ... but one sitting on its target still flips
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.per << " to " << c.target);
        mapScreen->lightPer[1] = c.per;
        mapScreen->dLightPer[1] = c.target;
        mapScreen->lSpeed[1] = c.speed;
        delta = c.frameDelta;
        mapScreen->_drawBack();
        EXPECT_FLOAT_EQ(mapScreen->lightPer[1], c.perAfter);
        EXPECT_EQ(mapScreen->dLightPer[1], c.targetAfter);
    }
}

TEST_F(MapDrawing, TheGlowsLightTheDomeTheBeaconsAndTheWatchmansDoor) {
    const auto glowsAt = [&](float per, const std::string& name) {
        mapScreen->lightPer.fill(per);
        mapScreen->dLightPer.fill(per);
        return frame(name);
    };
    const auto dark = glowsAt(0, "");
    const auto lit = glowsAt(1, "glows");
    struct Spot {
        const char* what;
        int x, y;
    };
    for (const Spot s : {Spot{"dome's windows", 662, 430}, Spot{"first beacon", 143, 280},
                         Spot{"second beacon", 185, 289}, Spot{"watchman's door", 98, 311}}) {
        SCOPED_TRACE(s.what);
        EXPECT_GT(brightness(lit, s.x, s.y), brightness(dark, s.x, s.y) + 60);
    }
    EXPECT_FALSE(differ(dark, lit, 300, 160, 600, 360)) << "the fields stay unlit";
}

TEST_F(MapDrawing, AFlagFadingInStartsInvisible) {
    mapScreen->stages = {};
    const auto none = frame();
    mapScreen->stages = {&stage(2)};
    const int left = kFeet[1].x - 30, top = kFeet[1].y - 66;
    const int right = kFeet[1].x + 200, bottom = kFeet[1].y + 16;
    stage(2).unlockPer = 0;
    EXPECT_FALSE(differ(none, frame(), left, top, right, bottom));
    stage(2).unlockPer = 0.5f;
    EXPECT_TRUE(differ(none, frame(), left, top, right, bottom));
}

TEST_F(MapDrawing, TitlesSitCentredOnTheirPlates) {
    // Every title fits between the flag's pole and the plate's end.
    plat::SetImageFont(mapScreen->font);
    for (const TStage& s : levelManager->stagesKestrava) {
        SCOPED_TRACE(s.title);
        const int half = plat::TextWidth(s.title) / 2;
        EXPECT_GE(100 - half, 6);
        EXPECT_LE(100 + half, 192);
    }

    // The black of the title is centred on 100 units right of the flag's foot.
    for (int id : {1, 6}) {
        SCOPED_TRACE(id);
        TStage& shown = stage(id);
        shown.unlockPer = 1;
        mapScreen->stages = {&shown};
        const auto pixels = frame();
        int first = kScreenWidth, last = -1;
        for (int y = shown.y - 9; y <= shown.y + 8; ++y) {
            for (int x = shown.x + 4; x <= shown.x + 192; ++x) {
                if (brightness(pixels, x, y) < 120) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        EXPECT_NEAR((first + last) / 2.0, shown.x + 100, 2);
    }

    // The whole campaign, for the eye: no plate covers another.
    mapScreen->stages.clear();
    for (TStage& s : levelManager->stagesKestrava) {
        s.unlockPer = 1;
        mapScreen->stages.push_back(&s);
    }
    frame("all-flags");
}

TEST_F(MapDrawing, TheShippedStagesKeepTheirPlatesApartAndOnTheMap) {
    levelManager->setup();
    const float w = HImageWidth(mapScreen->podklad), h = HImageHeight(mapScreen->podklad);
    struct Box {
        float left, top, right, bottom;
    };
    const auto plate = [&](const TStage& s) {
        const float left = s.x - 2 - 40 * 0.5f, top = s.y - 30 * 0.5f;  // its handle
        return Box{left, top, left + w, top + h};
    };
    for (int tryb : {0, 1}) {
        const std::vector<TStage>& campaign = *levelManager->campaign(tryb);
        ASSERT_FALSE(campaign.empty());
        for (std::size_t i = 0; i < campaign.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "mode " << tryb << " stage " << campaign[i].id);
            const Box a = plate(campaign[i]);
            EXPECT_TRUE(campaign[i].x >= 30 && campaign[i].x <= 820);
            EXPECT_TRUE(campaign[i].y >= 66 && a.bottom <= 680) << "clear of the buttons";
            EXPECT_LE(a.right, kScreenWidth);
            for (std::size_t j = i + 1; j < campaign.size(); ++j) {
                const Box b = plate(campaign[j]);
                EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top ||
                            b.bottom <= a.top)
                    << "overlaps the plate of stage " << campaign[j].id;
            }
        }
    }
}

}  // namespace
}  // namespace maptest
