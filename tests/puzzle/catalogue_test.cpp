// The tile and colour catalogues: what they read, what lookups find, and what an empty or
// missing catalogue gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/aspect.h"
#include "platform/gfx.h"
#include "puzzle_fixture.h"
#include "rig/rig.h"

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

double luminance(const std::uint8_t* rgb) {
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        const double c = rgb[i] / 255.0;
        sum += (i == 0   ? 0.2126
                : i == 1 ? 0.7152
                         : 0.0722) *
               (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

TEST_F(Catalogues, EveryPaintsFaintDigitReadsOnTheCoversWell) {
    // The clues of the paints not picked are drawn faint over the dark well of the cell's
    // cover; the dark paints' digits were 1.3 to 1.55 times as bright as the well, and
    // players switched paints just to read them.
    constexpr std::uint8_t kWell[3] = {37, 41, 41};
    constexpr double kFloor = 1.7;  // WCAG contrast ratio
    bDir = rig::Resources();
    setupColors();
    ASSERT_GT(colorsList.size(), 10u);
    if (!plat::DisplayOpen()) plat::OpenDisplay(1024, 768, false);
    plat::SetAspectResolution(1024, 768, 3);
    constexpr int kAt = 100, kBox = 30;
    for (const auto& colour : colorsList) {
        plat::SetClsColor(kWell[0], kWell[1], kWell[2]);
        plat::Cls();
        rig::ResetDrawing();
        colour->drawNumber(kAt, kAt, 8, 1, nullptr, nullptr, 1);  // another paint is picked
        const std::vector<std::uint8_t> rgba = rig::DrawnPixels();
        double body = 0;  // the digit's body, where its picture is solid
        for (int y = kAt - kBox; y < kAt + kBox; ++y) {
            for (int x = kAt - kBox; x < kAt + kBox; ++x)
                body = std::max(body, luminance(&rgba[(y * 1024 + x) * 4]));
        }
        EXPECT_GE((body + 0.05) / (luminance(kWell) + 0.05), kFloor) << "paint " << colour->id;
    }
    loadCatalogues();
}

}  // namespace
