// The headless platform as the game's tests lean on it: the virtual clock, scripted
// input, logs, the end of the process and saved frames.

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/system.h"
#include "rig/rig.h"

namespace {

namespace headless = plat::headless;

TEST(Headless, EachFrameAdvancesTheClockBySixtiethsOfASecond) {
    const int start = plat::Millisecs();
    EXPECT_GE(start, 1000);
    std::vector<int> steps;
    int last = start;
    for (int i = 0; i < 6; ++i) {
        plat::Flip();
        steps.push_back(plat::Millisecs() - last);
        last = plat::Millisecs();
    }
    // A frame lasts 16.67 ms but the clock counts whole ones, so steps of 16 and 17 must mix: two
    // of 16 and four of 17 make 100.
    EXPECT_EQ(last - start, 100);  // no drift: six frames are exactly 100 ms
    for (int step : steps) EXPECT_TRUE(step == 16 || step == 17) << step;

    plat::Delay(250);
    headless::Advance(50);
    // Delay and Advance move the same virtual clock, so 250 and 50 add up to exactly 300, with
    // nothing added by real time passing.
    EXPECT_EQ(plat::Millisecs(), last + 300);
    EXPECT_EQ(headless::Now(), plat::Millisecs());
}

TEST(Headless, OnFrameSeesEveryPresentedFrame) {
    std::vector<long> seen;
    headless::OnFrame([&](long frame) { seen.push_back(frame); });
    const long before = headless::FramesPresented();
    plat::Flip();
    plat::Flip();
    // The callback refers to the local vector, so it has to be removed before the test returns.
    // The flip after it shows that removal works: with 7 frames before, only 8 and 9 are recorded.
    headless::OnFrame({});
    plat::Flip();
    EXPECT_EQ(seen, (std::vector<long>{before + 1, before + 2}));
}

TEST(Headless, APressedKeyIsDownForOnePollAndTwoPressesCountTwice) {
    // Key state is shared by all tests in the process, so leftovers from an earlier one are
    // dropped first.
    plat::FlushKeys();
    headless::PressKey('A');
    headless::PressKey('A');
    plat::PollSystem();
    EXPECT_TRUE(plat::KeyDown('A'));
    // Both presses were queued before the poll, yet only the first is delivered. Reading the hit
    // count also clears it, which is why the second press counts as 1 again below.
    EXPECT_EQ(plat::KeyHit('A'), 1);
    // Two frames, so that the release reads as up at once (see input.h).
    plat::Flip();
    plat::Flip();
    // This poll shows the key up between the two presses, and the next one delivers the second
    // press. Without that gap a reader of KeyDown would see one long press.
    plat::PollSystem();
    EXPECT_FALSE(plat::KeyDown('A'));
    plat::PollSystem();
    EXPECT_TRUE(plat::KeyDown('A'));
    plat::PollSystem();
    EXPECT_EQ(plat::KeyHit('A'), 1);

    // A typed character travels as a whole code point, not as UTF-8 bytes, and 0 means that none
    // is waiting.
    headless::TypeChar(0x17C);  // ż
    plat::PollSystem();
    EXPECT_EQ(plat::GetChar(), 0x17C);
    EXPECT_EQ(plat::GetChar(), 0);
}

// A touchpad tap sends the press and the release at once: the frame in which both arrive
// still sees the button held, or a Fill cell tapped this way would not be painted.
TEST(Headless, AClickWithinOneFrameIsHeldForThatFrameAndALaterReleaseLetsGoAtOnce) {
    headless::SetButton(plat::kLeftButton, true);
    headless::SetButton(plat::kLeftButton, false);
    plat::PollSystem();
    EXPECT_TRUE(plat::MouseDown(plat::kLeftButton));
    EXPECT_EQ(plat::MouseHit(plat::kLeftButton), 1);
    // The flip ends the frame that had to see the click; only after it may the delayed release
    // show.
    plat::Flip();
    plat::PollSystem();
    EXPECT_FALSE(plat::MouseDown(plat::kLeftButton));

    // This time a poll and a flip pass between press and release, so the button has had its frame
    // and the release needs no delay.
    headless::SetButton(plat::kLeftButton, true);
    plat::PollSystem();
    plat::Flip();
    headless::SetButton(plat::kLeftButton, false);
    plat::PollSystem();
    EXPECT_FALSE(plat::MouseDown(plat::kLeftButton));
}

TEST(Headless, AnOpenedDisplayHasTheFocusUntilTheTestTakesItAway) {
    ASSERT_TRUE(plat::OpenDisplay(800, 600, false));
    EXPECT_FALSE(plat::AppSuspended());  // the first poll gives the focus
    headless::LoseFocus();
    EXPECT_TRUE(plat::AppSuspended());
    headless::GainFocus();
    EXPECT_FALSE(plat::AppSuspended());

    headless::RequestClose();
    // A close request is reported once and used up by the call that reports it, so a caller must
    // act on the first true.
    EXPECT_TRUE(plat::AppTerminate());
    EXPECT_FALSE(plat::AppTerminate());
}

TEST(Headless, FullScreenTakesTheDesktopSize) {
    headless::SetDesktopSize(1920, 1080);
    EXPECT_EQ(plat::DesktopWidth(), 1920);
    // The requested 1 by 1 is ignored in full screen, where the desktop size counts. A window
    // keeps its own size and reports depth 0.
    ASSERT_TRUE(plat::OpenDisplay(1, 1, true));
    EXPECT_EQ(plat::DisplayWidth(), 1920);
    EXPECT_EQ(plat::DisplayHeight(), 1080);
    EXPECT_EQ(plat::DisplayDepth(), 32);
    ASSERT_TRUE(plat::OpenDisplay(1024, 768, false));
    EXPECT_EQ(plat::DisplayDepth(), 0);
    EXPECT_FALSE(plat::OpenDisplay(0, 768, false));
    // The desktop size is global, so the one set above would otherwise carry over into later
    // tests.
    headless::SetDesktopSize(1280, 1024);
}

TEST(Headless, MessagesAreRecordedAndTheProcessEndThrows) {
    // The logs gather messages from the whole process; the exact comparisons below need them
    // empty.
    headless::ClearLogs();
    plat::Notify("Brak pliku: gfx/x.png");
    plat::Print("hello");
    EXPECT_EQ(headless::Notifications(), std::vector<std::string>{"Brak pliku: gfx/x.png"});
    EXPECT_EQ(headless::ConsoleLines(), std::vector<std::string>{"hello"});
    try {
        // The headless platform throws instead of exiting, so a test can read the exit status.
        // FAIL is reached only if the call returns.
        plat::EndProcess(3);
        FAIL() << "EndProcess returned";
    } catch (const headless::ProcessEnded& end) {
        EXPECT_EQ(end.status, 3);
    }
}

TEST(Headless, ASavedFrameLoadsBackAsTheSamePicture) {
    ASSERT_TRUE(plat::OpenDisplay(64, 32, false));
    // Sets each piece of drawing state this picture depends on, since earlier tests may have
    // changed it. One unit is one pixel, so colours can be checked at exact places.
    plat::SetVirtualResolution(64, 32);
    plat::SetViewport(0, 0, 64, 32);
    plat::SetOrigin(0, 0);
    plat::SetScale(1, 1);
    plat::SetRotation(0);
    plat::SetAlpha(1);
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetClsColor(10, 20, 30);
    plat::Cls();
    plat::SetColor(200, 100, 50);
    plat::DrawRect(8, 8, 16, 8);
    plat::Flip();
    const std::string path = rig::MakeTempDir() + "/frame.png";
    ASSERT_TRUE(headless::SaveFramePng(path));

    const plat::ImagePtr image = plat::LoadImage(path, plat::kPlainImage);
    ASSERT_TRUE(image);
    // White drawing and black clearing replace the colours used for the first picture, so 10, 20,
    // 30 in the corner can only come from the loaded image.
    plat::SetColor(255, 255, 255);
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    plat::DrawImage(image, 0, 0);
    plat::Flip();
    const std::vector<std::uint8_t> reloaded = headless::FramePixels();
    EXPECT_EQ(reloaded[0], 10);
    EXPECT_EQ(reloaded[2], 30);
    // Pixel 10, 10 is number 650 in rows of 64, so its red byte is at 2600. It lies within the
    // rectangle, which covers x 8 to 23 and y 8 to 15.
    const std::size_t inside = (10 * 64 + 10) * 4;
    EXPECT_EQ(reloaded[inside], 200);
    EXPECT_EQ(reloaded[inside + 1], 100);
    EXPECT_EQ(reloaded[inside + 2], 50);
}

}  // namespace
