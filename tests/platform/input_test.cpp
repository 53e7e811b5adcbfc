// The keyboard and mouse as the screens read them: what a flush forgets, how many typed
// characters wait for the next frame, what a Cmd chord types, how long a tapped key reads
// as held, and where a press happened.

#include <gtest/gtest.h>

#include <string>

#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {

namespace headless = plat::headless;

class Input : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plat::OpenDisplay(1024, 768, false));
        plat::SetVirtualResolution(1024, 768);
        plat::PollSystem();
        plat::FlushKeys();
        while (plat::GetChar() != 0) {
        }
    }
    void TearDown() override {
        for (const int code :
             {int('A'), int('F'), int('Q'), plat::key::LeftSystem, plat::key::RightSystem}) {
            headless::HoldKey(code, false);
        }
        headless::SetButton(plat::kLeftButton, false);
        plat::PollSystem();
        plat::FlushKeys();
    }
};

// The newsletter panel flushes the keyboard as it opens: a key held from before must not
// read as held on the panel, nor count again until it is pressed anew.
TEST_F(Input, AFlushForgetsHeldKeysUntilTheyArePressedAgain) {
    headless::HoldKey('A', true);
    headless::TypeChar('a');
    plat::PollSystem();
    ASSERT_TRUE(plat::KeyDown('A'));

    plat::FlushKeys();
    EXPECT_FALSE(plat::KeyDown('A'));
    EXPECT_EQ(plat::KeyHit('A'), 0);
    EXPECT_EQ(plat::GetChar(), 0);
    plat::PollSystem();
    EXPECT_FALSE(plat::KeyDown('A')) << "still held, but not pressed again";

    headless::HoldKey('A', false);
    plat::PollSystem();
    headless::HoldKey('A', true);
    plat::PollSystem();
    EXPECT_TRUE(plat::KeyDown('A'));
    EXPECT_EQ(plat::KeyHit('A'), 1);
}

// A paste, or a fast typist on a slow frame, delivers many characters at once; the panel
// takes one a frame, so every one of them has to wait its turn.
TEST_F(Input, EveryCharacterTypedBetweenTwoFramesWaitsItsTurn) {
    std::string typed;
    for (int i = 0; i < 500; ++i) typed += static_cast<char>('a' + i % 26);
    for (const char c : typed) headless::TypeChar(c);
    plat::PollSystem();
    std::string read;
    while (const int c = plat::GetChar()) read += static_cast<char>(c);
    EXPECT_EQ(read, typed);
}

// Cmd+F switches the display; it must not also type an "f" into the panel's field.
TEST_F(Input, ACmdChordTypesNothing) {
    for (const int cmd : {plat::key::LeftSystem, plat::key::RightSystem}) {
        headless::HoldKey(cmd, true);
        headless::PressKey('F');
        headless::TypeChar('f');
        plat::PollSystem();
        EXPECT_EQ(plat::KeyHit('F'), 1) << cmd;
        EXPECT_EQ(plat::GetChar(), 0) << cmd;

        // A flush while Cmd is held does not let the chord type either.
        plat::FlushKeys();
        headless::TypeChar('f');
        plat::PollSystem();
        EXPECT_EQ(plat::GetChar(), 0) << cmd;

        headless::HoldKey(cmd, false);
        plat::PollSystem();
        headless::TypeChar('f');
        plat::PollSystem();
        EXPECT_EQ(plat::GetChar(), 'f') << cmd;
    }
}

// `xdotool key super+q` presses and releases both keys before the next frame looks. The
// screens read keys before and after the frame's flip, so the tap must read as held for a
// whole frame, from one flip to the next, and then let go.
TEST_F(Input, AKeyTappedBetweenTwoFramesReadsHeldForTheNextWholeFrame) {
    headless::HoldKey(plat::key::LeftSystem, true);
    headless::HoldKey('Q', true);
    headless::HoldKey('Q', false);
    headless::HoldKey(plat::key::LeftSystem, false);
    plat::PollSystem();
    EXPECT_TRUE(plat::KeyDown(plat::key::LeftSystem));
    EXPECT_TRUE(plat::KeyDown('Q'));
    plat::Flip();
    EXPECT_TRUE(plat::KeyDown(plat::key::LeftSystem)) << "a reader after the flip sees it too";
    EXPECT_EQ(plat::KeyHit('Q'), 1);
    plat::Flip();
    EXPECT_FALSE(plat::KeyDown(plat::key::LeftSystem));
    EXPECT_FALSE(plat::KeyDown('Q'));

    // A Cmd only tapped does not hold back what is typed after it.
    headless::HoldKey(plat::key::LeftSystem, true);
    headless::HoldKey(plat::key::LeftSystem, false);
    headless::TypeChar('f');
    plat::PollSystem();
    EXPECT_EQ(plat::GetChar(), 'f');

    // A key held across frames is up as soon as it is released, and a flush forgets a tap.
    headless::HoldKey('A', true);
    plat::PollSystem();
    plat::Flip();
    plat::Flip();
    headless::HoldKey('A', false);
    plat::PollSystem();
    EXPECT_FALSE(plat::KeyDown('A'));
    headless::HoldKey('A', true);
    headless::HoldKey('A', false);
    plat::PollSystem();
    plat::FlushKeys();
    EXPECT_FALSE(plat::KeyDown('A'));
}

// A paste of thousands of letters fills the queue; the Enter or Esc typed after it must
// still arrive.
TEST_F(Input, EnterAndEscStillArriveAfterABurstTooLongForTheQueue) {
    for (int i = 0; i < 10000; ++i) headless::TypeChar('a');
    headless::TypeChar(plat::key::Enter);
    headless::TypeChar(plat::key::Escape);
    plat::PollSystem();
    int letters = 0, last = 0, beforeLast = 0;
    while (const int c = plat::GetChar()) {
        if (c == 'a') ++letters;
        beforeLast = last;
        last = c;
    }
    EXPECT_GT(letters, 1000);
    EXPECT_LT(letters, 10000);  // the queue stays bounded
    EXPECT_EQ(beforeLast, plat::key::Enter);
    EXPECT_EQ(last, plat::key::Escape);
}

TEST_F(Input, APressRemembersWhereItHappenedAfterThePointerMovesOn) {
    plat::SetVirtualResolution(512, 384);  // two display pixels a unit
    headless::MovePointerPixels(100, 60);
    headless::SetButton(plat::kLeftButton, true);
    headless::MovePointerPixels(300, 60);
    plat::PollSystem();
    EXPECT_FLOAT_EQ(plat::MouseX(), 150);
    EXPECT_FLOAT_EQ(plat::MousePressX(plat::kLeftButton), 50);
    EXPECT_FLOAT_EQ(plat::MousePressY(plat::kLeftButton), 30);
    plat::SetVirtualResolution(1024, 768);
}

}  // namespace
