/*
 * Checks how a 1024 by 768 logical screen is fitted onto displays of other shapes, and what that
 * does to the pointer, the viewport and the bands beside the picture. A test opens a display, then
 * sets the aspect resolution, because the fit depends on the display's size. The results are read
 * back through the plat getters or from the presented pixels.
 */
#include <gtest/gtest.h>

#include "platform/aspect.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "rig/rig.h"

namespace {

struct Fit {
    int displayW, displayH, mode;
    float virtualW, virtualH, originX, originY;
    int viewX, viewY, viewW, viewH;
};

class AspectFit : public ::testing::TestWithParam<Fit> {};

// The scale is the smaller of the two display ratios in mode 2. For 1440x900 it is 900 / 768 =
// 1.171875, so the virtual width is 1440 / 1.171875 = 1228.8 and the origin is (1228.8 - 1024) / 2
// = 102.4.
TEST_P(AspectFit, FitsTheVirtualScreenOntoTheDisplay) {
    rig::EnsurePlatform();
    const Fit f = GetParam();
    ASSERT_TRUE(plat::OpenDisplay(f.displayW, f.displayH, false));
    plat::SetAspectResolution(1024, 768, f.mode);
    EXPECT_NEAR(plat::VirtualWidth(), f.virtualW, 1e-3);
    EXPECT_NEAR(plat::VirtualHeight(), f.virtualH, 1e-3);
    EXPECT_NEAR(plat::AspectOriginX(), f.originX, 1e-3);
    EXPECT_NEAR(plat::AspectOriginY(), f.originY, 1e-3);
    int x, y, w, h;
    plat::GetViewport(x, y, w, h);
    EXPECT_EQ((std::array{x, y, w, h}), (std::array{f.viewX, f.viewY, f.viewW, f.viewH}));
}

// In mode 2 the viewport spans the whole virtual screen with fractions rounded up, 819.2 to 820;
// in mode 3 it stays at the logical 1024x768; mode 0 keeps 1024x768 with no origin, whatever the
// display's shape.
INSTANTIATE_TEST_SUITE_P(
    Displays, AspectFit,
    ::testing::Values(Fit{1440, 900, 2, 1228.8f, 768, 102.4f, 0, 0, 0, 1229, 768},
                      Fit{1920, 1080, 2, 1365.3334f, 768, 170.66669f, 0, 0, 0, 1366, 768},
                      Fit{1280, 1024, 2, 1024, 819.2f, 0, 25.6f, 0, 0, 1024, 820},
                      Fit{1024, 768, 3, 1024, 768, 0, 0, 0, 0, 1024, 768},
                      Fit{640, 480, 3, 1024, 768, 0, 0, 0, 0, 1024, 768},
                      Fit{819, 614, 3, 1024.417f, 768, 0.2085f, 0, 0, 0, 1024, 768},
                      Fit{1440, 900, 0, 1024, 768, 0, 0, 0, 0, 1024, 768}));

TEST(AspectLayer, MapsThePointerAndClipsToTheLogicalArea) {
    rig::EnsurePlatform();
    ASSERT_TRUE(plat::OpenDisplay(1440, 900, false));
    plat::SetAspectResolution(1024, 768, 2);
    // Pixel 0 lies in the left band, so its logical x is negative: 0 / 1.171875 - 102.4.
    plat::headless::MovePointerPixels(0, 0);
    plat::PollSystem();
    EXPECT_NEAR(plat::AspectMouseX(), -102.4f, 1e-3);

    // The span from -50 to 150 is cut to 0 to 150, then moved right by the origin 102.4, which
    // gives x 102 and width 150.
    plat::SetAspectViewport(-50, 10, 200, 50);
    int x, y, w, h;
    plat::GetViewport(x, y, w, h);
    EXPECT_EQ((std::array{x, y, w, h}), (std::array{102, 10, 150, 50}));

    plat::SetAspectViewport(2000, 10, 50, 50);  // wholly outside: nothing may be drawn
    plat::GetViewport(x, y, w, h);
    EXPECT_EQ(w, 0);
}

TEST(AspectLayer, BlackBandsStayBlackWhenTheClearColourIsNot) {
    rig::EnsurePlatform();
    ASSERT_TRUE(plat::OpenDisplay(1440, 900, false));
    plat::SetAspectResolution(1024, 768, 3);
    plat::SetClsColor(200, 0, 0);
    plat::AspectCls();
    plat::Flip();
    const auto pixels = plat::headless::FramePixels();
    // Pixels are four bytes each, row after row, and the index picks the red byte. Each band is
    // 102.4 * 1.171875 = 120 pixels wide, so the picture covers x 120 to 1319.
    auto at = [&](int px, int py) { return pixels[(py * 1440 + px) * 4]; };
    EXPECT_EQ(at(10, 450), 0);     // left band
    EXPECT_EQ(at(720, 450), 200);  // the picture
    EXPECT_EQ(at(1430, 450), 0);   // right band
    plat::SetClsColor(0, 0, 0);
}

}  // namespace
