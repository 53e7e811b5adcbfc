// Image fonts: measurements that never depend on the display, and glyphs that are
// rendered for the pixels they cover.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "rig/rig.h"

namespace {

namespace headless = plat::headless;

// Loads the test font at the given size. A failed load gives a null pointer, so callers that
// depend on the font assert on it or fail in their measurements.
plat::FontPtr embeddedFont(int size) {
    return plat::LoadImageFont(plat::Embedded("font.ttf"), size);
}

// Puts the shared drawing state into a known form: no offset, default drawing settings, a black
// cleared screen. ASSERT_TRUE leaves only this helper when the display fails to open; the calling
// test goes on.
void openDisplay(int width, int height, float virtualWidth, float virtualHeight) {
    ASSERT_TRUE(plat::OpenDisplay(width, height, false));
    plat::SetVirtualResolution(virtualWidth, virtualHeight);
    plat::SetOrigin(0, 0);
    rig::ResetDrawing();
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
}

/// The presented frame's red channel: the ink of white text on black.
std::vector<int> presentInk() {
    // The flip must come first, because FramePixels returns the frame last presented, not the one
    // being drawn.
    plat::Flip();
    const auto rgba = headless::FramePixels();
    std::vector<int> ink(rgba.size() / 4);
    for (std::size_t i = 0; i < ink.size(); ++i) ink[i] = rgba[i * 4];
    return ink;
}

// Starts inside out, so the first ink pixel replaces all four edges. A frame without ink keeps
// right at -1, and a check for a minimum right edge then fails.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  ///< inclusive
};

Box inkBox(const std::vector<int>& ink, int width) {
    Box b;
    for (std::size_t i = 0; i < ink.size(); ++i) {
        if (ink[i] == 0) continue;
        // Pixels lie row by row: at width 1024, index 102504 is x 104, y 100.
        const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
    }
    return b;
}

class ImageFontText : public ::testing::Test {
protected:
    // The selected font is global and outlives the test; null goes back to the default font.
    void TearDown() override { plat::SetImageFont(nullptr); }
};

TEST_F(ImageFontText, MeasuresAreTheSameOnEveryDisplayAndAtEveryScale) {
    const plat::FontPtr font = embeddedFont(24);
    ASSERT_TRUE(font);
    plat::SetImageFont(font);
    const std::string text = "Tessarin: zażółć gęślą jaźń";

    openDisplay(1024, 768, 1024, 768);
    const int width = plat::TextWidth(text), height = plat::TextHeight(text);
    EXPECT_GT(width, 200);
    EXPECT_GT(height, 24);
    EXPECT_LT(height, 48);

    // Both axes are enlarged by the same uneven factor, 1440 / 1228.8 = 900 / 768 = 1.171875, and
    // the drawing scale is doubled on top. Neither may leak into the measurements.
    openDisplay(1440, 900, 1228.8f, 768);
    plat::SetScale(2, 2);
    EXPECT_EQ(plat::TextWidth(text), width);
    EXPECT_EQ(plat::TextHeight(text), height);
    openDisplay(640, 480, 1024, 768);
    EXPECT_EQ(plat::TextWidth(text), width);

    // The height is the line's, whatever the text; widths grow with the size.
    EXPECT_EQ(plat::TextHeight(""), height);
    EXPECT_EQ(plat::TextHeight("..."), height);
    EXPECT_EQ(plat::TextWidth(""), 0);
    plat::SetImageFont(embeddedFont(48));
    // Widths are whole numbers, so doubling a rounded one can be a unit off: 100.4 gives 100 and
    // then 200, while 200.8 gives 201.
    EXPECT_NEAR(plat::TextWidth(text), 2 * width, 1);
}

TEST_F(ImageFontText, DrawnTextSpansItsMeasuredBox) {
    openDisplay(1024, 768, 1024, 768);
    plat::SetImageFont(embeddedFont(30));
    const std::string text = "Tessarin";
    plat::DrawText(text, 100, 100);
    // Display and virtual resolution are equal here, so ink positions in pixels compare directly
    // with measurements in virtual units.
    const Box b = inkBox(presentInk(), 1024);
    const int w = plat::TextWidth(text), h = plat::TextHeight(text);
    EXPECT_GE(b.left, 100);
    EXPECT_LE(b.left, 104);
    // The slack leaves room for the blank margins a glyph may have within its advance.
    EXPECT_GE(b.right, 100 + w - 5);
    EXPECT_LE(b.right, 100 + w + 1);
    EXPECT_GE(b.top, 100);
    EXPECT_LE(b.bottom, 100 + h);
}

TEST_F(ImageFontText, TextOnAnEnlargedScreenIsRenderedForItsPixels) {
    // Size 24 on a display showing the screen at 2x must look like size 48 at 1x, not
    // like size 24 stretched.
    const std::string text = "Tessarin 1234";
    // Two pixels a unit: text at 10, 10 starts at pixel 20, 20, which is where the native drawing
    // below puts it. The two frames can then be compared pixel by pixel.
    openDisplay(2048, 1536, 1024, 768);
    plat::SetImageFont(embeddedFont(24));
    plat::DrawText(text, 10, 10);
    const std::vector<int> enlarged = presentInk();

    openDisplay(2048, 1536, 2048, 1536);
    plat::SetImageFont(embeddedFont(48));
    plat::DrawText(text, 20, 20);
    const std::vector<int> native = presentInk();

    // The allowance grows with the ink: 10000 inked pixels permit a summed difference of 51000,
    // out of a possible 2550000 over those pixels. Requiring over 1000 inked pixels keeps a nearly
    // blank frame from deciding the result.
    long inkPixels = 0, difference = 0;
    for (std::size_t i = 0; i < native.size(); ++i) {
        inkPixels += native[i] > 0;
        difference += std::abs(native[i] - enlarged[i]);
    }
    ASSERT_GT(inkPixels, 1000);
    EXPECT_LT(difference, inkPixels * 255 / 50);  // within 2% of the ink
}

TEST_F(ImageFontText, UnknownAndMalformedCharactersAreHarmless) {
    openDisplay(1024, 768, 1024, 768);
    plat::SetImageFont(embeddedFont(20));
    // The literal is split because a hex escape takes every hex digit after it, and \x01b would be
    // read as a single escape.
    EXPECT_EQ(plat::TextWidth("a\x01"
                              "b\n"),
              plat::TextWidth("ab"));  // controls take no room
    // Bytes ff and fe never occur in UTF-8, and c3 starts a two-byte character that the text ends
    // before completing.
    EXPECT_GE(plat::TextWidth("\xff\xfe\xc3"), 0);
    // Mixes broken bytes with well-formed characters of three and four bytes. No pixels are
    // checked; the drawing only has to come back.
    plat::DrawText("\xff\xfe\xc3 \xe4\xb8\xad \xf0\x9f\x98\x80", 10, 10);
    plat::DrawText("", 10, 10);
    plat::Flip();
}

TEST_F(ImageFontText, TheDefaultFontIsTheEmbeddedOneAtASmallSize) {
    plat::SetImageFont(nullptr);
    const plat::FontPtr font = plat::DefaultFont();
    ASSERT_TRUE(font);
    // With no font selected, the getter returns the default font itself, not null, and repeated
    // calls share one font object.
    EXPECT_EQ(plat::GetImageFont(), font);
    EXPECT_EQ(plat::DefaultFont(), font);
    EXPECT_GT(plat::TextHeight("x"), 10);
    EXPECT_LT(plat::TextHeight("x"), 30);

    const unsigned char notAFont[] = "this is no TrueType data";
    EXPECT_FALSE(plat::LoadImageFont(notAFont, 20));
    EXPECT_FALSE(plat::LoadImageFont({}, 20));
}

}  // namespace
