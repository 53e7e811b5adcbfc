/*
 * Checks which display openScreenASPECT1 opens for a given desktop, and the two globals it leaves
 * for the rest of the game, options->canBeStretch and ShowSpecialBorders. rig::CreateGame comes
 * first, as it sets the desktop's size and supplies the options object. The third argument chooses
 * full screen or a window, and the fourth the stretched fit. A depth of 32 tells full screen from
 * a window, whose depth is 0.
 */
#include <gtest/gtest.h>

#include "frame/display.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "profile/options.h"
#include "rig/game.h"

namespace {

struct Desktop {
    int width, height;
    int canBeStretch;
};

class FullScreenOn : public ::testing::TestWithParam<Desktop> {};

TEST_P(FullScreenOn, OffersStretchingOnlyToDesktopsNotShapedLikeThePicture) {
    const Desktop d = GetParam();
    rig::CreateGame(d.width, d.height);
    // The display takes the desktop's width, not the 1024 passed here.
    openScreenASPECT1(1024, 768, 1, 0);
    EXPECT_EQ(plat::DisplayDepth(), 32);
    EXPECT_EQ(plat::DisplayWidth(), d.width);
    EXPECT_EQ(options->canBeStretch, d.canBeStretch);
    EXPECT_EQ(ShowSpecialBorders, 1);
}

// Stretching is offered on the desktops wider than 4:3, such as 1440 / 900 = 1.6. At 1280 / 1024 =
// 1.25 the picture is limited by the width instead, and the answer is 0, as for exact 4:3.
INSTANTIATE_TEST_SUITE_P(Desktops, FullScreenOn,
                         ::testing::Values(Desktop{1280, 1024, 0}, Desktop{1024, 768, 0},
                                           Desktop{1280, 960, 0}, Desktop{1440, 900, 1},
                                           Desktop{1920, 1080, 1}, Desktop{1280, 800, 1}));

struct Window {
    int desktopHeight;
    int width, height;
};

class WindowOn : public ::testing::TestWithParam<Window> {};

TEST_P(WindowOn, PicksTheLargestWindowThatFits) {
    const Window w = GetParam();
    rig::CreateGame(1600, w.desktopHeight);
    openScreenASPECT1(1024, 768, 0, 0);
    EXPECT_EQ(plat::DisplayDepth(), 0);
    EXPECT_EQ(plat::DisplayWidth(), w.width);
    EXPECT_EQ(plat::DisplayHeight(), w.height);
    EXPECT_EQ(options->canBeStretch, 0);
    EXPECT_EQ(ShowSpecialBorders, 0);
}

// The rows stand on both sides of each change: a desktop 769 high gets 1024x768 but 768 gets
// 819x614, and 601 still gets 819x614 but 600 gets 640x480. The desktop's width stays at 1600, so
// height alone decides.
INSTANTIATE_TEST_SUITE_P(Desktops, WindowOn,
                         ::testing::Values(Window{769, 1024, 768}, Window{768, 819, 614},
                                           Window{601, 819, 614}, Window{600, 640, 480}));

TEST(DisplayMode, WideScreenChangesOnlyTheFitWhileFullScreen) {
    rig::CreateGame(1440, 900);
    openScreenASPECT1(1024, 768, 1, 0);
    // 7 is a value the opening itself does not produce, so finding it afterwards shows that the
    // second call left the display open and changed the fit alone.
    options->canBeStretch = 7;          // a new full-screen opening would recompute it
    openScreenASPECT1(640, 480, 1, 1);  // the fit is of 1024x768 whatever size is named
    EXPECT_EQ(options->canBeStretch, 7);
    EXPECT_EQ(ShowSpecialBorders, 0);
    EXPECT_FLOAT_EQ(plat::VirtualWidth(), 1024);  // stretched
    EXPECT_FLOAT_EQ(plat::VirtualHeight(), 768);
}

TEST(DisplayMode, SwitchingToAWindowDropsTheSideFrames) {
    rig::CreateGame(1440, 900);
    // On this desktop the full-screen opening sets both globals to 1, so the zeros below must come
    // from the second call.
    openScreenASPECT1(1024, 768, 1, 0);
    openScreenASPECT1(1024, 768, 0, 0);
    EXPECT_EQ(options->canBeStretch, 0);
    EXPECT_EQ(ShowSpecialBorders, 0);
    EXPECT_EQ(plat::DisplayWidth(), 1024);
}

}  // namespace
