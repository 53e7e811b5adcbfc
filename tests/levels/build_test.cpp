// Building a level from a picture: the pictures that a player could not solve without a
// guess, or without the paint totals, are refused with the cells left open; the stages'
// board sizes and reasoning; and the level file's own keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels_fixture.h"

namespace {

using namespace levels;

using levelstest::picture;
using levelstest::pictureText;
using levelstest::refusal;

bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Build, PicrossPictureWithTwoSolutionsIsRefusedWithItsOpenCells) {
    const Picture p = picture(Campaign::Picross, 1,
                              pictureText("Dots", {"k black"}, {"k....", ".k..."}, 5), "dots.pic");
    const std::string message = refusal(p);
    EXPECT_TRUE(
        mentions(message, "dots.pic: reasoning one row or column at a time leaves 4 cells open"))
        << message;
    EXPECT_TRUE(mentions(message, "   1  ??..."));
    EXPECT_TRUE(mentions(message, "open: row 1, column 1; row 1, column 2; row 2, column 1"));
}

TEST(Build, PicrossPictureThatNeedsAGuessIsRefused) {
    // The only picture with its clues, yet no row or column settles the cells marked.
    const Picture p =
        picture(Campaign::Picross, 1,
                pictureText("Knot", {"k black"}, {"k.k..", "k....", ".kkk.", "k...k", ".k.kk"}, 5));
    EXPECT_TRUE(mentions(refusal(p), "leaves 14 cells open: the picture needs a guess"));
}

TEST(Build, FillPictureThatTheCluesCannotTellFromAnotherIsRefused) {
    // The brown corner could as well sit one cell higher: no clue can tell, whatever the tool
    // chooses, as every clue that sees one of the two cells sees the other or sees only green.
    const Picture p = picture(Campaign::Fill, 1,
                              pictureText("Corner", {"g green", "b brown"},
                                          {"", "", "", "", "", "", "g", "", "", "b"}, 10),
                              "corner.pic");
    const std::string message = refusal(p);
    EXPECT_TRUE(mentions(message, "corner.pic: even with a clue on every cell")) << message;
    EXPECT_TRUE(mentions(message, "row 9, column 1; row 10, column 1")) << message;
}

TEST(Build, FillPictureThatNeedsThePaintTotalsIsRefused) {
    // One red cell between two red clues: two red cells, one on each side, would meet them
    // too. Only the number of red cells, which the player does not see, tells.
    const std::string text = pictureText("Middle", {"r red"}, {"", "", "..r"}, 5, "tutorial: 2\n") +
                             "clues:\n  0.0.0\n  .....\n  .r.r.\n  .....\n  0.0.0\n";
    const std::string message = refusal(picture(Campaign::Fill, 0, text));
    EXPECT_TRUE(mentions(message, "its clues leave 5 cells open")) << message;
    EXPECT_TRUE(mentions(message, "   3  ???")) << message;
}

// Leaves of one green on a thin stem: reading one clue at a time is not enough, weighing
// two overlapping clues is.
const std::vector<std::string> kSprig = {
    "....gg....", ".gg.gg.gg.", ".gggggggg.", "....gg....", "..gggggg..", "", "", "", "", ""};

TEST(Build, FirstStagesReadOneClueAtATimeTheTutorialWeighsPairs) {
    const std::string sprig = pictureText("Sprig", {"g green"}, kSprig, 10);
    EXPECT_TRUE(
        mentions(refusal(picture(Campaign::Fill, 1, sprig)), "when reading one clue at a time"));
    const BuiltLevel tutorial = buildLevel(picture(Campaign::Fill, 0, "tutorial: 3\n" + sprig));
    EXPECT_TRUE(tutorial.needsPairs);
}

TEST(Build, FromStageSixALevelMustNeedTwoCluesTogether) {
    // A plain square with a clue on every cell: one clue at a time solves it.
    std::string grid, clues;
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 20; ++c) {
            const bool red = r >= 5 && r < 10 && c >= 5 && c < 10;
            const bool nearRed = r >= 4 && r <= 10 && c >= 4 && c <= 10;
            grid += red ? 'r' : '.';
            clues += nearRed ? 'r' : '0';
        }
        grid += '\n';
        clues += '\n';
    }
    const std::string text = "legend:\n  r red\ngrid:\n" + grid + "clues:\n" + clues;
    EXPECT_TRUE(mentions(refusal(picture(Campaign::Fill, 6, "name: Square\n" + text)),
                         "stage 6 wants a level that needs two overlapping clues of one paint"));
    EXPECT_EQ(refusal(picture(Campaign::Fill, 0, "name: Square\ntutorial: 4\n" + text)), "");
}

TEST(Build, HandWrittenCluesMustKeepTheRules) {
    // A red cell in the corner of a 5x5 tutorial board, and clues that break a rule.
    struct Case {
        const char* firstClueRow;
        const char* message;
    };
    for (const Case& c : {
             Case{"r0...", "the clue at row 1, column 2 is a zero clue but sees paint"},
             Case{"r..r.", "the clue at row 1, column 4 sees no cell of its paint"},
             Case{"....0", "no clue of their own paint sees the 1 cells marked ?"},
         }) {
        const std::string text = pictureText("Spot", {"r red"}, {"r"}, 5, "tutorial: 1\n") +
                                 "clues:\n  " + c.firstClueRow +
                                 "\n  .....\n  .....\n  .....\n  .....\n";
        const std::string message = refusal(picture(Campaign::Fill, 0, text));
        EXPECT_TRUE(mentions(message, c.message)) << c.firstClueRow << ": " << message;
    }
}

struct BoardSize {
    Campaign campaign;
    int stage;
    int side;
    bool fits;
};

TEST(Build, EachStageHasItsBoardSize) {
    const std::vector<BoardSize> sizes = {
        {Campaign::Picross, 1, 5, true},   {Campaign::Picross, 1, 10, true},
        {Campaign::Picross, 2, 5, false},  {Campaign::Picross, 4, 15, true},
        {Campaign::Picross, 6, 20, false}, {Campaign::Picross, 7, 20, true},
        {Campaign::Picross, 10, 25, true}, {Campaign::Fill, 1, 5, true},
        {Campaign::Fill, 1, 10, true},     {Campaign::Fill, 2, 5, false},
        {Campaign::Fill, 2, 10, true},     {Campaign::Fill, 3, 10, false},
        {Campaign::Fill, 5, 15, true},     {Campaign::Fill, 8, 20, true},
        {Campaign::Fill, 9, 30, false},    {Campaign::Fill, 10, 30, true},
        {Campaign::Fill, 10, 25, true},
    };
    for (const BoardSize& size : sizes) {
        const auto sides = boardSides(size.campaign, size.stage);
        const bool fits = std::find(sides.begin(), sides.end(), size.side) != sides.end();
        EXPECT_EQ(fits, size.fits) << size.stage << ", " << size.side;
    }
    const Picture tooSmall = picture(
        Campaign::Picross, 4, pictureText("Dot", {"k black"}, {"kkkkkkkkkk"}, 10), "dot.pic");
    EXPECT_TRUE(mentions(
        refusal(tooSmall),
        "dot.pic:5: a 10x10 board does not belong in stage 4 of the Picross campaign (15x15)"));
}

TEST(Build, SizeClassesAndHintButtonsFollowTheBoard) {
    EXPECT_EQ(sizeClassOf(Campaign::Picross, 5), 0);
    EXPECT_EQ(sizeClassOf(Campaign::Picross, 25), 4);
    EXPECT_EQ(sizeClassOf(Campaign::Fill, 10), 1);
    EXPECT_EQ(sizeClassOf(Campaign::Fill, 15), 1);
    EXPECT_EQ(sizeClassOf(Campaign::Fill, 20), 2);
    EXPECT_EQ(sizeClassOf(Campaign::Fill, 30), 4);
    EXPECT_EQ(hintButtons(10), 3);
    EXPECT_EQ(hintButtons(15), 6);
    EXPECT_EQ(hintButtons(30), 9);
}

TEST(Build, LevelFileHoldsOnlyWhatTheGameNeeds) {
    const Picture p = picture(Campaign::Picross, 1, pictureText("Bar", {"r red"}, {"rrrrr"}, 5));
    const std::string text = buildLevel(p).text;
    EXPECT_TRUE(mentions(
        text, "\t\tscale = 1\n\t\tsize = 0\n\t\tdims = 5, 5\n\t\ttryb = 1\n\t\thints = 3, 3\n"));
    EXPECT_TRUE(
        mentions(text, "\t\trow0 = \"12|0|0\", \"12|0|0\", \"12|0|0\", \"12|0|0\", \"12|0|0\"\n"));
    for (const char* key : {"position", "background", "score", "h1", "maxMistakes"}) {
        EXPECT_FALSE(mentions(text, key)) << key;
    }
}

}  // namespace
