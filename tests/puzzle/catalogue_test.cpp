// The tile and colour catalogues: what they read, what lookups find, and what an empty or
// missing catalogue gives.

#include <gtest/gtest.h>

#include <memory>

#include "puzzle_fixture.h"

namespace {

using puzzletest::picrossFile;
using puzzletest::PuzzleTest;

class Catalogues : public PuzzleTest {
protected:
    /// Loads both catalogues from an empty resource folder, then the test ones again.
    template <class Body>
    void withEmptyCatalogues(Body body) {
        bDir = rig::MakeTempDir() + "/";
        setupTiles();
        setupColors();
        body();
        loadCatalogues();
    }
};

TEST_F(Catalogues, TilesAreReadInTheirNumberingAndFoundByTheFirstId) {
    ASSERT_EQ(tilesData.size(), 3u);
    EXPECT_EQ(tilesData[0]->id, 12);
    EXPECT_EQ(tilesData[1]->id, 7);
    EXPECT_EQ(getTileDataById(12), tilesData[0].get());  // not the second 12
    EXPECT_EQ(getTileDataById(7), tilesData[1].get());
    EXPECT_EQ(getTileDataById(3), nullptr);
    EXPECT_EQ(getTileDataById(0), nullptr);
}

TEST_F(Catalogues, CellIdZeroIsEmptyEvenWhenTheCatalogueHasIt) {
    auto zero = std::make_unique<TTileData>();
    tilesData.push_back(std::move(zero));
    EXPECT_NE(getTileDataById(0), nullptr);
    auto level = picrossFile({"#."}).load();
    EXPECT_EQ(level->atiles[0][1]->td, nullptr);
    EXPECT_EQ(level->numberRows[0].list[0].value(), 1);
    tilesData.pop_back();
}

TEST_F(Catalogues, ColoursCarryTheirIdTintAndShownColour) {
    ASSERT_EQ(colorsList.size(), 5u);
    const TColor* red = getColorById(2);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red, colorsList[1].get());  // the first of the two with id 2
    EXPECT_EQ(red->rr, 200);
    EXPECT_EQ(red->gg, 40);
    EXPECT_EQ(red->showB, 3);
    EXPECT_EQ(red->getMyString(), "2");
    EXPECT_TRUE(isXMarker(getColorById(1)));
    EXPECT_EQ(getColorById(0), nullptr);
    EXPECT_EQ(createColorFromStringTab({"5", "2"}), getColorById(5));
    EXPECT_EQ(createColorFromStringTab({"five"}), nullptr);
}

TEST_F(Catalogues, BlackDigitsOnlyForTheirOwnPaint) {
    TTile cell;
    cell.number = getColorById(7);
    EXPECT_FALSE(TColor::ForceBlack(&cell));
    cell.putColor = getColorById(2);
    EXPECT_FALSE(TColor::ForceBlack(&cell));
    cell.putColor = getColorById(7);
    EXPECT_TRUE(TColor::ForceBlack(&cell));
    EXPECT_FALSE(TColor::ForceBlack(nullptr));
}

TEST_F(Catalogues, MissingCataloguesLeaveEveryCellEmpty) {
    withEmptyCatalogues([&] {
        EXPECT_TRUE(tilesData.empty());
        EXPECT_TRUE(colorsList.empty());
        auto level = picrossFile({"##"}).load();
        EXPECT_EQ(level->atiles[0][0]->td, nullptr);
        auto fill = puzzletest::fillFile({{"3 1 0|5|5|5|"}}).load();
        EXPECT_EQ(fill->tile[0][0]->number, nullptr);
        // The palette still begins with its (missing) X marker.
        EXPECT_EQ(fill->availableColors, std::vector<TColor*>{nullptr});
    });
    EXPECT_EQ(tilesData.size(), 3u);
}

}  // namespace
