// The block file of the newsletter panel's layout, and its text file's lines.

#include <gtest/gtest.h>

#include "gui/font_cache.h"
#include "promo/block_file.h"
#include "promo/newsletter_panel.h"
#include "rig/rig.h"

namespace {

TEST(BlockFile, AnEntryReadsTheSameHoweverItIsSpaced) {
    for (const char* text : {"[B]\nkey=value\n", "[B]\nkey = value\n", "[B]\nkey\n=\nvalue\n",
                             "[B]\r\nkey = value\r\n", "junk before [B] key = value"}) {
        const auto blocks = ParseBlockText(text);
        ASSERT_EQ(blocks.size(), 1u) << text;
        EXPECT_EQ(blocks[0].name, "B") << text;
        ASSERT_EQ(blocks[0].params.size(), 1u) << text;
        EXPECT_EQ(blocks[0].params[0].id, "KEY") << text;
        EXPECT_EQ(blocks[0].params[0].data, "VALUE") << text;
    }
}

TEST(BlockFile, TokensGoInThreesWhateverTheyMean) {
    const auto blocks = ParseBlockText(
        "[Spaced]\nName = first second\nAfter = x\n"
        "[Tabbed]\nname\tvalue = 1\n"
        "[Short]\na = 1\nlast =\n"
        "[Open\n");
    ASSERT_EQ(blocks.size(), 4u);
    // A value with a space splits: its second word names the next entry, which shifts the
    // rest, and what is left over at the end is dropped.
    const TEnBlock& spaced = blocks[0];
    EXPECT_EQ(spaced.name, "Spaced");  // a block keeps its case
    EXPECT_EQ(spaced.GetParam("name"), "FIRST");
    EXPECT_EQ(spaced.GetParam("Second"), "=");
    EXPECT_EQ(spaced.params.size(), 2u);
    // A tab separates nothing.
    EXPECT_EQ(blocks[1].GetParam("NAME\tVALUE"), "1");
    // An entry without its value is dropped.
    EXPECT_EQ(blocks[2].params.size(), 1u);
    // Without its closing bracket a header loses its last letter instead.
    EXPECT_EQ(blocks[3].name, "Ope");
}

TEST(BlockFile, NumbersAreReadFromTheStartOfTheirValue) {
    const auto blocks = ParseBlockText(
        "[N]\na = 12px\nb = letters\nc = $1F\nd = %101\ne = -7\nf = 2.5E1\ng = 3.75\nh = 1\nh = 2");
    const TEnBlock& n = blocks.at(0);
    EXPECT_EQ(n.GetParamInt("a"), 12);
    EXPECT_EQ(n.GetParamInt("b"), 0);
    EXPECT_EQ(n.GetParamInt("c"), 31);
    EXPECT_EQ(n.GetParamInt("d"), 5);
    EXPECT_EQ(n.GetParamInt("e"), -7);
    EXPECT_EQ(n.GetParamInt("missing"), 0);
    EXPECT_FLOAT_EQ(n.GetParamFloat("f"), 25.0f);
    EXPECT_FLOAT_EQ(n.GetParamFloat("g"), 3.75f);
    EXPECT_EQ(n.GetParamInt("h"), 1);  // the first of two
}

TEST(BlockFile, AFileWithoutHeadersHasNoBlocks) {
    EXPECT_TRUE(ParseBlockText("").empty());
    EXPECT_TRUE(ParseBlockText("key = value").empty());
}

TEST(BlockFile, TextLinesKeepTheirNumbers) {
    const std::string dir = rig::MakeTempDir();
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\n\nthree", {"one", "", "three"}},
        {"one\r\ntwo", {"one\r", "two"}},
    };
    for (const Case& c : cases) {
        rig::WriteFile(dir + "/lines.txt", c.text);
        EXPECT_EQ(LoadTextLines(dir + "/lines.txt"), c.lines) << c.text;
    }
}

// Damaged layouts, as fuzzing the block file makes them: the panel reads each beside its
// picture and texts and draws it. A font size past any screen once overflowed the
// font's line height; it gives the largest font there is.
TEST(BlockFile, ThePanelReadsAndDrawsDamagedLayouts) {
    const std::string folder = rig::MakeTempDir();
    for (const std::string file : {"panel.png", "newsletter.txt"}) {
        rig::WriteFile(folder + "/" + file,
                       rig::ReadFile(rig::Resources() + "gfx/newsletter.off/" + file));
    }
    const struct {
        const char* layout;
        std::size_t objects;
    } cases[] = {
        {"[SETTINGS]\nFontSize = 2000000000\n[T]\nType = TEXT\nTextLine = 1\n"
         "FontSize = 99999999\nWidth = -4\n",
         1},
        {"[B]\nType = TEXTBUTTON\nTextLine = -2147483648\nFontSize = -5\n[]\n[", 1},
        {"[I]\nType = IMAGE\nurl = ../../..\nscale = 1e39\nrotation = nan\n[", 1},
        // Entry boxes at the ends of the int range once overflowed as they were outlined.
        {"[SETTINGS]\nRectHeight = 7777777777777777777777 30\nRectWidth = -99999999999\n"
         "NameX = 2147483647\nNameY = -2147483648\nXDist = 2147483647\n",
         0},
    };
    for (const auto& c : cases) {
        rig::WriteFile(folder + "/newsletter.dat", c.layout);
        TNewsLetter panel;
        panel.folder = folder;
        panel.LoadStuff();
        panel.draw();
        EXPECT_EQ(panel.guiObjects.size(), c.objects) << c.layout;
    }
    rig::WriteFile(folder + "/newsletter.dat", cases[0].layout);
    TNewsLetter panel;
    panel.folder = folder;
    panel.LoadStuff();
    EXPECT_EQ(panel.entryFont, myLoadImageFont("font", 256));
}

}  // namespace
