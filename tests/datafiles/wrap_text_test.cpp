// Word-wrapped paragraphs, measured by the ink they leave on the headless display.

#include "datafiles/wrap_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/system.h"
#include "rig/rig.h"

namespace {

constexpr int kX = 100;
constexpr int kY = 50;

/// The leftmost and rightmost lit columns of one line; -1 when the line is blank.
struct Ink {
    int left = -1;
    int right = -1;
};

class WrapText : public ::testing::Test {
protected:
    void SetUp() override {
        rig::EnsurePlatform();
        if (!plat::DisplayOpen()) plat::OpenDisplay(1024, 768, false);
        plat::SetVirtualResolution(1024, 768);
        plat::SetOrigin(0, 0);
        plat::SetViewport(0, 0, 1024, 768);
        rig::ResetDrawing();
        font = plat::LoadImageFont(plat::Embedded("font.ttf"), 24);
        ASSERT_TRUE(font);
        plat::SetImageFont(font);
        lineHeight = plat::TextHeight("A") + 1;
        // Two short words to a line, whichever two they are.
        width = std::max(plat::TextWidth("aaa bbb"), plat::TextWidth("ccc ddd")) + 3;
    }

    /// Draws the paragraph on a black frame; the ink of every line it reports.
    std::vector<Ink> draw(const std::string& text, const std::string& align) {
        return draw(text, align, width);
    }
    std::vector<Ink> draw(const std::string& text, const std::string& align, float blockWidth) {
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        const int height = drawSpecText(text, kX, kY, blockWidth, align, -1, font, 1);
        const std::vector<std::uint8_t> pixels = rig::DrawnPixels();
        const int columns = plat::DisplayWidth();
        std::vector<Ink> lines(height / lineHeight);
        for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
            for (int y = kY + n * lineHeight; y < kY + (n + 1) * lineHeight; ++y) {
                for (int x = 0; x < columns; ++x) {
                    if (pixels[(static_cast<std::size_t>(y) * columns + x) * 4] < 96) continue;
                    Ink& ink = lines[n];
                    ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                }
            }
        }
        return lines;
    }

    plat::FontPtr font;
    int lineHeight = 0;
    float width = 0;
};

TEST_F(WrapText, TheBlockIsAsHighAsTheLinesItDraws) {
    EXPECT_EQ(drawSpecText("", kX, kY, width, "LEFT", -1, font, 1), lineHeight);
    EXPECT_EQ(drawSpecText("aaa bbb ccc", kX, kY, width, "LEFT", -1, font, 1), 2 * lineHeight);
    EXPECT_EQ(drawSpecText("aaa bbb ccc", kX, kY, width, "LEFT", -1, font, 5),
              2 * (lineHeight + 4));  // the spacing counts once for every line

    // A first word wider than the block starts it with an empty line.
    const std::vector<Ink> lines = draw("Unbreakable aaa", "LEFT");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].left, -1);
    EXPECT_GT(lines[1].right, kX + width);  // reaches past the width
    EXPECT_GE(lines[2].left, kX);
}

TEST_F(WrapText, LinesAreAlignedByTheirOwnWidth) {
    const std::string text = "aaa bbb ccc ddd";
    const std::string lineTexts[] = {"aaa bbb", "ccc ddd"};
    const std::vector<Ink> left = draw(text, "LEFT");
    const std::vector<Ink> right = draw(text, "RIGHT");
    const std::vector<Ink> center = draw(text, "CENTER");
    ASSERT_EQ(left.size(), 2u);
    ASSERT_EQ(right.size(), 2u);
    ASSERT_EQ(center.size(), 2u);
    for (int n = 0; n < 2; ++n) {
        const int textWidth = plat::TextWidth(lineTexts[n]);
        EXPECT_NEAR(left[n].left, kX, 3) << n;
        EXPECT_NEAR(right[n].left - left[n].left, width - textWidth, 1) << n;
        const int centred = static_cast<int>(kX + width / 2 - textWidth / 2);
        EXPECT_NEAR(center[n].left - left[n].left, centred - kX, 1) << n;
    }
}

TEST_F(WrapText, AlignWordsAreTrimmedAndUpperCasedAndAnythingElseIsLeft) {
    const std::string text = "aaa bbb ccc";
    EXPECT_EQ(draw(text, " center\t")[0].left, draw(text, "CENTER")[0].left);
    EXPECT_EQ(draw(text, "Right")[1].left, draw(text, "RIGHT")[1].left);
    const int leftEdge = draw(text, "LEFT")[0].left;
    for (const char* other : {"", "middle", "LEFTISH"})
        EXPECT_EQ(draw(text, other)[0].left, leftEdge);
}

TEST_F(WrapText, JustifiedLinesSpanTheWidthButTheLastIsLeft) {
    const std::string text = "aaa bbb ccc ddd eee";
    const std::vector<Ink> justified = draw(text, "JUSTIFY");
    const std::vector<Ink> left = draw(text, "LEFT");
    const std::vector<Ink> right = draw(text, "RIGHT");
    ASSERT_EQ(justified.size(), 3u);
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(justified[n].left, left[n].left) << n;
        EXPECT_NEAR(justified[n].right, right[n].right, 1) << n;  // ends at x + width
    }
    EXPECT_EQ(justified[2].left, left[2].left);
    EXPECT_EQ(justified[2].right, left[2].right);

    // Leading spaces are empty words, each with a gap of its own.
    const std::vector<Ink> indented = draw("  aaa bbb ccc", "JUSTIFY");
    const float gap = (width - plat::TextWidth("aaabbb")) / 3;
    EXPECT_NEAR(indented[0].left, left[0].left + 2 * gap, 1);
    EXPECT_NEAR(indented[0].right, right[0].right, 1);
}

TEST_F(WrapText, SpacesInsideAndAtTheEndOfTheLastLineCount) {
    // Two spaces between words stay two spaces.
    const int gapWidth = plat::TextWidth("aaa  bbb") - plat::TextWidth("aaa bbb");
    const std::vector<Ink> doubled = draw("aaa  bbb", "LEFT", 500);
    ASSERT_EQ(doubled.size(), 1u);
    EXPECT_NEAR(doubled[0].right - draw("aaa bbb", "LEFT", 500)[0].right, gapWidth, 1);

    // Trailing spaces move a right-aligned last line left, a centred one by half.
    const int tail = plat::TextWidth("ccc  ") - plat::TextWidth("ccc");
    EXPECT_NEAR(draw("ccc  ", "RIGHT")[0].right - draw("ccc", "RIGHT")[0].right, -tail, 1);
    EXPECT_NEAR(draw("ccc  ", "CENTER")[0].right - draw("ccc", "CENTER")[0].right, -tail / 2.0, 1);

    // Leading spaces vanish from a first line that is not justified.
    EXPECT_EQ(draw("   aaa", "LEFT")[0].left, draw("aaa", "LEFT")[0].left);
}

TEST_F(WrapText, TheGivenFontStaysCurrent) {
    const plat::FontPtr other = plat::LoadImageFont(plat::Embedded("font2.ttf"), 18);
    plat::SetImageFont(other);
    drawSpecText("aaa", kX, kY, width, "LEFT", -1, font, 1);
    EXPECT_EQ(plat::GetImageFont(), font);
    drawSpecText("aaa", kX, kY, width, "LEFT", -1, nullptr, 1);
    EXPECT_EQ(plat::GetImageFont(), font);
}

}  // namespace
