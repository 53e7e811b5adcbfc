// Widgets at play: hover, press, click, disabled and hidden widgets, eased transitions
// between looks, and what ends up in the frame.

#include <gtest/gtest.h>

#include <cmath>

#include "gui/click_sound.h"
#include "gui_fixture.h"

namespace {

using guitest::GuiTest;

// red.png (40 x 20) at (100, 100): the pointer is on it at (110, 110), off it at (300, 300).
constexpr const char* kButton = "OBJECT play { GFX = red.png; POSITION = \"100 100\" }\n";
constexpr float kOnX = 110, kOnY = 110, kOffX = 300, kOffY = 300;

// A click is raised by the update that first sees the button up after a press, not by the press
// itself. clickedItem only reads the result, so it can be asked repeatedly until the next update
// clears it.
TEST_F(GuiTest, ReleasingOverTheWidgetClicksIt) {
    auto gui = load(kButton);
    TGui& g = *gui;
    frame(g, kOnX, kOnY, false);
    frame(g, kOnX, kOnY, true);
    frame(g, kOnX, kOnY, true);
    EXPECT_EQ(g.clickedItem("play"), 0);  // still held
    frame(g, kOnX, kOnY, false);
    EXPECT_EQ(g.clickedItem("play"), 1);
    EXPECT_EQ(g.clickedItem("PLAY"), 1);  // any case, and asking again changes nothing
    EXPECT_EQ(g.clickedItem("quit"), 0);
    frame(g, kOnX, kOnY, false);
    EXPECT_EQ(g.clickedItem("play"), 0);  // one update only
}

// Dragging away does not cancel a press: leaving the widget ends it and counts as a click, even
// with the button still down.
TEST_F(GuiTest, DraggingOffWithTheButtonDownClicksOnLeaving) {
    auto gui = load(kButton);
    frame(*gui, kOnX, kOnY, true);
    frame(*gui, kOffX, kOffY, true);
    EXPECT_EQ(gui->clickedItem("play"), 1);
}

TEST_F(GuiTest, PressAndReleaseBetweenTwoFramesStillClicks) {
    auto gui = load(kButton);
    mouse->x = kOnX;
    mouse->y = kOnY;
    // The frame helper takes a single button flag and cannot express "pressed but not held", so
    // the mouse fields are set by hand. The first update only records the press; the click comes
    // with the next one.
    mouse->leftPressed = 1;  // pressed since the last frame, already up again
    mouse->leftHolded = 0;
    gui->update();
    EXPECT_EQ(gui->clickedItem("play"), 0);
    mouse->leftPressed = 0;
    gui->update();
    EXPECT_EQ(gui->clickedItem("play"), 1);
}

TEST_F(GuiTest, DisablingWhileHeldNeverClicks) {
    auto gui = load(kButton);
    frame(*gui, kOnX, kOnY, true);
    // The second argument is visibility and the third whether the widget is enabled. Disabling
    // discards the pending press, so enabling it again after the release must not bring a late
    // click.
    gui->setState("play", 1, 0);
    frame(*gui, kOnX, kOnY, false);
    EXPECT_EQ(gui->clickedItem("play"), 0);
    gui->setState("play", 1, 1);
    frame(*gui, kOnX, kOnY, false);
    EXPECT_EQ(gui->clickedItem("play"), 0);
}

// Hiding a single widget only stops it from being drawn: it still tracks the pointer and clicks.
// Hiding the whole container, tested further down, stops both.
TEST_F(GuiTest, HiddenButEnabledWidgetStillClicks) {
    auto gui = load(kButton);
    gui->setState("play", 0, 1);
    frame(*gui, kOnX, kOnY, true);
    EXPECT_EQ(gui->GetObject("play")->over, 1);
    frame(*gui, kOnX, kOnY, false);
    EXPECT_EQ(gui->clickedItem("play"), 1);
    // What the layout lacks is left alone.
    gui->setState("no such button", 0, 0);
}

// The point (110, 110) lies in both widgets, so both complete a click and sound, but clickedItem
// reports only the one declared last. This is the reverse of the lookup by id, which finds the
// first.
TEST_F(GuiTest, OverlappingWidgetsBothSoundButTheLastDeclaredWins) {
    auto gui =
        load(std::string(kButton) + "OBJECT cover { GFX = blue.png; POSITION = \"105 105\" }\n");
    int sounds = 0;
    GuiClickSound = [&sounds] { ++sounds; };
    frame(*gui, kOnX, kOnY, true);
    frame(*gui, kOnX, kOnY, false);
    // The callback refers to a local counter, so it has to be removed before this test returns.
    GuiClickSound = nullptr;
    EXPECT_EQ(gui->clickedItem("cover"), 1);
    EXPECT_EQ(gui->clickedItem("play"), 0);
    EXPECT_EQ(sounds, 2);
}

TEST_F(GuiTest, HiddenContainerNeitherUpdatesNorDraws) {
    auto gui = load(kButton);
    gui->hide();
    frame(*gui, kOnX, kOnY, true);
    frame(*gui, kOnX, kOnY, false);
    EXPECT_EQ(gui->clickedItem("play"), 0);
    // Index 0 is the red channel, and (120, 110) is the middle of the image: 0 means the
    // background, 255 the red picture.
    EXPECT_EQ(drawAndRead([&] { gui->draw(); }, 120, 110)[0], 0);
    gui->show();
    EXPECT_EQ(drawAndRead([&] { gui->draw(); }, 120, 110)[0], 255);
}

// Opacity affects drawing alone; hit testing ignores it.
TEST_F(GuiTest, TransparentWidgetsStayClickable) {
    auto gui = load(kButton);
    gui->setGuiAlpha(0);
    frame(*gui, kOnX, kOnY, true);
    frame(*gui, kOnX, kOnY, false);
    EXPECT_EQ(gui->clickedItem("play"), 1);
    EXPECT_EQ(drawAndRead([&] { gui->draw(); }, 120, 110)[0], 0);
}

// ---- Transitions ---------------------------------------------------------------------

TEST_F(GuiTest, QuarterStepsEaseIntoTheHoverLook) {
    auto gui = load(
        "OBJECT b { GFX = red.png; POSITION = \"100 100\"; STEPDELTA = 0.25; OVER { ALPHA = 0.5 } "
        "}");
    TGuiObject& b = *gui->GetObject("b");
    // per rises evenly by STEPDELTA, while stepPer is the sine of per times 90 degrees: 0.25 gives
    // sin(22.5) = 0.383 and 0.5 gives sin(45) = 0.707. The fifth frame shows that both stop at 1.
    const float pers[] = {0.25f, 0.5f, 0.75f, 1, 1};
    const float eased[] = {0.383f, 0.707f, 0.924f, 1, 1};
    for (int i = 0; i < 5; ++i) {
        frame(*gui, kOnX, kOnY, false);
        EXPECT_FLOAT_EQ(b.per, pers[i]) << i;
        EXPECT_NEAR(b.stepPer, eased[i], 0.001) << i;
    }
    ASSERT_NE(b.docProps, nullptr);
    EXPECT_EQ(b.docProps->action, kOverSet);

    // Fading out takes as many frames as fading in: four steps of 0.25 from 1 down to 0. Only at 0
    // is the target set let go.
    for (int i = 0; i < 4; ++i) frame(*gui, kOffX, kOffY, false);
    EXPECT_FLOAT_EQ(b.per, 0);
    EXPECT_EQ(b.docProps, nullptr);  // dropped once faded out
}

TEST_F(GuiTest, PressRestartsTheProgressButComingBackContinues) {
    auto gui = load(
        "OBJECT b { GFX = red.png; POSITION = \"100 100\"; STEPDELTA = 0.25; OVER { ALPHA = 0.5 }; "
        "CLICK { ALPHA = 0.2 } }");
    TGuiObject& b = *gui->GetObject("b");
    frame(*gui, kOnX, kOnY, false);
    frame(*gui, kOnX, kOnY, false);
    EXPECT_FLOAT_EQ(b.per, 0.5f);
    // Leaving takes one step back to 0.25, and returning one step up to 0.5. A restart on return
    // would give 0.25 instead.
    frame(*gui, kOffX, kOffY, false);
    frame(*gui, kOnX, kOnY, false);  // back before the hover look faded out
    EXPECT_FLOAT_EQ(b.per, 0.5f);
    frame(*gui, kOnX, kOnY, true);
    EXPECT_FLOAT_EQ(b.per, 0.25f);  // restarted from 0 toward the CLICK look
    EXPECT_EQ(b.docProps->action, kClickSet);
}

// Without an OVER set there is nothing to fade back to after the release. The second press does
// not reset the progress either, unlike a press that replaces an OVER look.
TEST_F(GuiTest, ClickOnlyWidgetDropsItsLookOnReleaseAndShowsItAtOnceLater) {
    auto gui = load(
        "OBJECT b { GFX = red.png; POSITION = \"100 100\"; STEPDELTA = 0.5; CLICK { ALPHA = 0.2 } "
        "}");
    TGuiObject& b = *gui->GetObject("b");
    frame(*gui, kOnX, kOnY, true);
    EXPECT_FLOAT_EQ(b.per, 0.5f);
    frame(*gui, kOnX, kOnY, false);
    EXPECT_EQ(b.docProps, nullptr);  // no OVER set: the look is gone
    frame(*gui, kOnX, kOnY, false);
    frame(*gui, kOnX, kOnY, true);
    EXPECT_FLOAT_EQ(b.per, 1);  // the progress kept rising meanwhile
    EXPECT_EQ(b.docProps->action, kClickSet);
}

TEST_F(GuiTest, LongFrameReachesTheTargetAtOnce) {
    auto gui = load(
        "OBJECT b { GFX = red.png; POSITION = \"100 100\"; STEPDELTA = 0.1; OVER { ALPHA = 0.5 } "
        "}");
    // Progress grows with the length of the frame, so this one would carry it far past 1. The
    // clamp matters because the blend steps extrapolate and would overshoot the target look.
    delta = 600;  // the first frame after a long pause
    frame(*gui, kOnX, kOnY, false);
    EXPECT_FLOAT_EQ(gui->GetObject("b")->per, 1);
}

TEST_F(GuiTest, DisabledWidgetShowsItsUnactiveSetUntilThePointerLeaves) {
    auto gui = load(
        "OBJECT b { GFX = red.png; POSITION = \"100 100\"; UNACTIVE { GFX = blue.png; ALPHA = 0.4 "
        "} "
        "}");
    TGuiObject& b = *gui->GetObject("b");
    // This points to the widget's own set, so the checks below compare addresses to learn which
    // set is in use.
    TProperties* unactive = b.GetPropertiesByAction(kUnactiveSet);
    frame(*gui, kOnX, kOnY, false);
    b.setState(1, 0);
    frame(*gui, kOnX, kOnY, false);
    EXPECT_EQ(b.actProps, unactive);
    EXPECT_EQ(b.docProps, unactive);

    // The opacity is written into whichever set is current, replacing the 0.4 from the layout. The
    // standard set keeps its 1.
    b.SetMyAlpha(0.5f);  // the screen's opacity lands in the current set
    EXPECT_FLOAT_EQ(unactive->alpha->a, 0.5f);
    EXPECT_FLOAT_EQ(b.standardProps->alpha->a, 1);

    b.setState(1, 1);
    frame(*gui, kOnX, kOnY, false);
    EXPECT_EQ(b.actProps, unactive);  // re-enabled under the pointer
    frame(*gui, kOffX, kOffY, false);
    EXPECT_EQ(b.actProps, b.standardProps.get());
}

// ---- Drawing -------------------------------------------------------------------------

TEST_F(GuiTest, OverImageFadesInOverTheNormalOne) {
    auto gui = load(
        "OBJECT b { GFX = red.png; POSITION = \"100 100\"; STEPDELTA = 0.5; OVER { GFX = blue.png "
        "} "
        "}");
    const auto draw = [&] { gui->draw(); };
    EXPECT_EQ(drawAndRead(draw, 120, 110), (guitest::Rgba{255, 0, 0, 255}));

    frame(*gui, kOnX, kOnY, false);  // half way: eased to sin(45 degrees)
    const guitest::Rgba mixed = drawAndRead(draw, 120, 110);
    const float eased = std::sin(3.14159265f / 4);
    EXPECT_NEAR(mixed[0], 255 * (1 - eased), 3);
    EXPECT_NEAR(mixed[2], 255 * eased, 3);

    frame(*gui, kOnX, kOnY, false);
    EXPECT_EQ(drawAndRead(draw, 120, 110), (guitest::Rgba{0, 0, 255, 255}));
}

// The tint leaves 128 of the red, and half alpha over black leaves 64. SCALE shrinks the picture
// around the centre of its 40-wide box, so 20 pixels from 110 to 130 remain.
TEST_F(GuiTest, ImageDrawsCentredAtItsScaleColourAndAlpha) {
    auto gui = load(
        "OBJECT b { GFX = red.png; POSITION = \"100 100\"; SCALE = \"0.5 0.5\"; RGB = \"128 255 "
        "255\"; ALPHA = 0.5 }");
    const auto draw = [&] { gui->draw(); };
    EXPECT_NEAR(drawAndRead(draw, 120, 110)[0], 64, 2);  // red tinted by half, at half alpha
    EXPECT_EQ(pixel(105, 110)[0], 0);                    // outside the half-size image (110 to 130)
    EXPECT_NEAR(pixel(111, 110)[0], 64, 2);
}

// UNACTIVE does not fall back to the standard image, whereas an OVER set without GFX keeps showing
// it. ALPHA = 1 rules out transparency as the reason for the empty pixel.
TEST_F(GuiTest, UnactiveSetWithoutImageHidesTheImage) {
    auto gui = load("OBJECT b { GFX = red.png; POSITION = \"100 100\"; UNACTIVE { ALPHA = 1 } }");
    gui->setState("b", 1, 0);
    frame(*gui, kOffX, kOffY, false);
    frame(*gui, kOffX, kOffY, false);
    EXPECT_EQ(drawAndRead([&] { gui->draw(); }, 120, 110)[0], 0);
}

TEST_F(GuiTest, StandardOffsetIsAppliedOnceMoreWhileATransitionShows) {
    // The box is already moved by ADDDIM; drawing with a target set shifts the image again.
    auto gui = load(
        "OBJECT b { GFX = red.png; POSITION = \"100 100\"; ADDDIM = \"100 0\"; OVER { ALPHA = 1 } "
        "}");
    const auto draw = [&] { gui->draw(); };
    EXPECT_EQ(drawAndRead(draw, 220, 110)[0], 255);  // at 200 to 240
    // The pointer has to aim at the moved box, 200 to 240, not at POSITION and not at where the
    // image is drawn during the transition.
    frame(*gui, 210, 110, false);
    EXPECT_EQ(drawAndRead(draw, 220, 110)[0], 0);
    EXPECT_EQ(pixel(320, 110)[0], 255);  // at 300 to 340
}

TEST_F(GuiTest, TextDrawsInItsColourCentredOnTheBox) {
    auto gui = load(
        "OBJECT t { TXT = \"MMMM\"; FONT = font|40; TEXTRGB = \"0 255 0\"; POSITION = \"200 "
        "200\" }");
    const TDim box = gui->GetObject("t")->dim;
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    gui->draw();
    plat::Flip();
    // The frame is fetched once, and pixelOf then reads from that copy for every pixel of the
    // scan.
    const std::vector<std::uint8_t> drawn = plat::headless::FramePixels();
    int green = 0, other = 0;
    for (int y = 190; y < 200 + box.h + 10; ++y) {
        for (int x = 190; x < 200 + box.w + 10; ++x) {
            const guitest::Rgba p = pixelOf(drawn, x, y);
            // Edge pixels of the letters may be only partly covered, so just the strong ones count
            // as green. Any trace of red or blue counts as foreign, which works because the
            // background is black.
            if (p[1] > 128) ++green;
            if (p[0] > 0 || p[2] > 0) ++other;
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(pixelOf(drawn, 150, 150)[1], 0);
}

TEST_F(GuiTest, HoverTextBlendsItsColourOrCrossFadesToTheTargetText) {
    // OVER with only a TEXTRGB blends the current text's colour; OVER with a TXT of its own
    // fades the standard text out and its own in. Both are complete after one frame.
    struct Case {
        const char* over;
        bool green, red, redAtLeft;  // redAtLeft: in the left quarter, where only MMMM reaches
    };
    const Case cases[] = {
        {"OVER { TEXTRGB = \"255 0 0\" }", false, true, true},
        {"OVER { TXT = I; TEXTRGB = \"255 0 0\" }", false, true, false},
        {"OVER { TEXTALPHA = 0 }", false, false, false},
    };
    for (const Case& c : cases) {
        auto gui = load(std::string("OBJECT t { TXT = MMMM; FONT = font|40; TEXTRGB = \"0 255 0\"; "
                                    "POSITION = \"200 200\"; ") +
                        c.over + " }");
        const TGuiObject& t = *gui->GetObject("t");
        // The box depends on the text and font, so the pointer aims at its computed centre rather
        // than at fixed coordinates.
        frame(*gui, static_cast<float>(t.dim.cx), static_cast<float>(t.dim.cy), false);
        ASSERT_NE(t.docProps, nullptr) << c.over;
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        gui->draw();
        plat::Flip();
        const std::vector<std::uint8_t> drawn = plat::headless::FramePixels();
        int green = 0, red = 0, redAtLeft = 0;
        for (int y = 190; y < 200 + t.dim.h + 10; ++y) {
            for (int x = 190; x < 200 + t.dim.w + 10; ++x) {
                const guitest::Rgba p = pixelOf(drawn, x, y);
                if (p[1] > 128) ++green;
                if (p[0] > 128) ++red;
                if (p[0] > 128 && x < 200 + t.dim.w / 4) ++redAtLeft;
            }
        }
        // Comparing the outcome with a flag checks both directions: a colour that should be gone
        // fails the test just like one that is missing.
        EXPECT_EQ(green > 20, c.green) << c.over;
        EXPECT_EQ(red > 20, c.red) << c.over;
        EXPECT_EQ(redAtLeft > 0, c.redAtLeft) << c.over;
        // Drawing state is put back after each case so that one case's settings do not colour the
        // next.
        rig::ResetDrawing();
    }
}

}  // namespace
