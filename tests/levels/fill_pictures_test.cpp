// The Fill pictures the game ships, from 15x15 up, play as puzzles rather than as
// colouring in: a board whose every row and column is one unbroken stretch of paint, or
// whose cells are mostly one paint, is painted in sweeps and shows little as a picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "levels_fixture.h"

namespace {

using namespace levels;

using levelstest::art;

namespace fs = std::filesystem;

constexpr int kLargeBoard = 15;

std::vector<Picture> largeFillPictures() {
    std::vector<Picture> pictures;
    for (const auto& stage : fs::directory_iterator(TESSARIN_SOURCE_DIR "content/levels/fill")) {
        if (stage.path().filename().string().rfind("stage", 0) != 0) continue;
        for (const auto& entry : fs::directory_iterator(stage.path())) {
            if (entry.path().extension() != ".pic") continue;
            Picture picture = readPicture(entry.path(), art());
            if (picture.side >= kLargeBoard) pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

/// How many unbroken stretches of painted cells a line holds: the line starts at cell
/// `first` and walks `step` cells at a time (1 along a row, the side down a column).
int stretches(const Picture& picture, int first, int step) {
    int count = 0;
    bool painted = false;
    for (int k = 0; k < picture.side; ++k) {
        const bool cell = picture.cells[first + k * step] != 0;
        count += cell && !painted;
        painted = cell;
    }
    return count;
}

TEST(ShippedFillPictures, NoLargeBoardIsOneStretchOfPaintInEveryLine) {
    const std::vector<Picture> pictures = largeFillPictures();
    ASSERT_GE(pictures.size(), 80u);
    for (const Picture& picture : pictures) {
        const int side = picture.side;
        bool broken = false;
        for (int k = 0; k < side && !broken; ++k)
            broken = stretches(picture, k * side, 1) > 1 || stretches(picture, k, side) > 1;
        EXPECT_TRUE(broken) << picture.source
                            << ": every row and every column is one stretch of paint";
    }
}

TEST(ShippedFillPictures, NoLargeBoardIsMostlyOnePaint) {
    // The pictures that read well give no paint more than about a third of their board;
    // two fifths leaves room for a gingerbread man or a brick kiln.
    constexpr double kMostOfOnePaint = 0.4;
    for (const Picture& picture : largeFillPictures()) {
        std::map<int, int> cellsOf;
        for (int id : picture.cells) {
            if (id != 0) ++cellsOf[id];
        }
        const double board = picture.cells.size();
        for (const auto& [id, cells] : cellsOf) {
            EXPECT_LE(cells, kMostOfOnePaint * board)
                << picture.source << ": " << art().byId(Campaign::Fill, id)->name << " covers "
                << cells << " of " << board << " cells";
        }
    }
}

}  // namespace
