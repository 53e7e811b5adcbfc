// Images, shapes and the display mapping, seen in the pixels of the headless display.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "rig/rig.h"

namespace {

namespace headless = plat::headless;

// Plain ints, so that differences can be negative and values print as numbers rather than
// characters. Alpha is left out, as the probes compare visible colour.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Found by the test framework through the argument's namespace, so a failed comparison shows three
// numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255},
    kGreen{0, 255, 0};

/// A picture of one colour.
std::vector<std::uint8_t> filled(int w, int h, Rgb c, int alpha = 255) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) {
        rgba.insert(rgba.end(),
                    {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), std::uint8_t(alpha)});
    }
    return rgba;
}

/// Resets the drawing state and opens a display with a virtual resolution on it.
class Drawing : public ::testing::Test {
protected:
    // One unit is one pixel here, so the coordinates in a test can be read directly as pixels
    // unless it calls open with other sizes.
    void SetUp() override { open(1024, 768, 1024, 768); }

    // Tests also call this midway to switch displays. The ASSERT leaves just this function: after
    // a failure in SetUp the framework skips the test body, but a test that calls open itself runs
    // on.
    void open(int width, int height, float virtualWidth, float virtualHeight) {
        ASSERT_TRUE(plat::OpenDisplay(width, height, false));
        plat::SetVirtualResolution(virtualWidth, virtualHeight);
        plat::SetOrigin(0, 0);
        // Several tests set no colour, scale or blend and expect opaque white shapes at their
        // plain size, so they depend on this reset. Line width and clear colour are set separately
        // below, before the clear that uses them.
        rig::ResetDrawing();
        plat::SetLineWidth(1);
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
    }

    /// Presents the frame and keeps its pixels.
    void present() {
        plat::Flip();
        frame = headless::FramePixels();
    }

    // Rows run from the top, four bytes a pixel: on a 1024 wide display (100, 50) starts at byte
    // (50 * 1024 + 100) * 4 = 205200. Nothing checks the range, and the width is that of the
    // display now open, so frame must come from this display and the point must lie on it.
    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * plat::DisplayWidth() + x) * 4;
        return {frame[i], frame[i + 1], frame[i + 2]};
    }

    // Holds the last frame read. Drawing does not change it, so probes made before the next
    // present still see the old picture.
    std::vector<std::uint8_t> frame;
};

// ---- Placement ------------------------------------------------------------------

TEST_F(Drawing, ImageLandsByItsHandleScaleAndRotation) {
    // 10 x 6: the left half red, the right half blue; unfiltered, so edges are exact.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) {
            const auto part = filled(1, 1, x < 5 ? kRed : kBlue);
            rgba.insert(rgba.end(), part.begin(), part.end());
        }
    }
    const plat::ImagePtr image = plat::CreateImage(10, 6, rgba, plat::kPlainImage);

    struct Probe {
        int x, y;
        Rgb colour;
    };
    const struct {
        const char* name;
        // The handle is the point of the image, in its own pixels, that lands on the drawn
        // position and around which it scales and turns. With handle (5, 3) drawn at (100, 50) the
        // picture covers x 95 to 104 and y 47 to 52.
        float hx, hy, sx, sy, degrees;
        // Probes sit on the outermost pixels of each half and just outside the picture, so a shift
        // of one pixel fails. In the quarter turn the image's x runs down and its y runs left: 10
        // x 6 becomes 6 x 10, on x 94 to 99 and y 50 to 59, with red in rows 50 to 54.
        std::vector<Probe> probes;
    } cases[] = {
        {"top-left handle",
         0,
         0,
         1,
         1,
         0,
         {{100, 50, kRed},
          {104, 55, kRed},
          {105, 50, kBlue},
          {109, 55, kBlue},
          {110, 50, kBlack},
          {99, 50, kBlack},
          {100, 56, kBlack},
          {100, 49, kBlack}}},
        {"centre handle",
         5,
         3,
         1,
         1,
         0,
         {{95, 47, kRed},
          {99, 52, kRed},
          {100, 47, kBlue},
          {104, 52, kBlue},
          {94, 47, kBlack},
          {105, 50, kBlack},
          {95, 46, kBlack},
          {95, 53, kBlack}}},
        {"doubled",
         0,
         0,
         2,
         2,
         0,
         {{100, 50, kRed},
          {109, 61, kRed},
          {110, 50, kBlue},
          {119, 61, kBlue},
          {120, 50, kBlack},
          {100, 62, kBlack}}},
        {"mirrored",
         0,
         0,
         -1,
         1,
         0,
         {{99, 50, kRed},
          {95, 55, kRed},
          {94, 50, kBlue},
          {90, 55, kBlue},
          {100, 50, kBlack},
          {89, 50, kBlack}}},
        {"quarter turn clockwise",
         0,
         0,
         1,
         1,
         90,
         {{99, 50, kRed},
          {94, 54, kRed},
          {99, 55, kBlue},
          {94, 59, kBlue},
          {100, 50, kBlack},
          {93, 50, kBlack},
          {99, 60, kBlack}}},
        {"half turn around the centre",
         5,
         3,
         1,
         1,
         180,
         {{104, 52, kRed},
          {100, 47, kRed},
          {99, 52, kBlue},
          {95, 47, kBlue},
          {105, 50, kBlack},
          {94, 50, kBlack}}},
    };
    for (const auto& c : cases) {
        plat::Cls();
        // The handle stays with the image, scale and rotation with the drawing state. Setting all
        // three for each case keeps the previous case from leaking in.
        plat::SetImageHandle(image, c.hx, c.hy);
        plat::SetScale(c.sx, c.sy);
        plat::SetRotation(c.degrees);
        plat::DrawImage(image, 100, 50);
        present();
        for (const Probe& p : c.probes) {
            EXPECT_EQ(at(p.x, p.y), p.colour) << c.name << " at " << p.x << ", " << p.y;
        }
    }
}

TEST_F(Drawing, ImageRectDrawsItsSourceIntoTheBoxAroundTheHandle) {
    // 8 x 1: red, then blue from x = 4. Draw the blue half stretched to 20 x 10 units,
    // the box's centre on (200, 100).
    std::vector<std::uint8_t> rgba = filled(4, 1, kRed);
    const auto blue = filled(4, 1, kBlue);
    rgba.insert(rgba.end(), blue.begin(), blue.end());
    const plat::ImagePtr image = plat::CreateImage(8, 1, rgba, plat::kPlainImage);
    // The handle (2, 0.5) is measured in source pixels and stretches with the box: 2 of 4 across
    // is 10 of 20 units, 0.5 of 1 down is 5 of 10. The box thus covers x 190 to 209 and y 95 to
    // 104.
    plat::DrawImageRect(image, 200, 100, 20, 10, 4, 0, 4, 1, 2, 0.5f);
    plat::DrawImageRect(image, 300, 100, 20, 10, 4, 0, 0, 1);  // empty source: nothing
    present();
    EXPECT_EQ(at(190, 95), kBlue);
    EXPECT_EQ(at(209, 104), kBlue);
    EXPECT_EQ(at(189, 95), kBlack);
    EXPECT_EQ(at(210, 104), kBlack);
    EXPECT_EQ(at(200, 105), kBlack);
    EXPECT_EQ(at(300, 100), kBlack);
}

TEST_F(Drawing, VirtualResolutionAndOriginMapOntoTheDisplay) {
    // The 1024 x 768 screen centred on a 1440 x 900 display: 1.171875 pixels a unit.
    open(1440, 900, 1228.8f, 768);
    // The display is 1440 / 1.171875 = 1228.8 units wide, which leaves 204.8 beside the screen's
    // 1024, half of it on each side. 102.4 units are 120 pixels, so the screen covers columns 120
    // to 1319.
    plat::SetOrigin(102.4f, 0);
    plat::DrawRect(0, 0, 1024, 768);
    plat::SetColor(255, 0, 0);
    // The origin is added before scaling: (512 + 102.4) * 1.171875 = 720, and 384 * 1.171875 =
    // 450.
    plat::DrawRect(512, 384, 1, 1);
    present();
    EXPECT_EQ(at(119, 450), kBlack);
    EXPECT_EQ(at(120, 0), kWhite);
    EXPECT_EQ(at(1319, 899), kWhite);
    EXPECT_EQ(at(1320, 450), kBlack);
    // One unit at (512, 384) spans pixels 720 to 721.17 and 450 to 451.17: one pixel
    // centre lies inside.
    EXPECT_EQ(at(720, 450), kRed);
    EXPECT_EQ(at(719, 450), kWhite);
    EXPECT_EQ(at(721, 450), kWhite);
    EXPECT_EQ(at(720, 451), kWhite);
}

TEST_F(Drawing, ViewportClipsDrawingAndClearingWithoutMovingWithTheOrigin) {
    plat::SetOrigin(30, 20);
    // Given in display coordinates, so it covers x 100 to 299 and y 50 to 149 whatever the origin
    // is. If the origin moved it, the red expected at (100, 50) would be missing.
    plat::SetViewport(100, 50, 200, 100);
    plat::SetClsColor(255, 0, 0);
    plat::Cls();
    plat::SetColor(0, 0, 255);
    // Far larger than the viewport to the right and below, so its edges there come from clipping
    // alone.
    plat::DrawRect(150, 0, 1000, 1000);
    present();
    EXPECT_EQ(at(100, 50), kRed);
    EXPECT_EQ(at(179, 149), kRed);
    EXPECT_EQ(at(180, 50), kBlue);  // 150 + the origin's 30
    EXPECT_EQ(at(299, 149), kBlue);
    EXPECT_EQ(at(300, 100), kBlack);
    EXPECT_EQ(at(150, 150), kBlack);
    EXPECT_EQ(at(99, 100), kBlack);

    int x, y, w, h;
    // The values come back as they were set, without the origin's (30, 20).
    plat::GetViewport(x, y, w, h);
    EXPECT_EQ((std::vector{x, y, w, h}), (std::vector{100, 50, 200, 100}));
}

TEST_F(Drawing, ViewportWithoutAreaDrawsAndClearsNothing) {
    plat::SetClsColor(0, 255, 0);
    plat::Cls();
    // Zero width, zero height and a negative width. Each must mean "nothing", not "no clipping".
    for (auto [w, h] : {std::pair{0, 100}, {100, 0}, {-5, 10}}) {
        plat::SetViewport(10, 10, w, h);
        plat::SetClsColor(255, 0, 0);
        plat::Cls();
        plat::DrawRect(0, 0, 1024, 768);
        plat::Plot(20, 20);
    }
    present();
    EXPECT_EQ(at(10, 10), kGreen);
    EXPECT_EQ(at(20, 20), kGreen);
    // Outside all three viewports but inside the white rectangle, so it would turn red or white if
    // an empty viewport were taken for the whole display.
    EXPECT_EQ(at(500, 500), kGreen);
}

// ---- Shapes ---------------------------------------------------------------------

TEST_F(Drawing, LinesCoverBothEndPointsAtTheirWidth) {
    // From x = 10 to x = 20 inclusive is 11 pixels, not 10.
    plat::DrawLine(10, 10, 20, 10);
    plat::SetLineWidth(3);
    // Width 3 is centred on the line: columns 39 to 41 around x = 40. Row 31, just past the end
    // point, is left unchecked.
    plat::DrawLine(40, 10, 40, 30);
    // The line width is still 3 here, yet a plotted point must remain one pixel.
    plat::Plot(60, 60);
    present();
    EXPECT_EQ(at(10, 10), kWhite);
    EXPECT_EQ(at(20, 10), kWhite);
    EXPECT_EQ(at(9, 10), kBlack);
    EXPECT_EQ(at(21, 10), kBlack);
    EXPECT_EQ(at(15, 9), kBlack);
    EXPECT_EQ(at(15, 11), kBlack);
    EXPECT_EQ(at(39, 10), kWhite);
    EXPECT_EQ(at(41, 30), kWhite);
    EXPECT_EQ(at(38, 20), kBlack);
    EXPECT_EQ(at(42, 20), kBlack);
    EXPECT_EQ(at(40, 32), kBlack);
    EXPECT_EQ(at(60, 60), kWhite);
    EXPECT_EQ(at(61, 60), kBlack);
    EXPECT_EQ(at(60, 61), kBlack);
}

TEST_F(Drawing, OvalFillsItsBoxButNotTheCorners) {
    plat::DrawOval(100, 100, 40, 20);
    present();
    EXPECT_EQ(at(120, 110), kWhite);
    EXPECT_EQ(at(101, 110), kWhite);
    EXPECT_EQ(at(138, 110), kWhite);
    EXPECT_EQ(at(120, 101), kWhite);
    // Measured from the centre (120, 110), this pixel's middle gives (18.5 / 20)² + (8.5 / 10)² =
    // 1.58, more than 1 and so outside the ellipse. The white probes keep one pixel off the box's
    // edge, where the rounding of the curve could matter.
    EXPECT_EQ(at(101, 101), kBlack);
    EXPECT_EQ(at(138, 118), kBlack);
    EXPECT_EQ(at(99, 110), kBlack);
    EXPECT_EQ(at(141, 110), kBlack);
}

TEST_F(Drawing, BlendModesCombineWithThePictureUnderneath) {
    const struct {
        plat::Blend blend;
        float alpha;
        // Worked out over olive (128, 128, 0). Alpha: (128 + 255) / 2 = 191.5 and 128 / 2 = 64.
        // Light: 128 + 255 is cut off at 255, and the green stays. Shade: 128 * 255 / 255 = 128,
        // and green times 0 is 0.
        Rgb expected;
    } cases[] = {
        {plat::Blend::Alpha, 0.5f, {192, 64, 0}},   // half red over olive
        {plat::Blend::Light, 1.0f, {255, 128, 0}},  // added
        {plat::Blend::Shade, 1.0f, {128, 0, 0}},    // multiplied
        {plat::Blend::Solid, 0.5f, {255, 0, 0}},    // alpha ignored
    };
    for (const auto& c : cases) {
        // The olive base needs plain blending at full alpha; with the mode left by the previous
        // case it would mix with that case's result.
        plat::SetBlend(plat::Blend::Alpha);
        plat::SetAlpha(1);
        plat::SetColor(128, 128, 0);
        plat::DrawRect(0, 0, 10, 10);
        plat::SetBlend(c.blend);
        plat::SetAlpha(c.alpha);
        plat::SetColor(255, 0, 0);
        plat::DrawRect(0, 0, 10, 10);
        present();
        const Rgb got = at(5, 5);
        // The tolerance of 1 covers rounding, such as 191.5 going either way.
        EXPECT_NEAR(got.r, c.expected.r, 1) << static_cast<int>(c.blend);
        EXPECT_NEAR(got.g, c.expected.g, 1) << static_cast<int>(c.blend);
        EXPECT_NEAR(got.b, c.expected.b, 1) << static_cast<int>(c.blend);
    }
}

// ---- Image files and flags --------------------------------------------------------

TEST_F(Drawing, PureBlackTurnsTransparentOnlyWithTheDefaultFlagsInFilesWithoutAlpha) {
    // Left half pure black, right half white: a file without and one with an alpha channel.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const auto part = filled(1, 1, x < 4 ? kBlack : kWhite);
            rgba.insert(rgba.end(), part.begin(), part.end());
        }
    }
    const std::string dir = rig::MakeTempDir();
    // Both files hold the same opaque pixels; the last argument decides whether the file has an
    // alpha channel.
    ASSERT_TRUE(headless::SavePng(dir + "/rgb.png", 8, 8, rgba, false));
    ASSERT_TRUE(headless::SavePng(dir + "/rgba.png", 8, 8, rgba, true));

    const struct {
        const char* file;
        int flags;
        bool blackShows;
    } cases[] = {
        {"rgb.png", plat::kDefaultImage, false},
        {"rgb.png", plat::kMipmappedImage, true},
        {"rgb.png", plat::kPlainImage, true},
        {"rgba.png", plat::kDefaultImage, true},
    };
    for (const auto& c : cases) {
        // Green is neither of the picture's colours, so black drawn and black left out look
        // different.
        plat::SetClsColor(0, 255, 0);
        plat::Cls();
        const plat::ImagePtr image = plat::LoadImage(dir + "/" + c.file, c.flags);
        ASSERT_TRUE(image) << c.file;
        EXPECT_EQ(plat::ImageWidth(image), 8);
        // Eight pixels become 32 units, with black up to x = 115 and white from x = 116. The
        // probes at 105 and 126 keep away from that border, where filtering mixes the two.
        plat::SetScale(4, 4);
        plat::DrawImage(image, 100, 100);
        present();
        EXPECT_EQ(at(105, 110), c.blackShows ? kBlack : kGreen) << c.file << " " << c.flags;
        EXPECT_EQ(at(126, 110), kWhite) << c.file << " " << c.flags;
    }
    EXPECT_FALSE(plat::LoadImage(dir + "/missing.png"));
    // A file that exists but does not decode gives a null image, just as a missing one does.
    rig::WriteFile(dir + "/broken.png", "not a picture");
    EXPECT_FALSE(plat::LoadImage(dir + "/broken.png"));
}

TEST_F(Drawing, PicturesDecodedAheadAreTheFilesAsTheyWereAndOnlyTakenOnce) {
    const std::string dir = rig::MakeTempDir();
    const std::string red = dir + "/red.png", blue = dir + "/blue.png";
    ASSERT_TRUE(headless::SavePng(red, 8, 8, filled(8, 8, kRed), true));
    ASSERT_TRUE(headless::SavePng(blue, 8, 8, filled(8, 8, kBlue), true));
    // Declared outside the block because the images are drawn after the prefetch has gone.
    plat::ImagePtr first, again, missing;
    {
        // The missing file stands between two good ones, so its failure must not stop the others.
        // Loading it later gives null.
        const plat::ImagePrefetch ahead({red, dir + "/missing.png", blue});
        first = plat::LoadImage(red);
        // Taken once: a second load reads the file as it is now.
        ASSERT_TRUE(headless::SavePng(red, 8, 8, filled(8, 8, kGreen), true));
        // The red image is still alive at this point, so sharing pixels by path alone would
        // wrongly hand it back.
        again = plat::LoadImage(red);
        missing = plat::LoadImage(dir + "/missing.png");
    }  // blue was never taken: dropped
    // Rewritten after the block has ended: blue at the last probe would mean that the dropped
    // picture was still kept.
    ASSERT_TRUE(headless::SavePng(blue, 8, 8, filled(8, 8, kWhite), true));
    const plat::ImagePtr later = plat::LoadImage(blue);
    EXPECT_FALSE(missing);
    ASSERT_TRUE(first && again && later);
    plat::DrawImage(first, 0, 0);
    plat::DrawImage(again, 20, 0);
    plat::DrawImage(later, 40, 0);
    present();
    EXPECT_EQ(at(4, 4), kRed);
    EXPECT_EQ(at(24, 4), kGreen);
    EXPECT_EQ(at(44, 4), kWhite);
}

TEST_F(Drawing, AFileLoadedTwiceSharesItsPixelsButNotItsHandle) {
    const std::string path = rig::MakeTempDir() + "/large.png";
    ASSERT_TRUE(headless::SavePng(path, 600, 520, filled(600, 520, kBlue), true));
    const plat::ImagePtr one = plat::LoadImage(path);
    const plat::ImagePtr two = plat::LoadImage(path);
    const plat::ImagePtr plain = plat::LoadImage(path, plat::kPlainImage);  // other flags
    ASSERT_TRUE(one && two && plain);
    // Were the handle shared, the first image would move off the left edge and its probe at (100,
    // 100) would be black.
    plat::SetImageHandle(two, 600, 0);
    // Counted after the loads, so the rise of 2 comes from drawing: one texture for the pair that
    // shares pixels, one for the image with other flags.
    const int before = headless::LiveTextures();
    plat::SetScale(0.5f, 0.5f);
    plat::DrawImage(one, 0, 0);
    // At half scale the handle is 300 units in, so the picture covers x 700 to 999. With a handle
    // of 0 it would begin at 1000 and miss the probe at (800, 400).
    plat::DrawImage(two, 1000, 300);
    plat::DrawImage(plain, 0, 400);
    present();
    EXPECT_EQ(headless::LiveTextures() - before, 2);
    EXPECT_EQ(at(100, 100), kBlue);
    EXPECT_EQ(at(800, 400), kBlue);  // drawn from its own handle
    EXPECT_EQ(at(100, 500), kBlue);
    EXPECT_EQ(at(400, 100), kBlack);
}

TEST_F(Drawing, ARelativePathLoadedFromAnotherFolderIsAnotherFile) {
    // Two files of one name, size and time in two folders: only the folder tells them apart.
    const std::string dir = rig::MakeTempDir();
    ASSERT_TRUE(headless::SavePng(dir + "/a.png", 8, 8, filled(8, 8, kRed), true));
    ASSERT_TRUE(headless::SavePng(dir + "/b.png", 8, 8, filled(8, 8, kBlue), true));
    // A check on the test itself: if the two sizes differed, size alone could tell the files apart
    // and the folder would not be put to the test.
    ASSERT_EQ(std::filesystem::file_size(dir + "/a.png"),
              std::filesystem::file_size(dir + "/b.png"));
    for (const char* folder : {"/one", "/two"}) std::filesystem::create_directory(dir + folder);
    std::filesystem::rename(dir + "/a.png", dir + "/one/pic.png");
    std::filesystem::rename(dir + "/b.png", dir + "/two/pic.png");
    std::filesystem::last_write_time(dir + "/two/pic.png",
                                     std::filesystem::last_write_time(dir + "/one/pic.png"));
    const std::string was = plat::CurrentDir();
    // The same relative name is loaded from each folder while the first image is still alive, so a
    // lookup by the name as written would return red twice.
    plat::ChangeDir(dir + "/one");
    const plat::ImagePtr first = plat::LoadImage("pic.png");
    plat::ChangeDir(dir + "/two");
    const plat::ImagePtr second = plat::LoadImage("pic.png");
    // Goes back before the ASSERT, which may leave the test and would otherwise strand later tests
    // in this folder.
    plat::ChangeDir(was);
    ASSERT_TRUE(first && second);
    plat::DrawImage(first, 0, 0);
    plat::DrawImage(second, 20, 0);
    present();
    EXPECT_EQ(at(4, 4), kRed);
    EXPECT_EQ(at(24, 4), kBlue);
}

TEST_F(Drawing, ImagesLoadedBeforeTheDisplayOpensDrawOnceItIs) {
    headless::CloseDisplay();  // backend texture calls would fail now
    const plat::ImagePtr small = plat::CreateImage(16, 16, filled(16, 16, kRed));
    const plat::ImagePtr large = plat::CreateImage(1024, 600, filled(1024, 600, kBlue));
    const plat::FontPtr font = plat::LoadImageFont(plat::Embedded("font.ttf"), 20);
    ASSERT_TRUE(font);
    plat::SetImageFont(font);
    // With no display, these calls must do nothing and leave the images and the font usable.
    plat::DrawImage(small, 0, 0);  // nothing to draw on yet
    plat::DrawText("Tessarin", 0, 0);
    plat::Flip();

    // The same images and font are drawn again without being reloaded, so their pixels must have
    // been kept until a texture could be made.
    open(1024, 768, 1024, 768);
    plat::DrawImage(large, 0, 100);
    plat::DrawImage(small, 10, 10);
    plat::SetColor(255, 255, 0);
    plat::DrawText("Tessarin", 100, 10);
    plat::SetImageFont(nullptr);
    present();
    EXPECT_EQ(at(10, 10), kRed);
    EXPECT_EQ(at(25, 25), kRed);
    EXPECT_EQ(at(500, 400), kBlue);
    EXPECT_EQ(at(500, 99), kBlack);
    int ink = 0;
    // Counts pixels of pure yellow in a box of 100 x 30. Smoothed glyph edges are darker and do
    // not count, so a low bound shows that text is there without depending on exact shapes.
    for (int y = 10; y < 40; ++y) {
        for (int x = 100; x < 200; ++x) ink += at(x, y) == Rgb{255, 255, 0};
    }
    EXPECT_GT(ink, 50);
}

TEST_F(Drawing, PicturesSurviveADisplaySwitch) {
    const plat::ImagePtr image = plat::CreateImage(16, 16, filled(16, 16, kRed));
    plat::DrawImage(image, 0, 0);
    present();
    // The new display stretches the axes differently: 1440 / 1024 = 1.40625 across and 900 / 768 =
    // 1.171875 down. The corner (100, 100) lands at about (140.6, 117.2), and the probe 2 pixels
    // further in reads (142, 119).
    open(1440, 900, 1024, 768);
    plat::SetScale(2, 2);
    plat::DrawImage(image, 100, 100);
    present();
    EXPECT_EQ(at(int(100 * 1440 / 1024.0f) + 2, int(100 * 900 / 768.0f) + 2), kRed);
}

TEST_F(Drawing, PackedNeighboursNeverBleedIntoAnImageDrawnSmallOrLarge) {
    // Three neighbours in a page; the middle one is drawn at every size the game uses.
    const plat::ImagePtr left = plat::CreateImage(60, 60, filled(60, 60, kGreen));
    const plat::ImagePtr red = plat::CreateImage(60, 60, filled(60, 60, kRed));
    const plat::ImagePtr right = plat::CreateImage(60, 60, filled(60, 60, kBlue));
    for (float scale : {3.3f, 1.0f, 0.5f, 0.37f, 0.25f, 0.15f, 0.125f}) {
        plat::Cls();
        plat::SetScale(scale, scale);
        // The fractional position makes samples fall between the image's pixels, where filtering
        // reaches over its edge. The turned copy does the same along slanted edges.
        plat::DrawImage(red, 100.3f, 100.6f);
        plat::SetRotation(30);
        plat::DrawImage(red, 600.5f, 300.25f);
        plat::SetRotation(0);
        present();
        int touched = 0;
        for (std::size_t i = 0; i < frame.size(); i += 4) {
            // Black is the background. Other pixels may be a darker red at the edges, but a trace
            // of green or blue can come only from a neighbour, as neither neighbour is drawn.
            if (frame[i] == 0 && frame[i + 1] == 0 && frame[i + 2] == 0) continue;
            ++touched;
            // ASSERT stops at the first bad pixel; a frame has 786432 of them, and each could
            // otherwise report.
            ASSERT_EQ(frame[i + 1], 0) << "green bleeds in at scale " << scale;
            ASSERT_EQ(frame[i + 2], 0) << "blue bleeds in at scale " << scale;
        }
        // Without this a frame with nothing drawn would pass the loop above.
        EXPECT_GT(touched, 0) << scale;
        // Inside, the colour is the image's own, not darkened by its surroundings.
        EXPECT_EQ(at(int(100.3f + 30 * scale), int(100.6f + 30 * scale)), kRed) << scale;
    }
    // The neighbours are held to the end so that their places in the page stay occupied during all
    // the drawing.
    ASSERT_TRUE(left && right);
}

TEST_F(Drawing, PicturesAddedAfterTheirTextureWasDrawnShowAtEverySize) {
    // The page is on the display before the red picture joins it; the large picture
    // has a texture of its own. Both must bring their smaller sizes with them.
    const plat::ImagePtr first = plat::CreateImage(40, 40, filled(40, 40, kGreen));
    plat::DrawImage(first, 0, 0);
    present();
    const plat::ImagePtr red = plat::CreateImage(64, 64, filled(64, 64, kRed));
    const plat::ImagePtr large = plat::CreateImage(700, 600, filled(700, 600, kBlue));
    // The smaller scales read the reduced copies of a picture, which must be made for late
    // arrivals too. At 0.05 the red one is 3.2 pixels wide and its probe falls on int(100 + 1.6) =
    // 101.
    for (float scale : {1.0f, 0.5f, 0.25f, 0.125f, 0.05f}) {
        plat::Cls();
        plat::SetScale(scale, scale);
        plat::DrawImage(red, 100, 100);
        plat::DrawImage(large, 400, 100);
        present();
        EXPECT_EQ(at(int(100 + 32 * scale), int(100 + 32 * scale)), kRed) << scale;
        EXPECT_EQ(at(int(400 + 350 * scale), int(100 + 300 * scale)), kBlue) << scale;
    }
}

TEST_F(Drawing, SoftEdgesKeepTheirColourWhenFiltered) {
    // A white disc on fully transparent black: filtered edges must stay white, not grey.
    std::vector<std::uint8_t> rgba(64 * 64 * 4, 0);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Radius 28 around (32, 32) leaves about four transparent pixels to the border, so the
            // soft edge comes from the disc and not from the image's end.
            if ((x - 32) * (x - 32) + (y - 32) * (y - 32) < 28 * 28) {
                // Sets all four bytes of the pixel, making it white and opaque at once.
                std::fill_n(&rgba[(y * 64 + x) * 4], 4, 255);
            }
        }
    }
    const plat::ImagePtr disc = plat::CreateImage(64, 64, rgba);
    // White on white: a correct edge is invisible at any coverage, while black taken in from the
    // transparent pixels would show as grey.
    plat::SetClsColor(255, 255, 255);
    plat::Cls();
    plat::SetScale(0.3f, 0.3f);
    plat::DrawImage(disc, 100.5f, 100.5f);
    plat::SetScale(2.5f, 2.5f);
    plat::DrawImage(disc, 300.5f, 100.5f);
    present();
    // The red byte is enough, since grey lowers the three colours alike. The number printed is the
    // pixel's index.
    for (std::size_t i = 0; i < frame.size(); i += 4) ASSERT_EQ(frame[i], 255) << i / 4;
}

TEST_F(Drawing, AFrameReadLateShowsThePicturesItWasDrawnWith) {
    // The headless display makes pixels only when they are read: a picture that takes a
    // freed place in a page after the frame was drawn must not show in that frame.
    plat::ImagePtr first = plat::CreateImage(24, 24, filled(24, 24, kRed));
    plat::DrawImage(first, 0, 0);
    plat::Flip();
    // Gives up the picture's place, which the next one of the same size can then take while the
    // flipped frame is still unread.
    first.reset();
    const plat::ImagePtr second = plat::CreateImage(24, 24, filled(24, 24, kBlue));
    plat::DrawImage(second, 100, 0);  // uploads the page again
    // Read directly rather than with present, whose Flip would replace the very frame being
    // checked.
    frame = headless::FramePixels();
    EXPECT_EQ(at(10, 10), kRed);
    EXPECT_EQ(at(110, 10), kBlack);
    // Now the second picture's own frame is shown, which proves that its draw was delayed and not
    // lost.
    present();
    EXPECT_EQ(at(110, 10), kBlue);
}

// ---- Grabbing and batching ----------------------------------------------------------

TEST_F(Drawing, GrabbedPixelsDrawBackAsTheyWere) {
    plat::SetColor(255, 0, 0);
    plat::DrawRect(10, 10, 5, 5);
    plat::SetColor(0, 0, 255);
    plat::DrawRect(15, 10, 5, 5);
    // Taken before any Flip, so drawing that is still waiting in a batch must reach the pixels
    // first. The region holds five red columns and then five blue ones.
    const plat::ImagePtr grab = plat::GrabImage(10, 10, 10, 5, plat::kPlainImage);
    ASSERT_TRUE(grab);
    EXPECT_EQ(plat::ImageWidth(grab), 10);
    EXPECT_EQ(plat::ImageHeight(grab), 5);
    // Wipes the originals, so that what is found at (200, 300) comes from the grabbed copy.
    plat::Cls();
    plat::SetColor(255, 255, 255);
    plat::DrawImage(grab, 200, 300);
    present();
    EXPECT_EQ(at(200, 300), kRed);
    EXPECT_EQ(at(204, 304), kRed);
    EXPECT_EQ(at(205, 300), kBlue);
    EXPECT_EQ(at(209, 304), kBlue);
    EXPECT_EQ(at(210, 300), kBlack);
    EXPECT_EQ(at(10, 10), kBlack);

    // The whole display, as the pause screen grabs it.
    const plat::ImagePtr whole = plat::GrabImage(0, 0, 1024, 768);
    EXPECT_EQ(plat::ImageWidth(whole), 1024);
}

TEST_F(Drawing, ABoardOfSmallPicturesIsOneDrawCall) {
    // 25 x 25 cells with a background, a picture and a mark each, and a frame around
    // every cell drawn as shapes in between.
    const plat::ImagePtr cell = plat::CreateImage(64, 64, filled(64, 64, kWhite));
    const plat::ImagePtr picture = plat::CreateImage(48, 48, filled(48, 48, kRed));
    const plat::ImagePtr mark = plat::CreateImage(32, 32, filled(32, 32, kBlue));
    plat::MidHandleImage(mark);
    // Sends off whatever is pending, so that the count below starts with an empty batch.
    plat::Flip();
    const long before = headless::DrawCalls();
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 25; ++col) {
            plat::SetScale(0.4f, 0.4f);
            // At 0.4 the cell is 25.6 units wide in a grid of 26, the picture 19.2 and the mark
            // 12.8. The offsets of 3 and 13 put the picture and the mark, placed by its middle,
            // close to the cell's centre.
            plat::DrawImage(cell, 100 + col * 26.0f, 50 + row * 26.0f);
            plat::DrawImage(picture, 103 + col * 26.0f, 53 + row * 26.0f);
            plat::SetAlpha(0.5f);
            plat::DrawImage(mark, 113 + col * 26.0f, 63 + row * 26.0f);
            plat::SetAlpha(1);
            plat::SetScale(1, 1);
            plat::DrawLine(100 + col * 26.0f, 50 + row * 26.0f, 125 + col * 26.0f,
                           50 + row * 26.0f);
        }
    }
    plat::Flip();
    // 625 cells with three images and a line each are 2500 draws. One call means that changes of
    // scale or alpha and the switch between images and shapes do not end a batch.
    EXPECT_EQ(headless::DrawCalls() - before, 1);

    // A change of blend or a large picture of its own starts a new batch.
    const plat::ImagePtr background = plat::CreateImage(1024, 768, filled(1024, 768, kBlack));
    const long mid = headless::DrawCalls();
    plat::DrawImage(background, 0, 0);
    plat::DrawImage(cell, 0, 0);
    plat::SetBlend(plat::Blend::Light);
    plat::DrawImage(picture, 0, 0);
    plat::Flip();
    // One for the background's own texture, one for the cell from the shared page, and one for the
    // picture: it is on that page too, but its blend differs.
    EXPECT_EQ(headless::DrawCalls() - mid, 3);
}

}  // namespace
