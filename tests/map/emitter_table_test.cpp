// The map's emitter points: 419 of them in four tables, each point at its index and on the
// feature of the map picture that its effect belongs to.

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <utility>

#include "map_fixture.h"

namespace maptest {
namespace {

// The failure traces print these as numbers, from 0 for Lava to 3 for MagicFog.
enum class Table { Lava, Fog, Water, MagicFog };

// Gives a view, not a copy: it shows the screen's current points and must not outlive them.
std::span<const TDim> table(Table t) {
    switch (t) {
        case Table::Lava:
            return mapScreen->lavaDim;
        case Table::Fog:
            return mapScreen->fogDim;
        case Table::Water:
            return mapScreen->waterDim;
        case Table::MagicFog:
            return mapScreen->magicFogDim;
    }
    // The four cases above all return, so this is reached only by a value outside the enum.
    return {};
}

using Point = std::pair<int, int>;
// The cast drops any fraction, which loses nothing as long as the points are whole units; the
// first test checks that. A pair also has the ordering that the maps and sets below need.
Point at(const TDim& d) {
    return {static_cast<int>(d.x), static_cast<int>(d.y)};
}

class MapEmitterTable : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // This is the first set-up, which the last test relies on when it calls setup() a second
        // time.
        mapScreen->setup();
    }
};

// The four sizes add up to the total: 184 + 44 + 170 + 21 = 419. The later tests index the tables
// by fixed numbers without a bounds check, so they depend on these sizes.
TEST_F(MapEmitterTable, HoldsFourHundredNineteenPointsOfZeroSize) {
    EXPECT_EQ(table(Table::Lava).size(), 184u);
    EXPECT_EQ(table(Table::Fog).size(), 44u);
    EXPECT_EQ(table(Table::Water).size(), 170u);
    EXPECT_EQ(table(Table::MagicFog).size(), 21u);
    for (Table t : {Table::Lava, Table::Fog, Table::Water, Table::MagicFog}) {
        for (const TDim& d : table(t)) {
            EXPECT_EQ(d.w, 0);
            EXPECT_EQ(d.h, 0);
            // A coordinate such as 795.5 would be cut to 795 and fail here.
            EXPECT_EQ(d.x, static_cast<int>(d.x)) << "whole units";
        }
    }
}

TEST_F(MapEmitterTable, EachGroupStartsAndEndsWhereThePictureHasIt) {
    struct Case {
        Table table;
        int index;
        Point point;
    };
    // Points on both sides of a group's border pin the order: lava 91 at (815, 459) ends the big
    // volcano's upper flows and 92 at (289, 448) starts the small volcano. A point added or
    // dropped earlier in a table shifts the later ones and shows up here.
    const Case cases[] = {
        // Lava: the big volcano's flows, the small volcano's, the big one's lower flows.
        {Table::Lava, 0, {795, 465}},
        {Table::Lava, 91, {815, 459}},
        {Table::Lava, 92, {289, 448}},
        {Table::Lava, 144, {300, 444}},
        {Table::Lava, 145, {796, 515}},
        {Table::Lava, 183, {780, 546}},
        // Fog: the marsh, the ring round the tower.
        {Table::Fog, 0, {415, 550}},
        {Table::Fog, 31, {556, 564}},
        {Table::Fog, 32, {880, 500}},
        {Table::Fog, 43, {890, 435}},
        // Water: the west river, the lakes, the forked stream.
        {Table::Water, 0, {128, 495}},
        {Table::Water, 8, {157, 493}},
        {Table::Water, 32, {294, 412}},
        {Table::Water, 50, {141, 499}},
        {Table::Water, 51, {116, 500}},
        {Table::Water, 77, {115, 614}},
        {Table::Water, 78, {785, 152}},
        {Table::Water, 88, {796, 171}},
        {Table::Water, 89, {838, 231}},
        {Table::Water, 121, {879, 244}},
        {Table::Water, 126, {859, 223}},
        {Table::Water, 127, {806, 169}},
        {Table::Water, 144, {826, 145}},
        {Table::Water, 145, {215, 354}},
        {Table::Water, 169, {252, 305}},
        // Magic fog: three mists.
        {Table::MagicFog, 0, {400, 426}},
        {Table::MagicFog, 5, {456, 448}},
        {Table::MagicFog, 6, {650, 130}},
        {Table::MagicFog, 14, {666, 145}},
        {Table::MagicFog, 15, {358, 622}},
        {Table::MagicFog, 20, {344, 598}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.table) << " #" << c.index);
        EXPECT_EQ(at(table(c.table)[c.index]), c.point);
    }
}

TEST_F(MapEmitterTable, EveryPointLiesOnItsFeature) {
    // Index ranges and the boxes of the features they follow on the map picture.
    struct Group {
        Table table;
        int first, last;
        int left, right, top, bottom;
    };
    // Within each table the ranges join without gap or overlap, so every point is tested once:
    // water runs 0 to 77, 78 to 88, 89 to 126, 127 to 144 and 145 to 169, which makes 170. A
    // change in a table's length has to be carried into these ranges.
    const Group groups[] = {
        {Table::Lava, 0, 91, 762, 819, 459, 520},      // big volcano, upper flows
        {Table::Lava, 92, 144, 277, 302, 441, 473},    // small volcano
        {Table::Lava, 145, 183, 776, 796, 515, 550},   // big volcano, lower flows
        {Table::Fog, 0, 31, 390, 596, 486, 586},       // marsh
        {Table::Fog, 32, 43, 860, 938, 425, 505},      // mist ring round the tower
        {Table::Water, 0, 77, 108, 294, 412, 614},     // west river
        {Table::Water, 78, 88, 755, 796, 135, 172},    // north-east lake
        {Table::Water, 89, 126, 761, 888, 223, 274},   // east lake
        {Table::Water, 127, 144, 763, 826, 110, 178},  // north-east lake
        {Table::Water, 145, 169, 213, 271, 287, 354},  // forked stream
        {Table::MagicFog, 0, 5, 400, 461, 406, 448},   {Table::MagicFog, 6, 14, 650, 718, 113, 145},
        {Table::MagicFog, 15, 20, 344, 382, 598, 623},
    };
    for (const Group& g : groups) {
        for (int k = g.first; k <= g.last; ++k) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(g.table) << " #" << k);
            const auto [x, y] = at(table(g.table)[k]);
            // The edges belong to the box, and some points lie right on them: water 144 at (826,
            // 145) has the x of its box's right edge.
            EXPECT_TRUE(x >= g.left && x <= g.right && y >= g.top && y <= g.bottom)
                << "(" << x << ", " << y << ")";
        }
    }
}

TEST_F(MapEmitterTable, ElevenLavaPointsStandTwiceAndNoOtherPointRepeats) {
    std::map<Point, std::vector<int>> lava;
    // Indices are added in rising order, so each list is sorted and can be compared directly with
    // the expected one.
    for (int k = 0; k < 184; ++k) lava[at(mapScreen->lavaDim[k])].push_back(k);
    std::map<Point, std::vector<int>> twice;
    for (const auto& [point, indices] : lava) {
        if (indices.size() > 1) twice[point] = indices;
    }
    // The whole map is compared, so a new double, a lost one or a third point on the same spot
    // fails. Most pairs are neighbours in the table, but 21 with 37 and 158 with 182 are not.
    // Eleven doubles leave 184 - 11 = 173 different lava points.
    const std::map<Point, std::vector<int>> expected = {
        {{798, 488}, {21, 37}},   {{798, 504}, {28, 29}},   {{793, 494}, {58, 59}},
        {{808, 500}, {74, 75}},   {{289, 450}, {93, 94}},   {{288, 452}, {95, 96}},
        {{302, 463}, {112, 113}}, {{281, 451}, {127, 128}}, {{794, 521}, {148, 149}},
        {{787, 537}, {155, 156}}, {{784, 542}, {158, 182}},
    };
    EXPECT_EQ(twice, expected);

    // One set serves all three tables, so a point repeated within a table and one shared by two
    // tables both fail the insert.
    std::set<Point> elsewhere;
    for (Table t : {Table::Fog, Table::Water, Table::MagicFog}) {
        for (const TDim& d : table(t)) {
            EXPECT_TRUE(elsewhere.insert(at(d)).second) << "repeated or shared point";
            EXPECT_FALSE(lava.contains(at(d))) << "a lava point in another table";
        }
    }
}

TEST_F(MapEmitterTable, ASecondSetUpKeepsTheTablesAndTheGlows) {
    // A mark that no real point has, as every x in the table is far above 0. If the second setup()
    // filled the table again, this would be back at 795.
    mapScreen->lavaDim[0].x = -1;
    const float glow = mapScreen->lightPer[2];
    const auto flag = mapScreen->flaga[0];
    mapScreen->setup();
    EXPECT_EQ(mapScreen->lavaDim[0].x, -1);
    // Exact equality is right for this float, because the value must be left alone, not computed
    // again.
    EXPECT_EQ(mapScreen->lightPer[2], glow);
    EXPECT_EQ(mapScreen->flaga[0], flag);
}

}  // namespace
}  // namespace maptest
