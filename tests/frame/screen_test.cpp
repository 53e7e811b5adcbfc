/*
 * Drives single frames of a booted game with simulated keys, focus and mouse, then looks at the
 * exit status, the settings file or the pixels. Input is queued first, _updateSystem() reads it,
 * and FlipFrame presents the frame. FlipFrame(1) passes over the pause screen, while FlipFrame(0)
 * stays in it for as long as the focus is away. Keys, buttons, focus, the clear colour and
 * pauseText are shared state, so several tests put them back at their end.
 */
#include <gtest/gtest.h>

#include "frame/display.h"
#include "frame/mouse.h"
#include "frame/pause.h"
#include "frame/screen.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/system.h"
#include "profile/options.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

// The width must be that of the frame the pixels came from, since it gives the length of a row.
// Nothing checks x and y against the frame.
std::array<int, 4> pixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const auto* p = &rgba[(y * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// A modifier of 0 stands for a key pressed alone.
struct Keys {
    int modifier, key;
};

TEST(SystemUpdate, QuitKeysEndTheGameAfterSavingTheSettings) {
    rig::BootGame();
    plat::headless::HoldKey(plat::key::LeftAlt, true);
    plat::headless::PressKey(plat::key::F4);
    EXPECT_EQ(rig::ExitStatusOf([] { _updateSystem(); }), 0);
    EXPECT_FALSE(rig::ReadFile(rig::SettingsFile()).empty());
}

// `xdotool key super+q`: both keys go down and up again before the frame looks.
TEST(SystemUpdate, QuitChordsTappedBetweenTwoFramesEndTheGame) {
    for (const Keys k :
         {Keys{plat::key::LeftSystem, 'Q'}, Keys{plat::key::LeftAlt, plat::key::F4}}) {
        // The previous round ended in an exit, so each chord gets a newly booted game.
        rig::BootGame();
        plat::headless::HoldKey(k.modifier, true);
        plat::headless::HoldKey(k.key, true);
        plat::headless::HoldKey(k.key, false);
        plat::headless::HoldKey(k.modifier, false);
        // Both keys are already up here, so a test of held keys alone would miss the chord; the
        // presses since the last frame have to count.
        EXPECT_EQ(rig::ExitStatusOf([] { _updateSystem(); }), 0) << k.key;
    }
}

TEST(SystemUpdate, CloseRequestEndsTheGame) {
    rig::BootGame();
    plat::headless::RequestClose();
    EXPECT_EQ(rig::ExitStatusOf([] { _updateSystem(); }), 0);
}

class NotAQuitKey : public ::testing::TestWithParam<Keys> {};

TEST_P(NotAQuitKey, LeavesTheGameRunning) {
    rig::BootGame();
    const Keys k = GetParam();
    if (k.modifier) plat::headless::HoldKey(k.modifier, true);
    plat::headless::PressKey(k.key);
    // -1 means that the call returned without exiting.
    EXPECT_EQ(rig::ExitStatusOf([] { _updateSystem(); }), -1);
    // Catches the F rows: neither F alone nor F with the right system key may switch the display.
    EXPECT_EQ(options->fullScreen, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, NotAQuitKey,
                         ::testing::Values(Keys{plat::key::RightAlt, plat::key::F4},
                                           Keys{plat::key::RightSystem, 'Q'},
                                           Keys{plat::key::RightSystem, 'F'},
                                           Keys{0, plat::key::F4}, Keys{0, 'Q'}, Keys{0, 'F'}));

TEST(SystemUpdate, AQTypedLongBeforeCmdDoesNotQuit) {
    rig::BootGame();
    plat::headless::PressKey('Q');
    _updateSystem();
    // These frames let the Q press grow old. Chords match recent presses as well as held keys, so
    // a Q remembered for too long would quit as soon as the modifier goes down.
    for (int i = 0; i < 3; ++i) FlipFrame(1);
    plat::headless::HoldKey(plat::key::LeftSystem, true);
    EXPECT_EQ(rig::ExitStatusOf([] { _updateSystem(); }), -1);
}

TEST(SystemUpdate, CmdFSwitchesTheDisplayAndSavesAtOnce) {
    rig::BootGame(1440, 900);
    ASSERT_EQ(plat::DisplayDepth(), 32);
    plat::headless::HoldKey(plat::key::LeftSystem, true);
    plat::headless::PressKey('F');
    _updateSystem();
    EXPECT_EQ(plat::DisplayDepth(), 0);
    EXPECT_NE(rig::ReadFile(rig::SettingsFile()).find("fullScreen = 0"), std::string::npos);
    // Ends the frame, so the next F is a new press in a new frame. The modifier stays down
    // throughout.
    FlipFrame(1);
    plat::headless::PressKey('F');
    _updateSystem();
    EXPECT_EQ(plat::DisplayDepth(), 32);
    EXPECT_NE(rig::ReadFile(rig::SettingsFile()).find("fullScreen = 1"), std::string::npos);

    // Both keys tapped between two frames, as `xdotool key super+f` does.
    FlipFrame(1);
    // The modifier is let go and two frames pass, so that the switch below can come only from the
    // new taps and not from the earlier hold.
    plat::headless::HoldKey(plat::key::LeftSystem, false);
    _updateSystem();
    FlipFrame(1);
    FlipFrame(1);
    plat::headless::HoldKey(plat::key::LeftSystem, true);
    plat::headless::HoldKey('F', true);
    plat::headless::HoldKey('F', false);
    plat::headless::HoldKey(plat::key::LeftSystem, false);
    _updateSystem();
    EXPECT_EQ(plat::DisplayDepth(), 0);
}

TEST(FadeOverlay, BlackensTheScreenAndTheBandsOnTheLeftOnly) {
    rig::BootGame(1440, 900);  // full screen, letterboxed, bands drawable
    // Otherwise the side frames would be drawn over the bands whose pixels are read below.
    ShowSpecialBorders = 0;
    TEkran screen;
    // A fade of 1 is fully black.
    screen.fade = 1;
    plat::SetClsColor(255, 255, 255);
    plat::Cls();
    screen._drawFade();
    FlipFrame(1);
    plat::SetClsColor(0, 0, 0);
    const auto pixels = plat::headless::FramePixels();
    EXPECT_EQ(pixelAt(pixels, 1440, 20, 450)[0], 0);      // left band, under the overlay
    EXPECT_EQ(pixelAt(pixels, 1440, 700, 450)[0], 0);     // the picture
    // The picture ends at pixel 1320, so 1400 lies in the right band. The overlay reaches from the
    // left band to logical x 1024 and no further, which leaves the white of the clear here.
    EXPECT_EQ(pixelAt(pixels, 1440, 1400, 450)[0], 255);  // right of x 1024: untouched
}

TEST(SideFrames, FillTheBandsOfALetterboxedFullScreen) {
    rig::BootGame(1440, 900);
    ASSERT_EQ(ShowSpecialBorders, 1);
    // Nothing else is drawn by the test, so whatever shows in the bands was put there by
    // FlipFrame.
    plat::Cls();
    FlipFrame(1);
    const auto pixels = plat::headless::FramePixels();
    // The frames are opaque art: the bands are no longer black.
    const auto left = pixelAt(pixels, 1440, 60, 450);
    EXPECT_GT(left[0] + left[1] + left[2], 30);
    const auto right = pixelAt(pixels, 1440, 1380, 450);
    EXPECT_GT(right[0] + right[1] + right[2], 30);
}

TEST(PauseScreen, DarkensTheFrameUntilTheFocusReturns) {
    rig::BootGame(1024, 768);
    pauseText = "PAUSED";
    plat::SetClsColor(200, 200, 200);
    plat::Cls();
    plat::SetClsColor(0, 0, 0);
    plat::headless::LoseFocus();
    long pauseFrames = 0;
    std::array<int, 4> corner{};
    plat::headless::OnFrame([&](long) {
        // The second frame is sampled, when the pause screen is already showing. The darkening
        // does not build up from frame to frame: 200 * 0.4 = 80.
        if (++pauseFrames == 2) corner = pixelAt(plat::headless::FramePixels(), 1024, 5, 5);
        // The focus has to come back from inside the callback, because FlipFrame(0) does not
        // return before it does.
        if (pauseFrames == 5) plat::headless::GainFocus();
    });
    FlipFrame(0);
    plat::headless::OnFrame({});
    EXPECT_GE(pauseFrames, 5);
    EXPECT_NEAR(corner[0], 80, 3);  // the grabbed grey under 60 % black
    pauseText.clear();
}

TEST(PauseScreen, IsSkippedWhenTheFrameAsksForIt) {
    rig::BootGame(1024, 768);
    plat::headless::LoseFocus();
    const long before = plat::headless::FramesPresented();
    FlipFrame(1);
    // One frame and no more: the pause screen would have presented frames of its own.
    EXPECT_EQ(plat::headless::FramesPresented(), before + 1);
    plat::headless::GainFocus();
    // The poll takes in the regained focus, so the next test does not start out paused.
    plat::PollSystem();
}

TEST(Mouse, CountsPressesBetweenFramesAndClearsThem) {
    rig::BootGame(1024, 768);
    plat::headless::MovePointerPixels(100, 200);
    plat::headless::SetButton(plat::kLeftButton, true);
    plat::headless::SetButton(plat::kLeftButton, false);
    // Down, up and down again within one frame: two presses are counted, and the button ends up
    // held.
    plat::headless::SetButton(plat::kLeftButton, true);
    _updateSystem();
    EXPECT_EQ(mouse->leftPressed, 2);
    EXPECT_EQ(mouse->leftHolded, 1);
    // The rectangle's right edge is 50 + 50 = 100 and its bottom edge 150 + 50 = 200, exactly the
    // pointer's place, so edges count as inside. A width of 49.9 ends at 99.9 and misses it.
    EXPECT_EQ(mouse->inRect(50, 150, 50, 50), 1);  // the pointer on the right and bottom edges
    EXPECT_EQ(mouse->inRect(50, 150, 49.9f, 50), 0);
    mouse->clear();
    EXPECT_EQ(mouse->leftPressed + mouse->leftHolded, 0);
    _updateSystem();
    // The button is still down, but holding it is not a new press.
    EXPECT_EQ(mouse->leftPressed, 0);
    plat::headless::SetButton(plat::kLeftButton, false);
}

}  // namespace
