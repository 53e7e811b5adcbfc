// Level files: what a level reads from its file, what it writes back, and what a damaged
// file gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "frame/screen.h"
#include "platform/headless.h"
#include "puzzle_fixture.h"

namespace {

using puzzletest::fillFile;
using puzzletest::LevelFile;
using puzzletest::picrossFile;
using puzzletest::PuzzleTest;

// Saves into a new temporary folder and hands back the raw text. A failed save is recorded as a
// test failure but does not stop the helper, so the caller still compares whatever ReadFile
// returns.
std::string savedText(TLevel& level) {
    const std::string path = rig::MakeTempDir() + "/saved.lvl";
    EXPECT_TRUE(SaveLevel(level, path));
    return rig::ReadFile(path);
}

class LevelFileTest : public PuzzleTest {};

// The whole text is compared, so the order of keys, the number format and the whitespace are held
// fixed along with the values. A change in how a float is printed fails here even when the level
// reads back the same.
TEST_F(LevelFileTest, HalfPlayedLevelsAreWrittenBackAsTheyWereRead) {
    for (const char* name : {"puzzle/half_played_picross.lvl", "puzzle/half_played_fill.lvl"}) {
        const std::string original = rig::ReadFile(rig::TestData(name));
        auto level = LoadLevel(rig::TestData(name), 0);
        // Stops at a file that did not read: a level without a board saves no rows, and the text
        // comparison would only hide the real cause.
        ASSERT_TRUE(level->hasBoard()) << name;
        EXPECT_EQ(savedText(*level), original) << name;
    }
}

// The expected values mirror the stored test file, so the two must change together. A limit of 4
// mistakes shows that the file's own limit is read, since the default is 5.
TEST_F(LevelFileTest, HalfPlayedPicrossLevelKeepsItsPlayState) {
    auto level = LoadLevel(rig::TestData("puzzle/half_played_picross.lvl"), 0);
    EXPECT_EQ(level->tryb, kTrybPicross);
    EXPECT_EQ(level->score, 40);
    EXPECT_EQ(level->time, 75);
    EXPECT_EQ(level->mistakes, 1);
    EXPECT_EQ(level->COUNT_MaxMistakes(), 4);
    EXPECT_EQ(level->actMusicN, 2);

    const TATile& uncovered = *level->atiles[0][0];
    EXPECT_TRUE(uncovered.odkryte);
    EXPECT_FALSE(uncovered.zepsute);
    ASSERT_NE(uncovered.td, nullptr);
    EXPECT_EQ(uncovered.td->id, 12);
    // A wrong decision leaves the fragment in place: zepsute is set while td still points to
    // fragment 7. An empty cell has a null td instead.
    const TATile& brokenPicture = *level->atiles[3][2];
    EXPECT_TRUE(brokenPicture.zepsute);
    EXPECT_EQ(brokenPicture.td->id, 7);
    EXPECT_EQ(level->atiles[3][0]->td, nullptr);

    // Buttons 1 and 3 were charged, and only those.
    ASSERT_EQ(level->hints.size(), 3u);
    EXPECT_TRUE(level->hints[0]->loaded());
    EXPECT_FALSE(level->hints[1]->loaded());
    EXPECT_TRUE(level->hints[2]->loaded());
}

TEST_F(LevelFileTest, HalfPlayedFillLevelKeepsPaintMarksAndClues) {
    auto level = LoadLevel(rig::TestData("puzzle/half_played_fill.lvl"), 0);
    const TTile& clue = *level->tile[0][0];
    ASSERT_NE(clue.number, nullptr);
    EXPECT_EQ(clue.number->id, 5);
    EXPECT_EQ(clue.count, 3);
    EXPECT_EQ(clue.putColor, getColorById(5));
    const TTile& marked = *level->tile[0][3];
    // The size is asserted first because the next lines index the list. The marks keep their
    // order, colour 2 before colour 5.
    ASSERT_EQ(marked.xList.size(), 2u);
    EXPECT_EQ(marked.xList[0], getColorById(2));
    EXPECT_EQ(marked.xList[1], getColorById(5));
    EXPECT_EQ(level->tile[3][3]->isResolved, 1);
    EXPECT_EQ(level->tile[3][3]->showCount, 0);
    // The zero clue in the corner fixes its block of four.
    EXPECT_TRUE(level->tile[4][0]->isZero);
    // The block covers rows 3 and 4 and columns 0 and 1, so this cell lies diagonally from the
    // corner and still belongs, while row 2 is the first row outside it.
    EXPECT_TRUE(level->tile[3][1]->isZero);
    EXPECT_FALSE(level->tile[2][0]->isZero);
}

TEST_F(LevelFileTest, HintButtonsFollowTheCountTheFlagsAndTheRows) {
    struct Case {
        const char* what;
        int rows;
        // The first value is the number of charged buttons, the second the number of buttons: {2,
        // 3} gives three buttons with two charged. The result stays between 0 and 9 buttons,
        // however large or negative the stored values are.
        std::initializer_list<float> hints;  // empty: no key
        // The flags say which buttons are charged, but only while they agree with the count. Count
        // 1 with the third flag set gives "..#"; count 4 with no flags charges from the first
        // button on and gives "####..".
        int flags[3];
        // Matters in the cases without a hints key, where the rows decide the number of buttons: 1
        // charges them, three at 10 rows and nine at 25, while 0 leaves them uncharged.
        int loadFlag;
        int buttons;
        const char* charged;  // one character per button
    } cases[] = {
        {"10 rows, no key", 10, {}, {0, 0, 0}, 0, 3, "..."},
        {"10 rows, no key, campaign Fill load", 10, {}, {0, 0, 0}, 1, 3, "###"},
        {"count without flags charges the first", 20, {4, 0}, {0, 0, 0}, 0, 6, "####.."},
        {"flags account for the count", 5, {2, 3}, {1, 1, 0}, 0, 3, "##."},
        {"kept flags beyond the first", 5, {1, 3}, {0, 0, 1}, 0, 3, "..#"},
        {"too many", 5, {12, 12}, {0, 0, 0}, 0, 9, "#########"},
        {"damaged, huge", 5, {2e9f, 1e8f}, {0, 0, 0}, 0, 9, "#########"},
        {"damaged, negative", 5, {-3, -7}, {0, 0, 0}, 0, 0, ""},
        {"25 rows", 25, {}, {0, 0, 0}, 1, 9, "#########"},
        {"30 rows get none", 30, {}, {0, 0, 0}, 1, 0, ""},
    };
    for (const auto& c : cases) {
        LevelFile file = picrossFile(std::vector<std::string>(c.rows, std::string(5, '#')));
        // An empty list leaves the key out of the file altogether, which is a different case from
        // a stored zero.
        if (c.hints.size() > 0) file.set("hints", c.hints);
        for (int i = 0; i < 3; ++i) {
            // The keys count from h1, while the hints vector counts from 0.
            if (c.flags[i]) file.set("h" + std::to_string(i + 1), {1});
        }
        auto level = file.load(c.loadFlag);
        std::string charged;
        for (const auto& button : level->hints) charged += button->loaded() ? '#' : '.';
        EXPECT_EQ(static_cast<int>(level->hints.size()), c.buttons) << c.what;
        EXPECT_EQ(charged, c.charged) << c.what;
    }
}

// Button 5 is the third in the second row, 112 to the right of the first column. Rows are 50
// apart, so button 8 in the third row stands at 540 + 2 * 50 = 640.
TEST_F(LevelFileTest, HintButtonsStandInRowsOfThree) {
    LevelFile file = picrossFile(std::vector<std::string>(5, "#####"));
    file.set("hints", {0, 9});
    auto level = file.load();
    ASSERT_EQ(level->hints.size(), 9u);
    EXPECT_FLOAT_EQ(level->hints[0]->x, 884);
    EXPECT_FLOAT_EQ(level->hints[0]->y, 540);
    EXPECT_FLOAT_EQ(level->hints[3]->x, 884);
    EXPECT_FLOAT_EQ(level->hints[3]->y, 590);
    EXPECT_FLOAT_EQ(level->hints[5]->x, 996);
    EXPECT_FLOAT_EQ(level->hints[8]->y, 640);
}

TEST_F(LevelFileTest, SavingKeepsTheChargedCountAndTheFirstThreeFlags) {
    LevelFile file = picrossFile(std::vector<std::string>(15, std::string(15, '#')));
    file.set("hints", {0, 6});
    auto level = file.load();
    // A button with t at 0 is charged, so the pattern becomes ".#.##.".
    for (int i : {1, 3, 4}) level->hints[i]->t = 0;
    const std::string path = rig::MakeTempDir() + "/saved.lvl";
    ASSERT_TRUE(SaveLevel(*level, path));
    // The file asked for no charged buttons and t was set directly, so this 3 has to be counted
    // from the buttons themselves.
    EXPECT_EQ(level->hintsCount, 3);

    auto saved = loadRCMFile(path);
    EXPECT_EQ(saved->getInt("level::data::h1"), 0);
    EXPECT_EQ(saved->getInt("level::data::h2"), 1);
    EXPECT_EQ(saved->getInt("level::data::h3"), 0);
    // There is no fourth flag. The charges at indices 3 and 4 survive only as part of the count.
    EXPECT_EQ(saved->getString("level::data::h4", 0), "");
    EXPECT_EQ(saved->getFloat("level::data::hints", 0), 3);
    EXPECT_EQ(saved->getFloat("level::data::hints", 1), 6);
    // The count is more than the flags say: reading it back charges the first three.
    auto reread = LoadLevel(path, 0);
    // The flags add up to 1 but the count is 3, so the flags are not followed. The number of
    // charges survives the round trip and their places do not: ".#.##." comes back as "###...".
    std::string charged;
    for (const auto& button : reread->hints) charged += button->loaded() ? '#' : '.';
    EXPECT_EQ(charged, "###...");
    // Every row is written, each with one string per column.
    EXPECT_EQ(saved->getString("level::tiles::row14", 14), "12|0|0");
    // Reading past the end gives an empty string, which shows that the row stops after its 15
    // cells and that no sixteenth row was written.
    EXPECT_EQ(saved->getString("level::tiles::row14", 15), "");
    EXPECT_EQ(saved->getString("level::tiles::row15", 0), "");
}

// Loading gives a level object even for a missing file, so callers tell failure by hasBoard and
// not by a null pointer.
TEST_F(LevelFileTest, UnusableFilesGiveALevelWithoutABoard) {
    const std::string folder = rig::MakeTempDir();
    // The dimensions and the mode are readable here, but the braces never close. Such a file gives
    // no board, even though its first keys look complete.
    rig::WriteFile(folder + "/cut.lvl", "level {\n\tdata {\n\t\tdims = 5, 5\n\t\ttryb = 1\n");
    rig::WriteFile(folder + "/empty.lvl", "");
    struct Case {
        const char* what;
        std::unique_ptr<TLevel> level;
    } cases[] = {
        {"missing", LoadLevel(folder + "/none.lvl", 0)},
        {"empty", LoadLevel(folder + "/empty.lvl", 0)},
        {"cut", LoadLevel(folder + "/cut.lvl", 0)},
        {"no columns", LevelFile().set("dims", {5, 0}).set("tryb", {1}).load()},
        {"too many rows", LevelFile().set("dims", {101, 5}).set("tryb", {0}).load()},
        {"damaged rows", LevelFile().set("dims", {2e9f, 5}).set("tryb", {1}).load()},
        {"negative columns", LevelFile().set("dims", {5, -5}).set("tryb", {0}).load()},
        {"unknown mode", LevelFile().set("dims", {5, 5}).set("tryb", {2}).load()},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.level->hasBoard()) << c.what;
        EXPECT_TRUE(c.level->atiles.empty() && c.level->tile.empty()) << c.what;
        // A check that loops over no cells would pass trivially, so a level without a board has to
        // answer false explicitly or a damaged file would count as solved.
        EXPECT_FALSE(c.level->isFillSolved()) << c.what;
        EXPECT_EQ(c.level->COUNT_MaxMistakes(), 5) << c.what;
        EXPECT_EQ(c.level->backgroundUrl, "gfx/backgrounds/background_1.jpg") << c.what;
        EXPECT_FLOAT_EQ(c.level->width, 0) << c.what;
        // Saving it writes the data and no rows, and does not fail.
        const std::string text = savedText(*c.level);
        EXPECT_EQ(text.find("tiles"), std::string::npos) << c.what;
    }
}

// The size is held to 0 through 4: 7 becomes 4 and -2 becomes 0. A stored limit of 0 mistakes
// gives the default of 5, while 2 is kept.
TEST_F(LevelFileTest, FileValuesAreClampedOrDefaulted) {
    auto big = picrossFile({"#"}, 7).set("maxMistakes", {0}).load();
    EXPECT_EQ(big->size, 4);
    EXPECT_EQ(big->COUNT_MaxMistakes(), 5);
    auto negative = picrossFile({"#"}, -2).set("maxMistakes", {2}).load();
    EXPECT_EQ(negative->size, 0);
    EXPECT_EQ(negative->COUNT_MaxMistakes(), 2);
    // A position of (0, 0) is written back with the board's size in its place.
    auto level = picrossFile({"#"}, 0).load();
    auto saved = loadRCMFile([&] {
        const std::string path = rig::MakeTempDir() + "/p.lvl";
        SaveLevel(*level, path);
        return path;
    }());
    // The comparison is exact, so the number written as text must read back as the very same
    // float.
    EXPECT_EQ(saved->getFloat("level::data::position", 0), level->width);
    EXPECT_EQ(saved->getFloat("level::data::position", 1), level->height);
}

// A damaged scale would show no board, or fill the screen with cells, at every start: it
// reads as 1 and is written back so, while a scale at which the board fits stays.
TEST_F(LevelFileTest, ScaleIsReadWithinWhatTheBoardCanShow) {
    struct Case {
        // For this five by five board 2 and 0.6 are kept, while 9 is too large and 0.01 too small.
        // A refused value becomes 1 and is not moved to the nearest limit.
        float inFile, read;
    } cases[] = {{1e30f, 1}, {-3, 1}, {0, 1}, {0.01f, 1}, {9, 1}, {2, 2}, {0.6f, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inFile);
        auto fill = fillFile(std::vector(5, std::vector<std::string>(5, "0 0 0||||")))
                        .set("scale", {c.inFile})
                        .load();
        auto picross =
            picrossFile(std::vector<std::string>(5, "##..#"), 2).set("scale", {c.inFile}).load();
        // Both modes must treat the scale alike, in the loaded level and in the file it saves.
        for (TLevel* level : {fill.get(), picross.get()}) {
            EXPECT_FLOAT_EQ(level->scale, c.read);
            EXPECT_FLOAT_EQ(loadRCMFile([&] {
                                const std::string path = rig::MakeTempDir() + "/s.lvl";
                                SaveLevel(*level, path);
                                return path;
                            }())
                                ->getFloat("level::data::scale", 0),
                            c.read);
        }
        // Every cell stands on the screen.
        const TTile& fillLast = *fill->tile[4][4];
        const TATile& picrossLast = *picross->atiles[4][4];
        // Lying to the right of the first cell rules out a board collapsed into one point; the
        // screen limits rule out one blown up beyond view.
        EXPECT_GT(fillLast.x, fill->tile[0][0]->x);
        EXPECT_LT(fillLast.x, kScreenWidth);
        EXPECT_LT(fillLast.y, kScreenHeight);
        EXPECT_GT(picrossLast.x, picross->atiles[0][0]->x);
        EXPECT_LT(picrossLast.x, kScreenWidth);
        EXPECT_LT(picrossLast.y, kScreenHeight);
    }
    // A board too large for the screen at scale 1 keeps 1, and gets no larger.
    auto large = picrossFile(std::vector<std::string>(60, std::string(60, '#')), 1)
                     .set("scale", {1.5f})
                     .load();
    // The upper limit depends on the board: the small boards above keep a scale of 2, while 60 by
    // 60 cells already refuse 1.5.
    EXPECT_FLOAT_EQ(large->scale, 1);
}

TEST_F(LevelFileTest, PicrossCellStringsReadAndWriteBack) {
    struct Case {
        // The parts are fragment, decided and wrong, separated by bars. Spaces before a number are
        // skipped, an empty or missing part reads as 0, a flag of 2 is written back as 1, and
        // parts after the third are dropped.
        const char* stored;
        const char* written;
        bool picture, decided, wrong;
    } cases[] = {
        {"12|1|0", "12|1|0", true, true, false},
        {"12", "12|0|0", true, false, false},
        {"0|1|1", "0|1|1", false, true, true},
        {"7|2|0", "7|1|0", true, true, false},
        {"", "0|0|0", false, false, false},
        {"99|0|0", "0|0|0", false, false, false},  // not in the catalogue: empty
        {" 7||1|junk", "7|0|1", true, false, true},
    };
    std::vector<std::string> row;
    for (const auto& c : cases) row.push_back(c.stored);
    // Built by hand because picrossFile can only produce its own fixed cell strings. The board is
    // one row as wide as the case list, so case i is cell [0][i].
    LevelFile file;
    file.set("scale", {1}).set("dims", {1, static_cast<float>(row.size())}).set("tryb", {1});
    auto level = file.row(0, row).load();
    for (std::size_t i = 0; i < row.size(); ++i) {
        const TATile& cell = *level->atiles[0][i];
        EXPECT_EQ(cell.td != nullptr, cases[i].picture) << cases[i].stored;
        EXPECT_EQ(cell.odkryte, cases[i].decided) << cases[i].stored;
        EXPECT_EQ(cell.zepsute, cases[i].wrong) << cases[i].stored;
        EXPECT_EQ(cell.getMyString(), cases[i].written) << cases[i].stored;
    }
}

TEST_F(LevelFileTest, FillCellStringsReadAndWriteBack) {
    struct Case {
        // Five parts separated by bars, with spaces between the numbers inside a part. Colours
        // missing from the catalogue are dropped one by one: "0 2 2 9" in the last part keeps "2
        // 2", so repeats stay.
        const char* stored;
        const char* written;
    } cases[] = {
        {"3 1 0|5|5|5|2 4", "3 1 0|5|5|5|2"},  // no colour 4 in the catalogue
        {"0 0 0||||", "0 0 0||||"},
        {"", "0 0 0||||"},
        {"2 1|2", "2 1 0|2|||"},  // missing parts read as none
        {"0 0 0||||0 2 2 9", "0 0 0||||2 2"},
        {"0 0 0||3|x|", "0 0 0||||"},  // no colour 3; "x" reads 0
    };
    std::vector<std::string> row;
    for (const auto& c : cases) row.push_back(c.stored);
    auto level = fillFile({row}).load();
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(level->tile[0][i]->getMyString(), cases[i].written) << cases[i].stored;
    }
}

TEST_F(LevelFileTest, BackgroundNumberPicksTheMusicNumber) {
    struct Case {
        // The number is what stands between the underscore and the extension, with spaces ignored.
        // The letter A counts as 10, and a name with no underscore or nothing after it gives 0.
        const char* background;
        int number;
    } cases[] = {
        {"gfx/backgrounds/background_3.jpg", 3}, {"gfx/backgrounds/forest_A.jpg", 10},
        {"gfx/backgrounds/forest_ 4 .jpg", 4},   {"gfx/backgrounds/plain.jpg", 0},
        {"gfx/backgrounds/plain_.jpg", 0},       {"", 1},  // the default background
    };
    for (const auto& c : cases) {
        auto level = picrossFile({"#"}).text("background", c.background).load();
        EXPECT_EQ(level->GetBackGroundNr(), c.number) << c.background;
    }
    // Clearing first ensures that the line found below comes from this load. The log shows the raw
    // "A", not the 10 it stands for.
    plat::headless::ClearLogs();
    picrossFile({"#"}).text("background", "gfx/backgrounds/forest_A.jpg").load();
    const auto& console = plat::headless::ConsoleLines();
    EXPECT_NE(std::find(console.begin(), console.end(), "MUSIC background = A"), console.end());
}

TEST_F(LevelFileTest, BackgroundPictureFollowsTheProfileStage) {
    const std::string folder = rig::MakeTempDir() + "/";
    // The fixture sets bDir only once per program, so the old folder must be put back at the end
    // or later tests would look for their data here. The checks in between are EXPECTs, which let
    // the test run on to that line.
    const std::string oldDir = bDir;
    bDir = folder;
    std::filesystem::create_directories(folder + "gfx/backgrounds");
    // A one-pixel picture per stage, each a different width, to tell them apart.
    for (int stage : {1, 4}) {
        // Four bytes per pixel in a single row: stage 4 needs 4 * 4 = 16 bytes.
        std::vector<std::uint8_t> pixels(stage * 4, 255);
        plat::headless::SavePng(
            folder + "gfx/backgrounds/background-" + std::to_string(stage) + ".jpg", stage, 1,
            pixels);
    }
    auto level = picrossFile({"#"}).load();
    // The profile's tryb chooses which of the two stage numbers counts: 1 takes the Picross stage,
    // 0 the Fill stage.
    profile_.tryb = 1;
    profile_.actStageId_Picross = 0;  // the tutorial stage uses the first stage's picture
    level->loadMyBackground();
    EXPECT_FLOAT_EQ(ImgWidth(level->backgroundImg), 1);
    profile_.actStageId_Picross = 4;
    level->loadMyBackground();
    EXPECT_FLOAT_EQ(ImgWidth(level->backgroundImg), 4);
    profile_.tryb = 0;  // the Fill stage is 3, which has no picture
    level->loadMyBackground();
    EXPECT_FLOAT_EQ(ImgWidth(level->backgroundImg), 0);

    profileManager->profile = nullptr;
    // Dropping the old picture first makes the null check meaningful: without a profile nothing
    // new may be loaded.
    level->backgroundImg.reset();
    level->loadMyBackground();
    EXPECT_EQ(level->backgroundImg, nullptr);
    bDir = oldDir;
}

}  // namespace
