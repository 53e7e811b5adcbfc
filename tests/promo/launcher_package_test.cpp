// Reading the launcher's package file, and seeding the player's package from the resources.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "frame/folders.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "promo/launcher.h"
#include "promo_fixture.h"
#include "rig/rig.h"

namespace {

// Writes a launcher.dat and its pictures into a new temporary preferences folder, lets Setup()
// parse them, and checks either the parsed fields or the failure text. The fixture shares two
// globals with the launcher code, bDir and launcher, and read() is the usual path through it:
// writePackage() first, then Setup(). Tests that loop over a table of cases call SetUp() again for
// each row, so no launcher or folder carries over. The block builders below agree with the counts
// in kHeader, where HEADERVARS counts its own line too: 5 covers HEADERVARS, ICONVARS, BANERVARS,
// ALTBANERVARS and VERSION.
const std::string kHeader =
    "<HEADER>\nHEADERVARS|5\nICONVARS|3\nBANERVARS|4\nALTBANERVARS|3\nVERSION|7\n";

// The tag is followed by exactly three lines, matching ICONVARS|3 in kHeader. Adding a line here
// means raising that count as well.
std::string iconBlock(const std::string& appId, const std::string& gfx = "icon.png",
                      const std::string& url = "https://example.org/") {
    return "<ICON>\nAPPID|" + appId + "\nURL|" + url + "\nGFX|" + gfx + "\n";
}

// Four lines after the tag, matching BANERVARS|4. SHOWIFBUY decides whether a banner for this game
// itself is kept ("1") or dropped ("0").
std::string banerBlock(const std::string& appId, const std::string& showIfBuy,
                       const std::string& url = "https://example.org/baner") {
    return "<BANER>\nAPPID|" + appId + "\nURL|" + url + "\nGFX|baner.png\nSHOWIFBUY|" + showIfBuy +
           "\n";
}

void writePicture(const std::string& path, int width, int height) {
    // Creating the parents first lets a test name a nested path such as icons/deeper/b.png in a
    // folder that does not exist yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 200);
    plat::headless::SavePng(path, width, height, rgba);
}

// Fixture holding a new preferences folder and a new global launcher whose own id is "tessarin".
// SetUp() may be called repeatedly within one test; each call replaces both, so paths built from
// prefs and references to the old launcher belong to the round before it. TearDown() leaves bDir
// as it is, so a test that changes it puts it back.
class LauncherPackage : public ::testing::Test {
protected:
    void SetUp() override {
        bDir = rig::Resources();
        prefs = rig::MakeTempDir();
        launcher = std::make_unique<TLauncher>();
        launcher->appId = "tessarin";
        launcher->preferencesLocation = prefs;
    }
    void TearDown() override { launcher.reset(); }

    /// A package of the given launcher.dat with its pictures beside it.
    void writePackage(const std::string& text) {
        const std::string folder = prefs + "/launcher/package/";
        rig::WriteFile(folder + "launcher.dat", text);
        writePicture(folder + "icon.png", 100, 100);
        writePicture(folder + "baner.png", 600, 160);
        writePicture(folder + "alt.png", 500, 150);
    }
    // The reference points into the global launcher, so it is good only until the next SetUp() or
    // until the launcher is replaced.
    TLauncher& read(const std::string& text) {
        writePackage(text);
        launcher->Setup();
        return *launcher;
    }

    std::string prefs;
};

TEST_F(LauncherPackage, EveryFailedCheckNamesItselfAndKeepsTheScreenAway) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // Two header lines are declared: HEADERVARS itself and the one line that a case appends.
    const std::string h2 = "<HEADER>\nHEADERVARS|2\n";
    // The messages are compared letter by letter, "loder error4" included. A header count of 1
    // covers only its own line, so the VERSION|3 after it is not read and the version check fails
    // with error10. The two show flag cases pin the order of checks: a bad flag above a broken
    // line reports error14, not error13. Filler such as NAME|x or X|1 brings a block up to its
    // declared length, so that the picture check is what fails. The alternative banner cases put
    // this game's own banner first, because otherwise the alternative is skipped unread.
    const std::vector<Case> cases = {
        {"empty file", "", "loader error2"},
        {"header tag in lower case", "<header>\nHEADERVARS|1\n", "loader error2"},
        {"no separator on line 2", "<HEADER>\nHEADERVARS5\n", "loader error3"},
        {"two separators on line 2", "<HEADER>\nHEADERVARS|5|1\n", "loader error3"},
        {"header count 0", "<HEADER>\nHEADERVARS|0\n", "loder error4"},
        {"header count a letter", "<HEADER>\nHEADERVARS|x\n", "loder error4"},
        {"another first key", "<HEADER>\nVARS|5\n", "loder error4"},
        {"header count 1 declares no lines", "<HEADER>\nHEADERVARS|1\nVERSION|3\n",
         "loader error10"},
        {"negative header count", "<HEADER>\nHEADERVARS|-2\n", "loader error10"},
        {"header line without separator", h2 + "VERSION 7\n", "loader error5"},
        {"header longer than the file", "<HEADER>\nHEADERVARS|9\nVERSION|1\n", "loader error5"},
        {"icon count a letter", h2 + "ICONVARS|x\n", "loader error6"},
        {"banner count empty", h2 + "BANERVARS|\n", "loader error7"},
        {"alternative count two zeros", h2 + "ALTBANERVARS|00\n", "loader error8"},
        {"version two zeros", h2 + "VERSION|00\n", "loader error9"},
        {"version -1", h2 + "VERSION|-1\n", "loader error10"},
        {"no version", h2 + "OTHER|1\n", "loader error10"},
        {"icon cut short by the end", kHeader + "<ICON>\nAPPID|a\n", "loader error11"},
        {"icon without picture", kHeader + "<ICON>\nAPPID|a\nURL|u\nNAME|x\n", "loader error12"},
        {"icon picture missing", kHeader + iconBlock("a", "none.png"), "loader error12"},
        {"icon picture outside the package", kHeader + iconBlock("a", "../icon.png"),
         "loader error12"},
        {"icon block of no lines", "<HEADER>\nHEADERVARS|3\nICONVARS|0\nVERSION|1\n<ICON>\n",
         "loader error12"},
        {"banner line without separator", kHeader + "<BANER>\nAPPID a\n", "loader error13"},
        {"banner show flag a letter", kHeader + banerBlock("a", "x"), "loader error14"},
        {"banner show flag a letter before a broken line",
         kHeader + "<BANER>\nSHOWIFBUY|x\nAPPID a\nURL|u\nGFX|baner.png\n", "loader error14"},
        {"banner without picture", kHeader + "<BANER>\nAPPID|a\nURL|u\nGFX|no.png\nX|1\n",
         "loader error15"},
        {"alternative banner cut short",
         kHeader + banerBlock("tessarin", "0") + "<ALTBANER>\nAPPID|b\n", "loader error16"},
        {"alternative banner without picture",
         kHeader + banerBlock("tessarin", "0") + "<ALTBANER>\nAPPID|b\nURL|u\nGFX|no.png\n",
         "loader error17"},
    };
    for (const Case& c : cases) {
        SetUp();
        const TLauncher& l = read(c.text);
        EXPECT_EQ(l.failure, c.message) << c.what;
        EXPECT_TRUE(l.corrupted) << c.what;
        // The version falls back to 0 even when the header was read well, as in the kHeader cases
        // that declare VERSION|7.
        EXPECT_EQ(l.version, 0) << c.what;
        EXPECT_FALSE(l.loading) << c.what;
    }
}

TEST_F(LauncherPackage, AMissingPictureOfTheScreenKeepsItAwayToo) {
    for (const char* name : {"left.png", "play.png", "background.jpg", "moreGames.png"}) {
        // The overlay keeps the other resources and puts text that is no image in place of one
        // screen picture. The package itself is good, so the failure can only come from the
        // screen's own pictures.
        bDir = promo_test::ResourcesWith(rig::Resources(),
                                         {{std::string("gfx/launcher/") + name, "not a picture"}},
                                         rig::MakeTempDir());
        // The launcher is rebuilt by hand because SetUp() would point bDir back at the plain
        // resources.
        launcher = std::make_unique<TLauncher>();
        launcher->appId = "tessarin";
        launcher->preferencesLocation = prefs;
        read(kHeader + iconBlock("a"));
        EXPECT_TRUE(launcher->corrupted) << name;
        EXPECT_EQ(launcher->version, 0) << name;
        EXPECT_FALSE(launcher->loading) << name;
    }
    // TearDown() does not restore this global, and later tests would otherwise see the last
    // overlay.
    bDir = rig::Resources();
}

TEST_F(LauncherPackage, IntegerValuesAreReadLikeTheGamesNumbers) {
    struct Case {
        const char* value;
        int version;
    };
    // A leading blank is skipped, reading stops at the first character that is no digit, and a
    // leading $ means hexadecimal, so $10 gives 16. A plain "0" is a valid version, unlike the
    // "00" that the failure table refuses.
    for (const Case c : {Case{"0", 0}, Case{" 7", 7}, Case{"3x", 3}, Case{"$10", 16}}) {
        SetUp();
        // The text ends without a line break, so this also checks that an unterminated last line
        // is read.
        const TLauncher& l = read("<HEADER>\nHEADERVARS|2\nVERSION|" + std::string(c.value));
        EXPECT_FALSE(l.corrupted) << c.value << ": " << l.failure;
        EXPECT_EQ(l.version, c.version) << c.value;
    }
}

TEST_F(LauncherPackage, ThisGamesOwnIconIsDroppedAndTheNextTakesItsPlace) {
    // The two last lines are not tags: one has a trailing blank, the other is in lower case. If
    // either counted as <ICON>, its block would be cut short by the end of the file and the
    // package would fail with error11. Blank lines and free text between blocks are skipped too.
    const TLauncher& l = read(
        kHeader + iconBlock("a", "icon.png", "https://a.example/?from=$UTMSOURCE$&c=$UTMSOURCE$") +
        "\n" + iconBlock("tessarin") + "free text between blocks\n" + iconBlock("c") +
        "<ICON> \n<icon>\n");
    ASSERT_FALSE(l.corrupted) << l.failure;
    EXPECT_EQ(l.version, 7);
    ASSERT_EQ(l.icons.size(), 2u);
    EXPECT_EQ(l.icons[0]->appId, "a");
    // Both occurrences of $UTMSOURCE$ are replaced by the launcher's own appId, not the icon's.
    EXPECT_EQ(l.icons[0]->url, "https://a.example/?from=tessarin&c=tessarin");
    EXPECT_EQ(l.icons[1]->appId, "c");
    // Numbers run from 0 over the icons that are kept, so the dropped one leaves no gap: "a" is 0
    // and "c" is 1.
    EXPECT_EQ(l.icons[1]->nr, 1);
    float hx = 0, hy = 0;
    plat::GetImageHandle(l.icons[0]->gfx, hx, hy);
    EXPECT_EQ(hx, 50);  // hangs by its top centre
    EXPECT_EQ(hy, 0);
}

TEST_F(LauncherPackage, AShortRowIsCentredOnTheScreen) {
    struct Case {
        int icons;
        int iconsX;
    };
    // Five icons fill the row at 150 pixels each, and every icon short of five moves the row right
    // by half a step: 512 + (5 - n) * 75 gives 587 for four, 662 for three and 812 for one. An
    // empty row and rows longer than five stay at 512.
    for (const Case c :
         {Case{0, 512}, Case{1, 812}, Case{3, 662}, Case{4, 587}, Case{5, 512}, Case{7, 512}}) {
        SetUp();
        std::string text = kHeader;
        for (int i = 0; i < c.icons; ++i) text += iconBlock("game" + std::to_string(i));
        const TLauncher& l = read(text);
        EXPECT_EQ(static_cast<int>(l.icons.size()), c.icons);
        EXPECT_EQ(l.iconsX, c.iconsX) << c.icons << " icons";
    }
}

// Without ICONVARS the length of an icon block is unknown, so <ICON> and the lines under it are
// passed over like free text, with no failure.
TEST_F(LauncherPackage, WithoutABlockCountItsTagIsAnOrdinaryLine) {
    const TLauncher& l = read("<HEADER>\nHEADERVARS|2\nVERSION|2\n" + iconBlock("a"));
    EXPECT_FALSE(l.corrupted) << l.failure;
    EXPECT_TRUE(l.icons.empty());
}

TEST_F(LauncherPackage, TheBannerShownIsTheLastOneNotDropped) {
    struct Case {
        const char* what;
        std::string body;
        const char* shownAppId;  // "" for none
    };
    const std::string alt = "<ALTBANER>\nAPPID|alt\nURL|u\nGFX|alt.png\n";
    // A later banner replaces an earlier one. An alternative counts only after this game's own
    // banner has been dropped, so the same two blocks in the opposite order show nothing. A
    // missing show flag acts like "0"; NOTE|x is there to fill the fourth line that BANERVARS|4
    // demands.
    const std::vector<Case> cases = {
        {"two banners", banerBlock("one", "0") + banerBlock("two", "0"), "two"},
        {"own banner gives way to the alternative", banerBlock("tessarin", "0") + alt, "alt"},
        {"an alternative before the own banner is skipped", alt + banerBlock("tessarin", "0"), ""},
        {"own banner shown when bought", banerBlock("tessarin", "1"), "tessarin"},
        {"own banner without a show flag is dropped",
         "<BANER>\nAPPID|tessarin\nURL|u\nGFX|baner.png\nNOTE|x\n", ""},
    };
    for (const Case& c : cases) {
        SetUp();
        const TLauncher& l = read(kHeader + c.body);
        ASSERT_FALSE(l.corrupted) << c.what << ": " << l.failure;
        EXPECT_EQ(l.baner ? l.baner->appId : "", c.shownAppId) << c.what;
        if (l.baner) {
            EXPECT_EQ(l.baner->x, 512) << c.what;
            EXPECT_EQ(l.baner->y, 670) << c.what;
        }
    }
}

TEST_F(LauncherPackage, AMissingPackageIsSeededFromTheResourcesOnce) {
    // CheckPackage() has to run before Setup(): it copies the package from the resources, and
    // Setup() then reads the copy.
    launcher->CheckPackage();
    launcher->Setup();
    EXPECT_FALSE(launcher->corrupted) << launcher->failure;
    EXPECT_EQ(launcher->version, 1);
    EXPECT_EQ(launcher->icons.size(), 6u);
    ASSERT_TRUE(launcher->baner);
    for (const auto& icon : launcher->icons) {
        EXPECT_EQ(icon->url.rfind("https://en.wikipedia.org/wiki/", 0), 0u) << icon->url;
    }

    // An existing folder is never refilled, even when it is empty.
    SetUp();
    // The folders are made one level at a time. Their mere existence is enough to stop the
    // seeding, so Setup() finds no launcher.dat and reports error1.
    plat::CreateDir(prefs + "/launcher");
    plat::CreateDir(prefs + "/launcher/package");
    launcher->CheckPackage();
    launcher->Setup();
    EXPECT_EQ(launcher->failure, "loader error1");
}

// Pictures may lie in folders of the package; a name that leads out of it never loads.
TEST_F(LauncherPackage, PicturesInsideThePackageLoadAndNamesThatLeaveItDoNot) {
    // A real picture stands at the outside path, so a refusal comes from the name and not from a
    // file that is absent.
    const std::string outside = rig::MakeTempDir() + "/icon.png";
    writePicture(outside, 100, 100);
    struct Case {
        std::string name;
        bool loads;
    };
    // The name is judged as written, not by where it ends up: icons/../icon.png would resolve to a
    // picture inside the package and is still refused, while a leading ./ is accepted.
    const std::vector<Case> cases = {
        {"icon.png", true},
        {"icons/a.png", true},
        {"./icons/deeper/b.png", true},
        {"icons/../icon.png", false},
        {"../icon.png", false},
        {"icons/../../icon.png", false},
        {"..\\icon.png", false},
        {outside, false},
        {"//" + outside, false},
        {"\\icon.png", false},
        {"C:icon.png", false},
        {"file:icon.png", false},
        {"file://" + outside, false},
        {"icons", false},  // a folder
        {"", false},
    };
    for (const Case& c : cases) {
        SetUp();
        const std::string folder = prefs + "/launcher/package/";
        writePicture(folder + "icons/a.png", 100, 100);
        writePicture(folder + "icons/deeper/b.png", 100, 100);
        // This is where ../icon.png and icons/../../icon.png lead, so those names too would find a
        // picture if they were followed.
        writePicture(prefs + "/launcher/icon.png", 100, 100);
        const TLauncher& l = read(kHeader + iconBlock("a", c.name));
        EXPECT_EQ(l.corrupted, !c.loads) << c.name << ": " << l.failure;
        EXPECT_EQ(l.icons.size(), c.loads ? 1u : 0u) << c.name;
    }
}

// A package can come from the network: its file, its pictures and its icons are bounded.
TEST_F(LauncherPackage, APackageBeyondItsSizeBoundsIsRefused) {
    // A PNG's signature and header chunk, claiming a size; nothing else is looked at first.
    const auto pngHeader = [](std::uint32_t width, std::uint32_t height) {
        std::string bytes = "\x89PNG\r\n\x1a\n";
        // The explicit length of 8 is needed because the literal starts with zero bytes, at which
        // the plain constructor would stop. The bytes are the chunk length, 13, and the chunk's
        // type.
        bytes += std::string("\0\0\0\x0dIHDR", 8);
        for (const std::uint32_t v : {width, height}) {
            // PNG stores sizes with the high byte first: 2049 becomes 00 00 08 01.
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift);
        }
        // Five more bytes complete the 13 of the chunk, after four each for width and height.
        return bytes + std::string(5, '\0');
    };
    const std::string folder = prefs + "/launcher/package/";

    rig::WriteFile(folder + "wide.png", pngHeader(2049, 10));
    EXPECT_EQ(read(kHeader + iconBlock("a", "wide.png")).failure, "loader error12");

    SetUp();
    rig::WriteFile(folder + "heavy.png", pngHeader(100, 100) + std::string(2u << 20, 'x'));
    EXPECT_EQ(read(kHeader + iconBlock("a", "heavy.png")).failure, "loader error12");

    SetUp();
    // The header is valid and the padding is free text, which is otherwise ignored, so only the
    // length, just over 256 KiB, can cause the failure. It is reported with the same error1 as an
    // absent file.
    std::string text = kHeader;
    while (text.size() <= 256u * 1024) text += "free text that pads the file out\n";
    EXPECT_EQ(read(text).failure, "loader error1");

    SetUp();
    text = kHeader;
    // Too many icons are no failure: the first 60 fill the row and the other 10 are left out.
    for (int i = 0; i < 70; ++i) text += iconBlock("game" + std::to_string(i));
    const TLauncher& many = read(text);
    EXPECT_FALSE(many.corrupted) << many.failure;
    EXPECT_EQ(many.icons.size(), 60u);
}

TEST_F(LauncherPackage, TheArrowsStandBesideTheRow) {
    read(kHeader);
    // The inner edges of the arrows lie 380 pixels to each side of the centre at 512, at 132 and
    // 892, and half the picture's width moves each one outwards. Widths are read from the loaded
    // pictures, so new artwork does not break the test.
    const int arrowWidth = plat::ImageWidth(launcher->bLeft->gfx);
    EXPECT_EQ(launcher->bLeft->x, 132 - arrowWidth / 2);
    EXPECT_EQ(launcher->bRight->x, 892 + plat::ImageWidth(launcher->bRight->gfx) / 2);
    EXPECT_EQ(launcher->bLeft->y, 140);
    EXPECT_EQ(launcher->bPlay->x, 512);
    EXPECT_EQ(launcher->bPlay->y, 500);
}

}  // namespace
