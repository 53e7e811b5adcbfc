// Where widgets stand: size from image or text, POSITION + ADDDIM, ALIGN against the
// screen or a parent, pins, CUTHALF, and the box the pointer is tested against.

#include <gtest/gtest.h>

#include "gui/font_cache.h"
#include "gui_fixture.h"

namespace {

using guitest::GuiTest;

// Checks the boxes that widgets get once a layout is loaded, without any update or drawing. Each
// test loads a few blocks and compares position and size with values worked out from the 1024 x
// 768 virtual screen and the sizes of the fixture pictures or the measured text. expectBox covers
// the four float sides, while the whole-number centre is checked separately where it matters. The
// last tests turn to the box used for the pointer and to widgets that have no size.
void expectBox(const TDim& box, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(box.x, x);
    EXPECT_FLOAT_EQ(box.y, y);
    EXPECT_FLOAT_EQ(box.w, w);
    EXPECT_FLOAT_EQ(box.h, h);
}

TEST_F(GuiTest, ImageSizesTheWidgetEvenWithAText) {
    auto gui =
        load("OBJECT b { GFX = red.png; TXT = \"a much longer caption\"; POSITION = \"10 20\" }");
    const TDim& box = gui->GetObject("b")->dim;
    expectBox(box, 10, 20, 40, 20);
    EXPECT_EQ(box.cx, 30);
    EXPECT_EQ(box.cy, 30);
}

TEST_F(GuiTest, CutHalfMakesThePositionTheCentreOfTheText) {
    auto gui = load(
        "OBJECT label { TXT = Score; FONT = font|24; POSITION = \"100 50\"; CUTHALF = 1 }\n"
        "OBJECT aligned { TXT = Score; FONT = font|24; POSITION = \"100 50\"; CUTHALF = 1; "
        "ALIGN = UP }\n");
    // TextWidth and TextHeight measure in the current font, so the font of the layout has to be
    // selected first.
    plat::SetImageFont(myLoadImageFont("font", 24));
    const float w = static_cast<float>(plat::TextWidth("Score"));
    const float h = static_cast<float>(plat::TextHeight("Score"));
    // With a width of 0 the checks below would hold even if nothing were shifted.
    ASSERT_GT(w, 0);

    const TGuiObject& label = *gui->GetObject("label");
    expectBox(label.dim, 100 - w / 2, 50 - h / 2, w, h);
    EXPECT_EQ(label.dim.cx, 100);
    EXPECT_EQ(label.dim.cy, 50);

    const TDim& aligned = gui->GetObject("aligned")->dim;  // the alignment ignores POSITION
    EXPECT_FLOAT_EQ(aligned.x, 512 - w / 2);
    // CUTHALF does not shift an aligned text again, or y would be -h / 2.
    EXPECT_FLOAT_EQ(aligned.y, 0);
}

TEST_F(GuiTest, AlignmentAgainstTheVirtualScreen) {
    struct Case {
        const char* entries;
        float x, y;
        int cx, cy;
    } cases[] = {
        // red.png is 40 x 20, odd.png 31 x 17; screen halves are whole units.
        {"GFX = red.png; ALIGN = DOWN; ADDDIM = \"0 -20\"", 492, 728, 512, 738},
        {"GFX = odd.png; ALIGN = LEFT", 0, 375.5f, 15, 384},
        {"GFX = odd.png; ALIGN = UP; ADDDIM = \"4 6\"", 500.5f, 6, 516, 14},
        {"GFX = odd.png; ALIGN = RIGHT", 993, 375.5f, 1008, 384},
        {"GFX = red.png; ALIGN = CENTER; POSITION = \"7 8\"", 7, 8, 27, 18},
    };
    for (const auto& c : cases) {
        auto gui = load(std::string("OBJECT w { ") + c.entries + " }");
        const TDim& box = gui->GetObject("w")->dim;
        // DOWN with red.png: x = 512 - 20 = 492 and y = 768 - 20 - 20 = 728. LEFT with odd.png: y
        // = 384 - 8.5 = 375.5. Positions keep the half, but centres are cut: 993 + 15.5 gives
        // 1008.
        EXPECT_FLOAT_EQ(box.x, c.x) << c.entries;
        EXPECT_FLOAT_EQ(box.y, c.y) << c.entries;
        EXPECT_EQ(box.cx, c.cx) << c.entries;
        EXPECT_EQ(box.cy, c.cy) << c.entries;
    }
}

TEST_F(GuiTest, PinnedWidgetAddsTheParentsDeclaredPlaceNotItsBox) {
    auto gui = load(
        "OBJECT child { GFX = red.png; POSITION = \"10 10\"; ADDDIM = \"1 2\"; PINTO = panel }\n"
        "OBJECT panel { GFX = odd.png; ALIGN = RIGHT; ADDDIM = \"-5 30\" }\n");
    TGuiObject& child = *gui->GetObject("child");
    TGuiObject& panel = *gui->GetObject("panel");
    EXPECT_EQ(child.pinTo, &panel);  // declared later, still pinned
    // The pin is recorded on both sides: the child points to its parent, and the parent lists the
    // child.
    ASSERT_EQ(panel.objects.size(), 1u);
    EXPECT_EQ(panel.objects[0], &child);
    // Its own POSITION + ADDDIM, plus the parent's (0, 0) + ADDDIM; the parent sits at 988.
    EXPECT_FLOAT_EQ(child.dim.x, 10 + 1 - 5);
    // The parent's aligned box starts at y = 384 - 8.5 + 30 = 405.5; counted from there the child
    // would stand at 417.5, not 42.
    EXPECT_FLOAT_EQ(child.dim.y, 10 + 2 + 30);
}

TEST_F(GuiTest, AlignedChildAlignsInsideItsParentsBox) {
    auto gui = load(
        "OBJECT panel { GFX = wide.png; POSITION = \"100 200\" }\n"
        "OBJECT badge { GFX = odd.png; ALIGN = DOWN; ADDDIM = \"0 -1\"; PINTO = PANEL }\n"
        "OBJECT lost { GFX = red.png; POSITION = \"5 6\"; PINTO = nobody }\n");
    const TDim& badge = gui->GetObject("badge")->dim;
    // Centred across the parent's 101 columns: 100 + 50.5 - 15.5 = 135. The name in PINTO matches
    // in any case.
    EXPECT_FLOAT_EQ(badge.x, 100 + 101 / 2.0f - 31 / 2.0f);
    EXPECT_FLOAT_EQ(badge.y, 200 + 51 - 17 - 1);

    const TGuiObject& lost = *gui->GetObject("lost");
    // A pin to an unknown name is dropped, and the widget stands at its own POSITION.
    EXPECT_EQ(lost.pinTo, nullptr);
    EXPECT_FLOAT_EQ(lost.dim.x, 5);
}

TEST_F(GuiTest, HitBoxAtEachScale) {
    struct Case {
        const char* scale;
        float x, y, w, h;
    } cases[] = {
        {"1 1", 0, 0, 40, 20},
        {"1 0.5", 0, 0, 40, 20},     // only the horizontal scale counts
        {"0.5 0.5", 10, 5, 20, 10},  // exactly the image drawn at half size
        {"0.8 0.8", 16, 8, 32, 16},  // the scaled size, but off the drawn image (4 to 36)
    };
    for (const auto& c : cases) {
        auto gui = load(std::string("OBJECT b { GFX = red.png; SCALE = \"") + c.scale + "\" }");
        // Failures inside expectBox point at its own lines, so the trace tells which scale was
        // being tested.
        SCOPED_TRACE(c.scale);
        // Below 1 the box moves in by half its scaled size: 40 * 0.5 / 2 = 10 and 40 * 0.8 / 2 =
        // 16. At 1 it is not moved.
        expectBox(gui->GetObject("b")->CountOverDim(), c.x, c.y, c.w, c.h);
    }
}

TEST_F(GuiTest, WidgetWithoutImageOrTextKeepsAnEmptyBox) {
    auto gui = load("OBJECT spot { POSITION = \"30 40\" } OBJECT gone { GFX = nothing.png }");
    // The position is kept even though there is nothing to measure.
    expectBox(gui->GetObject("spot")->dim, 30, 40, 0, 0);
    expectBox(gui->GetObject("gone")->dim, 0, 0, 0, 0);  // an image that did not load
}

}  // namespace
