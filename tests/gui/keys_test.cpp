// The layout keys: how each value is read, what it sets, and the defaults of a widget.

#include <gtest/gtest.h>

#include "gui/font_cache.h"
#include "gui_fixture.h"

namespace {

using guitest::GuiTest;

// Checks how the text of a layout turns into widget properties. The first three tests call the
// static value readers of TGui directly and need no display. The others load a short layout, fetch
// widgets by name and look at their standard set, their state sets and the reported errors. They
// run on GuiTest, which points bDir at the fixture folder for pictures and label files. An entry
// that was never set stays empty, which the tests keep apart from one filled with a default.
TEST(LayoutKeys, BoxesReadUpToFourNumbersSplitAtEveryBlank) {
    struct Case {
        const char* value;
        float x, y, w, h;
    } cases[] = {
        {"100 200", 100, 200, 0, 0},  {"100", 100, 0, 0, 0},     {"100  200", 100, 0, 200, 0},
        {" 100 200", 0, 100, 200, 0}, {"1 2 3 4 5", 1, 2, 3, 4}, {"x 7", 0, 7, 0, 0},
    };
    // Two blanks in a row enclose an empty part that reads as 0, so "100  200" is 100, 0, 200 and
    // the 200 lands in the width. A leading blank shifts the values in the same way, a word reads
    // as 0, and a fifth number is dropped.
    for (const auto& c : cases) {
        const TDim box = TGui::GetObjectDim(c.value);
        EXPECT_FLOAT_EQ(box.x, c.x) << c.value;
        EXPECT_FLOAT_EQ(box.y, c.y) << c.value;
        EXPECT_FLOAT_EQ(box.w, c.w) << c.value;
        EXPECT_FLOAT_EQ(box.h, c.h) << c.value;
    }
}

TEST(LayoutKeys, ColoursReadUpToThreeWholeNumbersMissingOnesFull) {
    struct Case {
        const char* value;
        float r, g, b;
    } cases[] = {
        {"128", 128, 255, 255}, {"10 20 30 40", 10, 20, 30}, {"10  30", 10, 0, 30},
        {"12.9 0 0", 12, 0, 0}, {"0 0 0", 0, 0, 0},
    };
    // A part that is absent becomes 255, but an empty part between two blanks becomes 0: "128"
    // gives 128, 255, 255 and "10  30" gives 10, 0, 30. Fractions are cut, so 12.9 is 12.
    for (const auto& c : cases) {
        const TRGB colour = TGui::GetObjectRGB(c.value);
        EXPECT_FLOAT_EQ(colour.r, c.r) << c.value;
        EXPECT_FLOAT_EQ(colour.g, c.g) << c.value;
        EXPECT_FLOAT_EQ(colour.b, c.b) << c.value;
    }
}

TEST(LayoutKeys, AlignWordsInAnyCase) {
    EXPECT_EQ(TGui::GetObjectAlign("left"), 1);
    EXPECT_EQ(TGui::GetObjectAlign("UP"), 2);
    EXPECT_EQ(TGui::GetObjectAlign("Down"), 3);
    EXPECT_EQ(TGui::GetObjectAlign("RIGHT"), 4);
    // 0 stands for no alignment against an edge: a widget with CENTER keeps its POSITION.
    EXPECT_EQ(TGui::GetObjectAlign("CENTER"), 0);
}

TEST_F(GuiTest, ScaleNeedsTwoNumbers) {
    auto gui = load(
        "OBJECT one { SCALE = 2 }\n"
        "OBJECT two { SCALE = \"2 0.5\" }\n"
        "OBJECT kept { SCALE = \"2 0.5\"; SCALE = 3; TEXTSCALE = \"0.5 0.25 9\" }\n");
    const TScale one = *gui->GetObject("one")->standardProps->scale;
    EXPECT_FLOAT_EQ(one.sx, 1);  // ignored, so the default
    const TScale two = *gui->GetObject("two")->standardProps->scale;
    EXPECT_FLOAT_EQ(two.sx, 2);
    EXPECT_FLOAT_EQ(two.sy, 0.5f);
    const TProperties& kept = *gui->GetObject("kept")->standardProps;
    // The later SCALE = 3 is passed over as a whole and does not wipe the pair set before it.
    EXPECT_FLOAT_EQ(kept.scale->sx, 2);
    // The third number of TEXTSCALE is ignored.
    EXPECT_FLOAT_EQ(kept.tScale->sy, 0.25f);
}

TEST_F(GuiTest, TextReferencesNeedSixCharactersInBrackets) {
    auto gui = load(
        "OBJECT short { TXT = [a|1] }\n"
        "OBJECT quit { TXT = [txt/#LANG#/labels.txt|2] }\n"
        "OBJECT beyond { TXT = [txt/#LANG#/labels.txt|3] }\n"
        "OBJECT plain { TXT = \"Play again\" }\n");
    // "[a|1]" has only five characters with its brackets, so it stays plain text and no file is
    // looked up.
    EXPECT_EQ(gui->GetObject("short")->standardProps->txt, "[a|1]");
    EXPECT_EQ(gui->GetObject("quit")->standardProps->txt, "Quit");
    // A number past the last entry gives this fixed text; the layout still loads.
    EXPECT_EQ(gui->GetObject("beyond")->standardProps->txt, "(BEYOND TEXT ARRAY LENGTH!)");
    EXPECT_EQ(gui->GetObject("plain")->standardProps->txt, "Play again");
}

TEST_F(GuiTest, FontNamesTheCachedFontAndSize) {
    auto gui = load(
        "OBJECT a { TXT = x; FONT = font2|26 }\n"
        "OBJECT b { TXT = x; FONT = font2 }\n");
    // Comparing pointers works because the font cache returns the same font for the same name and
    // size.
    EXPECT_EQ(gui->GetObject("a")->standardProps->font, myLoadImageFont("font2", 26));
    // Without a size after the bar no font is set, not even one of a default size.
    EXPECT_EQ(gui->GetObject("b")->standardProps->font, nullptr);
}

TEST_F(GuiTest, KeysAnyCaseValuesAsWrittenUnknownKeysPassedOver) {
    auto gui = load(
        "OBJECT a { gfx = red.png; Position = \"3 4\"; WOBBLE = 1; shadow = \"1 1 1\"; "
        "LUAONCLICK = onPlay; PinTo = b; cutHalf = 2; stepDelta = 0.5; addTextDim = \"1 2\" }");
    // Widget names are found in any case too: the block says "a".
    const TProperties& set = *gui->GetObject("A")->standardProps;
    ASSERT_TRUE(set.img);
    EXPECT_EQ(set.img->w, 40);
    EXPECT_FLOAT_EQ(set.dim.y, 4);
    // Only keys ignore case; the handler's name must keep its own.
    EXPECT_EQ(set.onClick, "onPlay");
    EXPECT_EQ(set.pinToString, "b");
    EXPECT_EQ(set.cutHalf, 2);
    // The speed belongs to the widget itself, not to a property set.
    EXPECT_FLOAT_EQ(gui->GetObject("A")->stepDelta, 0.5f);
    EXPECT_FLOAT_EQ(set.addTextDim->y, 2);
    // This entry leaves the set without a shadow, and like WOBBLE it is not reported as an error.
    EXPECT_FALSE(set.shadow);
    EXPECT_TRUE(errors().empty());
}

TEST_F(GuiTest, StandardSetDefaultsButStateSetsGetNone) {
    auto gui = load(
        "PROPCLASS labelled { TXT = Hi }\n"
        "OBJECT bare { GFX = red.png; OVER { ALPHA = 0.5 } }\n"
        "OBJECT texted { PROPCLASS = labelled }\n");
    const TGuiObject& bare = *gui->GetObject("bare");
    const TProperties& set = *bare.standardProps;
    EXPECT_FLOAT_EQ(set.rgb->g, 255);
    EXPECT_FLOAT_EQ(set.scale->sx, 1);
    EXPECT_FLOAT_EQ(set.alpha->a, 1);
    EXPECT_FLOAT_EQ(set.addDim->x, 0);
    EXPECT_FALSE(set.tRgb);  // no text, no text defaults
    EXPECT_FALSE(set.tScale);
    EXPECT_FALSE(set.addTextDim);
    ASSERT_EQ(bare.properties.size(), 1u);
    // A state set holds just what its block wrote, here the alpha, so what it leaves out can be
    // told from a value that was given.
    EXPECT_FALSE(bare.properties[0].rgb);
    EXPECT_FALSE(bare.properties[0].scale);

    const TProperties& texted = *gui->GetObject("texted")->standardProps;
    EXPECT_FLOAT_EQ(texted.tRgb->r, 255);  // a text from a class counts
    EXPECT_FLOAT_EQ(texted.tAlpha->a, 1);
}

TEST_F(GuiTest, ClassesFillWhatTheBlockLeavesButReplaceTheSpeed) {
    auto gui = load(
        "PROPCLASS solid { ALPHA = 1; RGB = \"1 2 3\" }\n"
        "OBJECT before { ALPHA = 0.5; STEPDELTA = 0.2; PROPCLASS = solid }\n"
        "OBJECT after { PROPCLASS = solid; ALPHA = 0.5; STEPDELTA = 0.2 }\n");
    const TGuiObject& before = *gui->GetObject("before");
    // The block's own alpha wins whether the class is named before or after it, and only the
    // missing colour is taken from the class.
    EXPECT_FLOAT_EQ(before.standardProps->alpha->a, 0.5f);
    EXPECT_FLOAT_EQ(before.standardProps->rgb->b, 3);
    // The class names no speed, yet it puts 1.0 over the 0.2 read before it. A widget's own
    // STEPDELTA therefore has to follow PROPCLASS to hold, as in "after".
    EXPECT_FLOAT_EQ(before.stepDelta, 1.0f);
    const TGuiObject& after = *gui->GetObject("after");
    EXPECT_FLOAT_EQ(after.standardProps->alpha->a, 0.5f);
    EXPECT_FLOAT_EQ(after.stepDelta, 0.2f);
}

TEST_F(GuiTest, StateSetsFromBlocksAndClassesInFileOrder) {
    auto gui = load(
        "PROPCLASS glow { RGB = \"0 255 0\" }\n"
        "OBJECT b { GFX = red.png; OVER { RGB = \"9 9 9\" }; OVER = glow; HOVER { ALPHA = 0 }; "
        "CLICK = nothing; UNACTIVE = GLOW }\n");
    TGuiObject& b = *gui->GetObject("b");
    // Each OVER adds a set of its own instead of merging with the last, and HOVER and UNACTIVE add
    // one each. CLICK names an unknown class and adds none.
    ASSERT_EQ(b.properties.size(), 4u);
    EXPECT_EQ(b.properties[0].action, kOverSet);
    EXPECT_EQ(b.properties[1].action, kOverSet);
    EXPECT_EQ(b.properties[2].action, kStandardSet);  // HOVER: a set that nothing selects
    // GLOW finds the class "glow", so class names ignore case.
    EXPECT_EQ(b.properties[3].action, kUnactiveSet);
    EXPECT_FLOAT_EQ(b.GetPropertiesByAction(kOverSet)->rgb->r, 9);  // the first OVER counts
    EXPECT_EQ(b.GetPropertiesByAction(kClickSet), nullptr);
    // The loader goes on after the unknown class: UNACTIVE, written later, was still read.
    EXPECT_EQ(errors(), std::vector<std::string>{"Couldn't find properties class 'nothing'!"});
}

}  // namespace
