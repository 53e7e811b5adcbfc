// Putting levels in their places: the order within a stage, the stage's mix of boards,
// the tutorial numbers, the name list and the stage list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign.h"

namespace {

using namespace levels;

// Feeds orderStage small hand-made level records and checks the path each one comes back with. One
// helper builds a record and another flattens the ordered result into strings, so a single
// comparison covers both the order and the paths. Later tests pass ordered levels on, to the
// summary and its parser and to the merge with a stage list, because both carry the place that
// orderStage fills in. The name list is tested apart, on plain strings.
LevelInfo level(const std::string& source, int side, int effort, int stage = 1,
                Campaign campaign = Campaign::Picross) {
    LevelInfo info;
    info.source = source;
    info.name = source;
    info.side = side;
    info.effort = effort;
    info.stage = stage;
    info.campaign = campaign;
    return info;
}

// Joins source and place, so a level that is in the right order but has the wrong path, or the
// reverse, still fails the comparison.
std::vector<std::string> placesOf(const std::vector<LevelInfo>& levels) {
    std::vector<std::string> places;
    for (const LevelInfo& info : levels) places.push_back(info.source + " " + info.place);
    return places;
}

TEST(Stage, LevelsGetHarderSmallBoardsFirst) {
    // Board size outranks effort, and effort outranks the file name. The cat is passed in before
    // the bee with the same side and effort, so keeping the input order for ties would not be
    // enough to pass.
    const auto ordered =
        orderStage({level("owl", 10, 26), level("heart", 5, 11), level("cat", 10, 19),
                    level("tree", 5, 9), level("bee", 10, 19)});
    EXPECT_EQ(placesOf(ordered), (std::vector<std::string>{
                                     "tree data/levelsA/stage01/level01.lvl",
                                     "heart data/levelsA/stage01/level02.lvl",
                                     "bee data/levelsA/stage01/level03.lvl",  // ties: by file name
                                     "cat data/levelsA/stage01/level04.lvl",
                                     "owl data/levelsA/stage01/level05.lvl",
                                 }));
    // Fill levels go to a different folder from Picross ones, and the stage number is padded to
    // two digits.
    const auto fill = orderStage({level("a", 20, 3, 7, Campaign::Fill)});
    EXPECT_EQ(fill[0].place, "data/levels/stage07/level01.lvl");
}

TEST(Stage, TheFirstFillStageBringsInItsPaintsAFewAtATime) {
    const auto painted = [](const std::string& source, int side, int paints, int effort,
                            int stage) {
        LevelInfo info = level(source, side, effort, stage, Campaign::Fill);
        info.paints = paints;
        return info;
    };
    // The efforts are picked to contradict the expected order. The boat (10) is easier than the
    // carrot (14) but has 3 paints against 2, so it comes second. Among the 10x10 boards the moon
    // has the highest effort, 60, yet leads with 2 paints. Size still comes first: the boat's 3
    // paints do not push it behind the moon.
    const std::vector<LevelInfo> levels = {
        painted("boat", 5, 3, 10, 1), painted("carrot", 5, 2, 14, 1),
        painted("sheep", 10, 4, 41, 1), painted("moon", 10, 2, 60, 1),
        painted("badger", 10, 3, 43, 1)};
    EXPECT_EQ(placesOf(orderStage(levels)), (std::vector<std::string>{
                                                "carrot data/levels/stage01/level01.lvl",
                                                "boat data/levels/stage01/level02.lvl",
                                                "moon data/levels/stage01/level03.lvl",
                                                "badger data/levels/stage01/level04.lvl",
                                                "sheep data/levels/stage01/level05.lvl",
                                            }));
    // Later stages, and the Picross one, go by effort alone.
    std::vector<LevelInfo> second = {painted("a", 10, 4, 20, 2), painted("b", 10, 2, 30, 2)};
    EXPECT_EQ(orderStage(second)[0].source, "a");
    // The same two boards, moved to stage 1 of Picross: the stage number alone must not switch on
    // the ordering by paints, only stage 1 together with Fill.
    for (LevelInfo& info : second) {
        info.campaign = Campaign::Picross;
        info.stage = 1;
    }
    EXPECT_EQ(orderStage(second)[0].source, "a");
}

TEST(Stage, RefusesWhatAStageCannotHold) {
    std::vector<LevelInfo> fiveSmall;
    for (int i = 0; i < 5; ++i) fiveSmall.push_back(level("small" + std::to_string(i), 5, i));
    EXPECT_THROW(orderStage(fiveSmall), PictureError);  // four 5x5 boards, then six 10x10
    for (LevelInfo& info : fiveSmall) info.campaign = Campaign::Fill;
    EXPECT_THROW(orderStage(fiveSmall), PictureError);  // the same in both campaigns

    std::vector<LevelInfo> fourBig;
    for (int i = 0; i < 4; ++i)
        fourBig.push_back(level("big" + std::to_string(i), 30, i, 10, Campaign::Fill));
    EXPECT_THROW(orderStage(fourBig), PictureError);  // only the last three are 30x30

    std::vector<LevelInfo> eleven;
    // Eleven boards, one more than the ten places that four small and six larger boards make up.
    for (int i = 0; i < 11; ++i) eleven.push_back(level("l" + std::to_string(i), 10, i, 2));
    EXPECT_THROW(orderStage(eleven), PictureError);

    // One call orders one stage, so levels of stages 2 and 3 together are refused rather than
    // sorted into their own folders.
    EXPECT_THROW(orderStage({level("a", 10, 1, 2), level("b", 10, 1, 3)}), PictureError);
}

TEST(Stage, TutorialLevelsKeepTheirNumbers) {
    // Stage 0 with a tutorial number marks a lesson. The second lesson has the smaller board and
    // the lower effort, so ordering by either would put it first; only the number gives the
    // expected result.
    LevelInfo second = level("second", 5, 50, 0, Campaign::Fill);
    second.tutorial = 2;
    LevelInfo first = level("first", 10, 90, 0, Campaign::Fill);
    first.tutorial = 1;
    EXPECT_EQ(placesOf(orderStage({second, first})),
              (std::vector<std::string>{"first data/levels/l-tutorial1.lvl",
                                        "second data/levels/l-tutorial2.lvl"}));
    // Two lessons with the same number would both be placed at l-tutorial1.lvl, so a duplicate is
    // an error.
    EXPECT_THROW(orderStage({first, first}), PictureError);
}

TEST(Stage, SummaryKeepsWhatTheListsNeed) {
    // The space in the source and the " = " in the name below are there to trip a parser that
    // splits carelessly; both have to come back whole.
    LevelInfo info = level("content/levels/fill/stage02/a b.pic", 10, 42, 2, Campaign::Fill);
    info.name = "Sunny = Day";
    info.clues = 33;
    info.paints = 4;
    info.needsPairs = true;
    info.built = "/tmp/a.lvl";
    // Goes from records to text and back. The effort of 42 against 50 puts this level first, which
    // is why the checks below look at index 0.
    const auto back = parseStageSummary(
        stageSummary(orderStage({info, level("z", 10, 50, 2, Campaign::Fill)})), "x");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, "Sunny = Day");
    EXPECT_EQ(back[0].source, info.source);
    EXPECT_EQ(back[0].campaign, Campaign::Fill);
    EXPECT_EQ(back[0].effort, 42);
    EXPECT_EQ(back[0].clues, 33);
    EXPECT_EQ(back[0].paints, 4);
    EXPECT_TRUE(back[0].needsPairs);
    // The place is carried in the summary text itself, so a reader of the summary has it without
    // ordering the stage again.
    EXPECT_EQ(back[0].place, "data/levels/stage02/level01.lvl");
}

TEST(NameList, LineNNamesLevelNPaddedToAHundred) {
    const std::string list = nameList({"Owl", "Cat"});
    // A plain ASCII list starts with the first name at byte 0, with no byte order mark; the mark
    // is expected below, where a name has an accented letter.
    EXPECT_EQ(list.substr(0, 8), "Owl\nCat\n");
    // Two names leave 98 padding lines, and the last line ends in a newline too.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 100);
    EXPECT_EQ(nameList({"Crème"}).substr(0, 3), "\xEF\xBB\xBF");  // UTF-8 says so
}

// Stage 1 has a preview and one level to be replaced; stage 2 has no preview and two levels that
// must survive. The tabs matter, since the merged text is compared with them.
const char* const kHandWritten =
    "stages {\n"
    "\ti = 2\n"
    "\tstage1 {\n"
    "\t\tid = 1\n"
    "\t\tposition = 100, 200\n"
    "\t\tpreview = \"gfx/gui/map/preview1.png\"\n"
    "\t\tlevels = 1\n"
    "\t\tlevel1 = \"data/old.lvl\"\n"
    "\t}\n"
    "\tstage2 {\n"
    "\t\tid = 2\n"
    "\t\tposition = 300, 400\n"
    "\t\tlevels = 2\n"
    "\t\tlevel1 = \"data/keep1.lvl\"\n"
    "\t\tlevel2 = \"data/keep2.lvl\"\n"
    "\t}\n"
    "}\n";

TEST(StageList, PicturesReplaceTheLevelsOfTheirStagesOnly) {
    std::vector<LevelInfo> stageOne = orderStage({level("Owl", 10, 5), level("Cat", 10, 9)});
    std::vector<std::string> names;
    const std::string merged = mergeStageList(kHandWritten, stageOne, names);
    // Searching for one unbroken block shows several things at once: the position and preview
    // lines stay, the count goes from 1 to 2, and the closing brace right after level2 means
    // nothing is left over behind it.
    EXPECT_NE(merged.find("\t\tposition = 100, 200\n\t\tpreview = \"gfx/gui/map/preview1.png\"\n"
                          "\t\tlevels = 2\n"
                          "\t\tlevel1 = \"data/levelsA/stage01/level01.lvl\"\n"
                          "\t\tlevel2 = \"data/levelsA/stage01/level02.lvl\"\n\t}\n"),
              std::string::npos)
        << merged;
    EXPECT_EQ(merged.find("data/old.lvl"), std::string::npos);
    EXPECT_NE(merged.find("\t\tlevel2 = \"data/keep2.lvl\"\n"), std::string::npos);
    // Names follow the list: stage 1's pictures, then stage 2's two levels without one.
    EXPECT_EQ(names, (std::vector<std::string>{"Owl", "Cat", "", ""}));

    // The list has no stage 4 to put the picture in, and the merge must throw instead of adding
    // one or dropping the level.
    std::vector<std::string> unused;
    EXPECT_THROW(mergeStageList(kHandWritten, orderStage({level("x", 15, 1, 4)}), unused),
                 std::runtime_error);
}

}  // namespace
