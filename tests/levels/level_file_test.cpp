// The built levels as the game reads them: its own LoadLevel, its catalogues from the
// built resources, its clue numbers, palette and win test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "campaign.h"
#include "frame/folders.h"
#include "levels_fixture.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"
#include "puzzle/tile_catalogue.h"
#include "rig/rig.h"

namespace {

using levels::Campaign;
using levels::Picture;
using levelstest::picture;
using levelstest::pictureText;

/// The game's tile and colour catalogues, read from the built resources.
class BuiltLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool loaded = false;
        if (loaded) return;
        loaded = true;
        rig::EnsurePlatform();
        bDir = rig::Resources();
        setupTiles();
        setupColors();
    }
};

/// Writes a built level where the game can read it.
std::string saveLevel(const levels::BuiltLevel& level) {
    const std::string path = rig::MakeTempDir() + "/level.lvl";
    rig::WriteFile(path, level.text);
    return path;
}

/// Paints every cell of a Fill level with its solution, as a player who solved it would.
void paintTheSolution(TLevel& level) {
    for (auto& row : level.tile) {
        for (auto& cell : row) {
            if (cell->color && cell->color->id > kXMarkerId) cell->putColor = cell->color;
        }
    }
    level.COUNT_UserPutColorNumber();
}

TEST_F(BuiltLevels, PicrossLevelShowsThePictureAndItsClues) {
    const Picture heart = picture(Campaign::Picross, 1,
                                  pictureText("Heart", {"r red", "p pink"},
                                              {".r.r.", "rprrr", "rrrrr", ".rrr.", "..r.."}, 5));
    auto level = LoadLevel(saveLevel(levels::buildLevel(heart)), 0);
    ASSERT_TRUE(level->hasBoard());
    EXPECT_EQ(level->tryb, kTrybPicross);
    EXPECT_EQ(level->rows, 5);
    EXPECT_EQ(level->size, 0);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const TTileData* fragment = level->atiles[r][c]->td;
            EXPECT_EQ(fragment ? fragment->id : 0, heart.at(r, c)) << r << ", " << c;
        }
    }
    // The first row's clues, nearest the board first: 1 and 1.
    ASSERT_EQ(level->numberRows[0].list.size(), 2u);
    EXPECT_EQ(level->numberRows[0].list[0].value(), 1);
    EXPECT_EQ(level->numberCols[1].list[0].value(), 4);
    // Picross levels keep the file's charges: every button starts charged.
    ASSERT_EQ(level->hints.size(), 3u);
    for (const auto& hint : level->hints) EXPECT_TRUE(hint->loaded());
}

TEST_F(BuiltLevels, FillLevelIsWonByPaintingThePicture) {
    // Two squares, and hand-written clues with zero clues among them.
    const Picture squares = picture(Campaign::Fill, 1,
                                    pictureText("Squares", {"r red", "n navy"},
                                                {"rr...", "rr...", ".....", "...nn", "...nn"}, 5) +
                                        "clues:\n  r..00\n  .r...\n  .....\n  0...n\n  00.n.\n");
    auto level = LoadLevel(saveLevel(levels::buildLevel(squares)), 1);
    ASSERT_TRUE(level->hasBoard());
    EXPECT_EQ(level->tryb, kTrybFill);
    EXPECT_EQ(level->size, 1);  // Fill boards up to 15x15 share a class
    // The palette: the X marker, then the paints in the order the board meets them.
    ASSERT_EQ(level->availableColors.size(), squares.colours().size() + 1);
    EXPECT_EQ(level->availableColors[0]->id, kXMarkerId);
    EXPECT_EQ(level->availableColors[1]->id, squares.colours()[0]);
    int zeroCells = 0;
    for (const auto& row : level->tile) {
        for (const auto& cell : row) {
            if (cell->isZero) {
                ++zeroCells;
                EXPECT_EQ(cell->color, nullptr);  // a zero clue never hides paint
            }
            if (cell->number) {
                EXPECT_EQ(cell->showCount, 1);  // no hidden clue
            }
        }
    }
    EXPECT_GT(zeroCells, 0);
    EXPECT_FALSE(level->isFillSolved());
    paintTheSolution(*level);
    EXPECT_TRUE(level->isFillSolved());
}

TEST_F(BuiltLevels, TutorialBoardKeepsItsOwnSizeClass) {
    const Picture lesson =
        picture(Campaign::Picross, 0,
                pictureText("Lesson", {"r red"}, {"rr.r.", ".rrr."}, 5, "tutorial: 1\nclass: 1\n"));
    auto level = LoadLevel(saveLevel(levels::buildLevel(lesson)), 0);
    EXPECT_EQ(level->size, 1);
    EXPECT_EQ(levels::tutorialPath(Campaign::Picross, 1), "data/levelSA/level-tutorial-1.lvl");
    EXPECT_EQ(levels::tutorialPath(Campaign::Fill, 7), "data/levels/l-tutorial7.lvl");
}

// Every level the build put into the resource folder loads and can be won.
TEST_F(BuiltLevels, EveryShippedLevelLoadsAndCanBeWon) {
    int levels = 0;
    for (const char* folder : {"data/levelsA", "data/levels"}) {
        const std::filesystem::path root = rig::Resources() + folder;
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".lvl") continue;
            auto level = LoadLevel(entry.path().string(), 1);
            ASSERT_TRUE(level->hasBoard()) << entry.path();
            ++levels;
            if (level->tryb == kTrybFill) {
                paintTheSolution(*level);
                EXPECT_TRUE(level->isFillSolved()) << entry.path();
                continue;
            }
            // Every fragment the file names is one of the catalogue's.
            const std::string text = rig::ReadFile(entry.path().string());
            long named = 0;
            for (std::size_t at = text.find('"'); at != std::string::npos;
                 at = text.find('"', at + 1)) {
                if (at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') ++named;
            }
            long found = 0;
            for (const auto& row : level->atiles) {
                for (const auto& cell : row) found += cell->td ? 1 : 0;
            }
            EXPECT_GT(found, 0) << entry.path();
            EXPECT_EQ(found, named) << entry.path();
        }
    }
    EXPECT_GT(levels, 0);
}

}  // namespace
