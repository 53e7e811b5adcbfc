// Image records and atlases, fixed-scale images, and the font cache.

#include <gtest/gtest.h>

#include "gui/font_cache.h"
#include "gui/himage.h"
#include "gui/img.h"
#include "gui_fixture.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

using guitest::GuiTest;

// Checks how pictures, atlas rectangles, fixed-scale images and fonts are loaded, shared, sized
// and drawn. Loading tests compare pointers to tell a shared record from a fresh one, and read the
// notification log for what the loader reported. Drawing tests present one frame on the headless
// display and read single pixels back, with points chosen just inside and just outside the
// expected area. The global imgTextures list is judged by its growth within a test, not by a fixed
// count.
class Images : public GuiTest {
protected:
    /// A folder holding the fixture atlas image beside a descriptor of the given text.
    std::string atlasWith(const std::string& descriptor) {
        // Records are looked up by atlas path, so every descriptor gets a folder of its own; under
        // a shared path a later one could meet an earlier record.
        const std::string dir = rig::MakeTempDir();
        rig::WriteFile(dir + "/sheet.png", rig::ReadFile(rig::TestData("gui/atlas.png")));
        // The loader is handed only the .png path and finds the descriptor by the same base name
        // with .txt.
        rig::WriteFile(dir + "/sheet.txt", descriptor);
        return dir + "/sheet.png";
    }
    const std::vector<std::string>& notes() { return plat::headless::Notifications(); }
};

TEST_F(Images, RectangleRecordsAreSharedAcrossCaseAndBlanks) {
    const std::string atlas = bDir + "atlas.png";
    const TImgPtr first = LoadImg2(atlas + "|green", plat::kDefaultImage);
    // Counted after the first load, so that only the second request could still raise it.
    const size_t atlases = imgTextures.size();
    const TImgPtr second = LoadImg2(plat::UpperCase(atlas) + "| Green ", plat::kDefaultImage);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(imgTextures.size(), atlases);  // nothing read for the second request
    EXPECT_EQ(first->w, 32);

    MidHandleImg(first);  // as the layout does for every widget image
    // Both pointers are one record, so the handle set through the first shows here: 32 / 2 = 16.
    EXPECT_EQ(second->hx, 16);
    EXPECT_EQ(second->hy, 16);
    // The record is shared with whoever asks for this rectangle next, so the centred handle is
    // taken back; a draw at (10, 10) would otherwise start at (-6, -6).
    SetImgHandle(first, 0, 0);
}

TEST_F(Images, PathPartsPickTheRectangleOrTheWholeFile) {
    // Only the part after the first bar names the rectangle; a third part changes nothing.
    const TImgPtr yellow = LoadImg2(bDir + "atlas.png|yellow|ignored", plat::kDefaultImage);
    ASSERT_TRUE(yellow);
    EXPECT_EQ(yellow->x, 32);

    // With nothing after the bar, the whole string, bar included, is taken as a file name. The
    // result is still a record, but one of width 0.
    const TImgPtr whole = LoadImg2(bDir + "red.png|", plat::kDefaultImage);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->w, 0);  // "red.png|" is no file
    ASSERT_EQ(notes().size(), 1u);
    // rfind with position 0 is a prefix test. The real path in the middle of the message is left
    // unchecked; only the start and the closing bracket are compared.
    EXPECT_EQ(notes()[0].rfind("NIE MA TAKIEGO PLIKU: " + bDir + "red.png|  (REAL URL: ", 0), 0u);
    EXPECT_EQ(notes()[0].substr(notes()[0].size() - 2), " )");
}

TEST_F(Images, AtlasRectangleDrawsOnlyItsPart) {
    const TImgPtr green = LoadImg2(bDir + "atlas.png|green", plat::kDefaultImage);
    SetImgHandle(green, 0, 0);
    EXPECT_EQ(drawAndRead([&] { DrawImg(green, 10, 10); }, 20, 20),
              (guitest::Rgba{0, 255, 0, 255}));
    // Column 45 is 35 columns right of the drawing's start, past green's 32. Yellow would show in
    // this channel, so 0 means bare background.
    EXPECT_EQ(pixel(45, 20)[1], 0);  // the yellow half is not drawn
}

TEST_F(Images, DescriptorLinesAreTrimmedAndCountedInFives) {
    struct Case {
        const char* descriptor;
        std::vector<std::string> names;
    } cases[] = {
        {"1\r\na\r\n0\r\n0\r\n8\r\n8\r\n", {"A"}},
        {"2\na\n0\n0\n8\n8\nb\n8\n0\n8\n", {"A"}},            // the last group is short
        {"2\na\n\n0\n0\n8\n8\nb\n8\n0\n8\n8\n", {"A", "8"}},  // a blank line shifts the rest
        {"0\n  spaced Name  \n1\n2\n3\n4", {"SPACED NAME"}},
    };
    // After the first line, each five lines make one rectangle: name, x, y, width, height. The
    // first line does not limit them, as "0" still gives one. In the blank-line case the groups
    // are (a, blank, 0, 0, 8) and (8, b, 8, 0, 8), so the second is named "8", and the last lone 8
    // is dropped.
    for (const auto& c : cases) {
        const std::string atlas = atlasWith(c.descriptor);
        // Called only to get the atlas read; the result is ignored, since the last case has no
        // rectangle "a" at all.
        LoadImg(atlas, "a", plat::kDefaultImage);
        const TImgTexture* tex = getImgTexture(atlas);
        ASSERT_NE(tex, nullptr) << c.descriptor;
        std::vector<std::string> names;
        for (const auto& rect : tex->imgs) names.push_back(rect->name);
        EXPECT_EQ(names, c.names) << c.descriptor;
    }
}

TEST_F(Images, MissingAtlasIsNotifiedOnEveryRequest) {
    const std::string atlas = bDir + "nowhere.png";
    const size_t before = imgTextures.size();
    EXPECT_EQ(LoadImg2(atlas + "|a", plat::kDefaultImage), nullptr);
    EXPECT_EQ(LoadImg2(atlas + "|a", plat::kDefaultImage), nullptr);
    // A failed load adds an entry each time and is not reused, so two requests add two.
    EXPECT_EQ(imgTextures.size(), before + 2);
    EXPECT_EQ(notes(), (std::vector<std::string>{
                           "TEXTURE NOT FOUND: " + atlas, "No img on texture(''): a",
                           "TEXTURE NOT FOUND: " + atlas, "No img on texture(''): a"}));
}

TEST_F(Images, UnknownRectangleIsNotifiedWithTheAtlasPath) {
    const std::string atlas = bDir + "atlas.png";
    EXPECT_EQ(LoadImg2(atlas + "| purple", plat::kDefaultImage), nullptr);
    // The path is reported in upper case but the name as requested: one of the two blanks before
    // "purple" belongs to the request.
    EXPECT_EQ(notes(), std::vector<std::string>{"No img on texture('" + plat::UpperCase(atlas) +
                                                "'):  purple"});
}

TEST_F(Images, DescriptorIsARequiredResource) {
    const std::string dir = rig::MakeTempDir();
    rig::WriteFile(dir + "/lonely.png", rig::ReadFile(rig::TestData("gui/atlas.png")));
    // A missing picture is only notified, but a picture without its descriptor throws.
    EXPECT_THROW(LoadImg(dir + "/lonely.png", "a", plat::kDefaultImage), plat::ReadError);
}

TEST_F(Images, WholeImagesCentreTheirHandleAndMissingOnesAreEmpty) {
    const TImgPtr odd = LoadImg2(bDir + "odd.png", plat::kDefaultImage);
    MidHandleImg(odd);
    // The picture is 31 x 17, and halves are cut to whole pixels: 15 and 8.
    EXPECT_EQ(odd->hx, 15);
    EXPECT_EQ(odd->hy, 8);
    EXPECT_NE(odd, LoadImg2(bDir + "odd.png", plat::kDefaultImage));  // loaded anew each time

    const TImgPtr missing = LoadImg2(bDir + "gone.png", plat::kDefaultImage);
    EXPECT_FLOAT_EQ(ImgWidth(missing), 0);
    // An empty image and a null one must both pass through the handle, draw and size calls without
    // harm.
    MidHandleImg(missing);
    SetImgHandle(nullptr, 3, 3);
    EXPECT_EQ(drawAndRead(
                  [&] {
                      DrawImg(missing, 10, 10);
                      DrawImg(nullptr, 10, 10);
                  },
                  10, 10),
              (guitest::Rgba{0, 0, 0, 255}));  // only the cleared frame
    EXPECT_FLOAT_EQ(ImgHeight(nullptr), 0);
}

TEST_F(Images, AnAtlasPictureThatDoesNotDecodeGivesRectanglesOfNoSize) {
    const std::string dir = rig::MakeTempDir();
    rig::WriteFile(dir + "/torn.png", "not a picture");
    rig::WriteFile(dir + "/torn.txt", "1\ngreen\n0\n0\n32\n32\n");
    const TImgPtr green = LoadImg2(dir + "/torn.png|green", plat::kDefaultImage);
    ASSERT_TRUE(green);  // the descriptor still names it
    EXPECT_FLOAT_EQ(ImgWidth(green), 0);
    EXPECT_FLOAT_EQ(ImgHeight(green), 0);
    MidHandleImg(green);
    EXPECT_EQ(green->hx, 0);
    // (12, 12) lies inside the 32 x 32 square that the descriptor promises, so anything drawn
    // would show.
    EXPECT_EQ(drawAndRead([&] { DrawImg(green, 10, 10); }, 12, 12), (guitest::Rgba{0, 0, 0, 255}));
}

// ---- Fixed-scale images --------------------------------------------------------------

TEST_F(Images, FixedScaleSizes) {
    const THImagePtr wide = LoadHImage(bDir + "wide.png", 0.5f, 0.5f);
    EXPECT_EQ(ImageHWidthBase(wide), 101);
    // The whole-number width cuts 101 * 0.5 = 50.5 to 50, while HImageWidth keeps the fraction.
    EXPECT_EQ(ImageHWidth(wide), 50);
    EXPECT_FLOAT_EQ(HImageWidth(wide), 50.5f);
    EXPECT_EQ(ImageHHeight(wide), 25);

    MidHandleHImage(wide);
    float hx = 0, hy = 0;
    plat::GetImageHandle(wide->img, hx, hy);
    // Handles count in unscaled picture pixels: the middle of 101 is 50, not 25, and the right
    // edge below is 101, not 50.5.
    EXPECT_FLOAT_EQ(hx, 50);
    EXPECT_FLOAT_EQ(hy, 25);
    HandleRightDownHImage(wide);
    plat::GetImageHandle(wide->img, hx, hy);
    EXPECT_FLOAT_EQ(hx, 101);
    EXPECT_FLOAT_EQ(hy, 51);
}

TEST_F(Images, DrawingMultipliesTheOwnScaleAndRestoresTheCallers) {
    const THImagePtr wide = LoadHImage(bDir + "wide.png", 0.5f, 0.5f);
    plat::SetScale(2, 2);
    // The returned pixel is not needed; the presented frame is read further down. The caller's 2
    // times the image's own 0.5 gives 1.
    drawAndRead([&] { DrawHImage(wide, 0, 0); }, 0, 0);
    float sx = 0, sy = 0;
    plat::GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 2);
    EXPECT_FLOAT_EQ(sy, 2);
    EXPECT_EQ(pixel(99, 49)[0], 255);  // drawn at 1: 101 x 51
    EXPECT_EQ(pixel(103, 10)[0], 0);
}

TEST_F(Images, RightHandleDrawsLeftOfThePoint) {
    const THImagePtr wide = LoadHImage(bDir + "wide.png", 0.5f, 0.5f);
    HandleRightUpHImage(wide);
    // The right edge sits on x = 60, so column 58 is covered while 62 and 5 stay clear.
    EXPECT_EQ(drawAndRead([&] { DrawHImage(wide, 60, 0); }, 58, 5)[0], 255);
    EXPECT_EQ(pixel(62, 5)[0], 0);
    EXPECT_EQ(pixel(5, 5)[0], 0);  // 50.5 wide: from 9.5 on
}

TEST_F(Images, MissingFixedScaleImageIsEmptyAndSilent) {
    const THImagePtr gone = LoadHImage(bDir + "gone.png", 0.5f, 0.5f);
    EXPECT_EQ(ImageHWidth(gone), 0);
    MidHandleHImage(gone);
    HandleLeftDownHImage(nullptr);
    DrawHImage(gone, 0, 0);
    DrawSubHImageRect(nullptr, 0, 0, 10, 10, 0, 0, 10, 10, 0, 0);
    // Unlike LoadImg2, the fixed-scale loader reports nothing about a missing file.
    EXPECT_TRUE(notes().empty());
}

// ---- Font cache ----------------------------------------------------------------------

TEST_F(GuiTest, FontCacheBuildsEachFontOncePerSize) {
    const plat::FontPtr first = myLoadImageFont("gfx/fonts/font.ttf", 26);
    ASSERT_TRUE(first);
    EXPECT_EQ(myLoadImageFont("gfx/fonts/font.ttf", 26), first);
    // Folder, extension and letter case do not count, so all these names reach one cached font. An
    // empty name, or a path that is only a folder, falls back to the same one.
    EXPECT_EQ(myLoadImageFont("FONT", 26), first);
    EXPECT_EQ(myLoadImageFont("", 26), first);
    EXPECT_EQ(myLoadImageFont(bDir, 26), first);
    EXPECT_NE(myLoadImageFont("font", 25), first);

    const plat::FontPtr second = myLoadImageFont("gfx/fonts/font2.ttf", 26);
    EXPECT_NE(second, first);
    EXPECT_EQ(myLoadImageFont("FONT2", 26), second);
    EXPECT_EQ(myLoadImageFont("other/folder/Font2.otf", 26), second);
}

// Sizes as layout files write them, damaged ones among them (as fuzzing the layout and
// block files makes them): a size past any screen once overflowed the font's line height.
TEST_F(GuiTest, FontSizesOfLayoutsStopAt256) {
    const plat::FontPtr largest = myLoadImageFont("font", 256);
    ASSERT_TRUE(largest);
    for (const int size : {257, 100000, 2000000000}) {
        // Larger sizes share the cached font of size 256 instead of building their own.
        EXPECT_EQ(myLoadImageFont("font", size), largest) << size;
    }
    plat::SetImageFont(largest);
    EXPECT_GT(plat::TextHeight("Ag"), 200);
    EXPECT_LT(plat::TextHeight("Ag"), 400);
    // Only the upper end is clamped: zero and negative sizes give no font at all.
    for (const int size : {0, -7}) EXPECT_FALSE(myLoadImageFont("font", size)) << size;
}

}  // namespace
