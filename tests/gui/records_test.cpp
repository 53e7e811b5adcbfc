// Value records, their blend steps, and how property sets take values over from a class.

#include <gtest/gtest.h>

#include "gui/font_cache.h"
#include "gui/properties.h"
#include "gui/records.h"
#include "gui_fixture.h"

namespace {

using guitest::GuiTest;

// The factor is not clamped: at 1.5 the step gives 2 + (4 - 2) * 1.5 = 5, beyond the target.
// Callers have to keep it within 0 to 1 themselves.
TEST(Records, BlendStepsAreLinearAndExtrapolate) {
    struct Case {
        float per, expected;
    } cases[] = {{0, 2}, {0.5f, 3}, {1, 4}, {1.5f, 5}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(GetFloatStep(2, 4, c.per), c.expected) << c.per;

    const TRGB grey = GetRGBStep(CreateRGB(0, 0, 0), CreateRGB(255, 255, 255), 0.5f);
    EXPECT_FLOAT_EQ(grey.r, 127.5f);
    EXPECT_FLOAT_EQ(grey.b, 127.5f);
}

// Truncation goes toward zero, so 127.9 becomes 127 where rounding would give 128. The start
// values of -1 would show a channel that was never written.
TEST_F(GuiTest, DrawingColourTruncatesEveryChannel) {
    SetColorRgb(CreateRGB(255, 127.9f, -0.5f));
    int r = -1, g = -1, b = -1;
    plat::GetColor(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 127);
    EXPECT_EQ(b, 0);

    SetScaleByPer(CreateScale(1, 1), CreateScale(2, 3), 0.5f);
    float sx = 0, sy = 0;
    plat::GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1.5f);
    EXPECT_FLOAT_EQ(sy, 2);
}

// Both axes move against their own direction first: x is to rise by 80 and starts with -10, y is
// to fall by 80 and starts with +10.
TEST(Records, CurvedStepBacksAwayAnEighthBeforeArriving) {
    const TDim from = CreateDim(0, 100), to = CreateDim(80, 20);
    const TDim early = GetDimStep(from, to, 0.25f);
    EXPECT_FLOAT_EQ(early.x, -10);  // an eighth of 80, away from the target
    EXPECT_FLOAT_EQ(early.y, 110);
    const TDim end = GetDimStep(from, to, 1);
    EXPECT_FLOAT_EQ(end.x, 80);
    EXPECT_FLOAT_EQ(end.y, 20);
}

TEST(PropertySets, OwnValuesWinAndTakenRecordsAreSeparate) {
    TProperties cls;
    cls.rgb = CreateRGB(255, 0, 0);
    cls.dimAlign = 1;

    TProperties blue;
    blue.rgb = CreateRGB(0, 0, 255);
    blue.dimAlign = 4;
    // Only values the set lacks are filled in, so blue keeps its own colour and alignment, while
    // the empty set below takes the class's alignment of 1.
    blue.copyFromProperties(cls);
    EXPECT_FLOAT_EQ(blue.rgb->b, 255);
    EXPECT_EQ(blue.dimAlign, 4);

    TProperties plain;
    plain.copyFromProperties(cls);
    EXPECT_EQ(plain.dimAlign, 1);
    plain.rgb->g = 99;
    EXPECT_FLOAT_EQ(cls.rgb->g, 0);  // the class's colour is its own
}

// These two are overwritten even when the set has its own value: 0.2 gives way to 1.0, which the
// class holds without being given one.
TEST(PropertySets, SpeedAndActionAlwaysComeFromTheClass) {
    TProperties cls;
    cls.action = kClickSet;
    TProperties set;
    set.stepP = 0.2f;
    set.copyFromProperties(cls);
    EXPECT_FLOAT_EQ(set.stepP, 1.0f);
    EXPECT_EQ(set.action, kClickSet);
}

// The equal image and font show sharing, while position, offsets, pin, cutHalf and the click
// handler start afresh in the copy. A null class gives an empty optional, so test the result
// before using it.
TEST_F(GuiTest, ClassSharesItsImageAndFontButNotItsPlace) {
    TProperties cls;
    cls.img = LoadImg2(bDir + "red.png", plat::kDefaultImage);
    cls.font = myLoadImageFont("font2", 20);
    cls.dim = CreateDim(300, 400);
    cls.addDim = CreateDim(5, 5);
    cls.addTextDim = CreateDim(1, 1);
    cls.pinToString = "PARENT";
    cls.cutHalf = 1;
    cls.onClick = "clicked";

    const std::optional<TProperties> copy = copyProperties(&cls);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->img, cls.img);
    EXPECT_EQ(copy->font, cls.font);
    EXPECT_FLOAT_EQ(copy->dim.x, 0);
    EXPECT_FALSE(copy->addDim);
    EXPECT_FALSE(copy->addTextDim);
    EXPECT_EQ(copy->pinToString, "");
    EXPECT_EQ(copy->cutHalf, 0);
    EXPECT_EQ(copy->onClick, "");
    EXPECT_FALSE(copyProperties(nullptr));
}

// Unlike widget ids, state names must match in case too. An unknown name is no error here: it
// falls back to the standard set.
TEST(PropertySets, StateNamesCompareExactly) {
    EXPECT_EQ(GetActionByString("OVER"), kOverSet);
    EXPECT_EQ(GetActionByString("CLICK"), kClickSet);
    EXPECT_EQ(GetActionByString("UNACTIVE"), kUnactiveSet);
    EXPECT_EQ(GetActionByString("over"), kStandardSet);
    EXPECT_EQ(GetActionByString("HOVER"), kStandardSet);
}

}  // namespace
