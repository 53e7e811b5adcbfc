// Picture files: what a person writes, and every way of writing one wrongly, each refused
// with the file and the line.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "levels_fixture.h"

namespace {

using namespace levels;

using levelstest::art;
using levelstest::picture;

TEST(Picture, ReadsNameLegendAndGrid) {
    // The indent in front of grid rows is not part of them: "  b...y" is five cells, which is
    // where the side of 5 below comes from.
    const Picture owl = picture(Campaign::Picross, 1,
                                "# an owl\n"
                                "name: Little Owl\n"
                                "legend:\n"
                                "  b brown\n"
                                "  y: 16\n"
                                "grid:\n"
                                "  b...y\n"
                                "  .....\n"
                                "  .....\n"
                                "  .....\n"
                                "  ....b\n");
    EXPECT_EQ(owl.name, "Little Owl");
    EXPECT_EQ(owl.side, 5);
    // Lines count from 1 and the comment line counts too: "# an owl" is 1, "grid:" is 6, so the
    // first row of cells is 7.
    EXPECT_EQ(owl.gridLine, 7);
    // A legend entry may give a colour by name, looked up in the campaign's art, or by its number,
    // as "y: 16" does; the colon after the letter is optional.
    EXPECT_EQ(owl.at(0, 0), art().find(Campaign::Picross, "brown")->id);
    EXPECT_EQ(owl.at(0, 4), 16);
    EXPECT_EQ(owl.at(1, 1), 0);
    // Three cells are coloured, but brown fills two of them and the empty 0 is no colour, so two
    // remain.
    EXPECT_EQ(owl.colours().size(), 2u);
    EXPECT_FALSE(owl.shownClues);
}

TEST(Picture, FillClueGridGivesZeroAndColourClues) {
    const Picture boat = picture(Campaign::Fill, 1,
                                 "name: Boat\nlegend:\n  r red\ngrid:\n  r..\n  ...\n  ...\n"
                                 "clues:\n  r.0\n  r..\n  ...\n");
    // This must stop the test, since the lines below dereference the clues; the size check then
    // guards the indices 0 to 2.
    ASSERT_TRUE(boat.shownClues);
    ASSERT_EQ(boat.shownClues->size(), 3u);
    // Clues come in reading order and dots give none. With side 3, "r.0" gives cells 0 and 2, and
    // the r that opens the second row gives 1 * 3 + 0 = 3. A "0" needs no legend entry and becomes
    // the X marker.
    EXPECT_EQ((*boat.shownClues)[0].cell, 0);
    EXPECT_EQ((*boat.shownClues)[0].colour, 2);
    EXPECT_EQ((*boat.shownClues)[1].colour, kXMarkerId);
    EXPECT_EQ((*boat.shownClues)[2].cell, 3);  // a red clue on the background
}

struct Refusal {
    const char* what;
    Campaign campaign;
    // 0 stands for the tutorial folder, 1 and up for a numbered stage.
    int stage;
    const char* text;
    // Only a part of the error text, so a case may leave out the file and line, as "at most 11
    // paints" does.
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Refusal. Without it a failing case would be printed as raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.what;
}

class PictureRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(PictureRefusal, NamesTheFileLineAndReason) {
    const Refusal& c = GetParam();
    try {
        picture(c.campaign, c.stage, c.text, "owl.pic");
        // Reached only if nothing was thrown. An exception of another type passes the catch below
        // and fails the test as well.
        FAIL() << c.what << ": accepted";
    } catch (const PictureError& error) {
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
            << c.what << ": " << error.what();
    }
}

constexpr Campaign kPicross = Campaign::Picross;
constexpr Campaign kFill = Campaign::Fill;

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureRefusal,
    ::testing::Values(
        Refusal{"no name", kPicross, 1, "legend:\n  r red\ngrid:\n  r.\n  ..\n",
                "owl.pic:1: the picture has no name"},
        Refusal{"ragged row", kPicross, 1, "name: A\nlegend:\n  r red\ngrid:\n  r..\n  ..\n  ...\n",
                "owl.pic:6: row 2 has 2 cells"},
        Refusal{"letter not in the legend", kPicross, 1,
                "name: A\nlegend:\n  r red\ngrid:\n  rq\n  ..\n",
                "owl.pic:5: \"q\" is not in the legend"},
        Refusal{"unknown tessera", kPicross, 1, "name: A\nlegend:\n  r mauve\ngrid:\n  r\n",
                "owl.pic:3: no tessera is called \"mauve\""},
        Refusal{"unknown paint id", kFill, 1, "name: A\nlegend:\n  r 99\ngrid:\n  r\n",
                "owl.pic:3: no paint is called \"99\""},
        Refusal{"letter twice", kFill, 1, "name: A\nlegend:\n  r red\n  r blue\ngrid:\n  r\n",
                "owl.pic:4: \"r\" is in the legend twice"},
        Refusal{"X marker as paint", kFill, 1, "name: A\nlegend:\n  x 1\ngrid:\n  x\n",
                "owl.pic:3: the X marker is no paint"},
        Refusal{"twelve paints", kFill, 1,
                "name: A\nlegend:\n  a 2\n  b 3\n  c 4\n  d 5\n  e 6\n  f 7\n  g 8\n  h 9\n"
                "  i 10\n  j 11\n  k 12\n  l 13\ngrid:\n  abcdef\n  ghijkl\n  ......\n"
                "  ......\n  ......\n  ......\n",
                "at most 11 paints"},
        Refusal{"nothing drawn", kPicross, 1, "name: A\nlegend:\n  r red\ngrid:\n  ..\n  ..\n",
                "owl.pic:5: the picture has no coloured cell"},
        Refusal{"clues in Picross", kPicross, 1,
                "name: A\nlegend:\n  r red\ngrid:\n  r\nclues:\n  r\n",
                "owl.pic:6: only Fill pictures have clues"},
        Refusal{"clue of another paint", kFill, 1,
                "name: A\nlegend:\n  r red\n  b blue\ngrid:\n  rb\n  ..\nclues:\n  b.\n  ..\n",
                "owl.pic:9: the clue in column 1 stands on a cell of another paint"},
        Refusal{"tutorial in a stage", kPicross, 1,
                "name: A\ntutorial: 1\nlegend:\n  r red\ngrid:\n  r\n",
                "a tutorial picture belongs in a tutorial folder"},
        Refusal{"tutorial without number", kFill, 0, "name: A\nlegend:\n  r red\ngrid:\n  r\n",
                "needs \"tutorial: N\""},
        Refusal{"own class outside the tutorial", kPicross, 1,
                "name: A\nclass: 1\nlegend:\n  r red\ngrid:\n  r\n",
                "only tutorial boards choose their size class"},
        Refusal{"unknown key", kPicross, 1, "name: A\ncolour: red\n",
                "owl.pic:2: unknown key \"colour\""}));

TEST(Picture, FoldersSayCampaignAndStage) {
    EXPECT_EQ(placeOf("content/levels/fill/stage07/a.pic").stage, 7);
    EXPECT_EQ(placeOf("content/levels/fill/stage07/a.pic").campaign, Campaign::Fill);
    EXPECT_EQ(placeOf("content/levels/picross/tutorial/a.pic").stage, 0);
    EXPECT_EQ(placeOf("content/levels/picross/tutorial/a.pic").campaign, Campaign::Picross);
    // One wrong part for each path: a stage number without its leading zero, a stage past the
    // last, an unknown campaign, and a folder that is neither a stage nor the tutorial.
    for (const char* wrong :
         {"content/levels/picross/stage7/a.pic", "content/levels/picross/stage11/a.pic",
          "content/levels/sudoku/stage01/a.pic", "content/levels/fill/extra/a.pic"}) {
        EXPECT_THROW(placeOf(wrong), PictureError) << wrong;
    }
}

}  // namespace
