// Both campaigns as their stage lists give them, the look-ups, and the flag of a stage on
// the story map.

#include <gtest/gtest.h>

#include "campaign/level_manager.h"
#include "effects/particles.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/timing.h"
#include "platform/headless.h"
#include "platform/text.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"
#include "puzzle/tile_catalogue.h"
#include "rig/rig.h"

namespace {

/// A Picross board of one picture cell and its level file text, charged hints first.
std::string picrossLevel(int charged) {
    // The first number of `hints` is the charge and the second stays 3, so a caller can tell two
    // loaded levels apart by `hintsCount`.
    return "level {\n\tdata {\n\t\tscale = 1\n\t\tsize = 0\n\t\tdims = 1, 1\n\t\ttryb = 1\n"
           "\t\thints = " +
           std::to_string(charged) +
           ", 3\n\t}\n"
           "\ttiles {\n\t\trow0 = \"12|0|0\"\n\t}\n}\n";
}

// Its charge is written as 0 against a second number of 3, which lets a test see whether the
// loader keeps the file's charge or fills it up.
std::string fillLevel() {
    return "level {\n\tdata {\n\t\tscale = 1\n\t\tsize = 1\n\t\tdims = 1, 1\n\t\ttryb = 0\n"
           "\t\thints = 0, 3\n\t}\n"
           "\ttiles {\n\t\trow0 = \"0 0 0||5||\"\n\t}\n}\n";
}

// The fixture points `bDir` at a fresh temporary folder and fills it with the shared data. A test
// then writes its stage lists and calls `manager->setup()` itself, in that order, because setup
// reads the lists.
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig::EnsurePlatform();
        bDir = rig::MakeTempDir() + "/";
        rig::WriteFile(bDir + "txt/en/story.txt",
                       "The Shore\nstory 1\nThe Marsh\nstory 2\nThe Peaks\nstory 3\n");
        // The tile and colour tables have to be in the folder before `setupTiles()` and
        // `setupColors()` run below.
        rig::WriteFile(bDir + "data/atiles.dat",
                       rig::ReadFile(rig::TestData("profile/data/atiles.dat")));
        rig::WriteFile(bDir + "data/colors.dat",
                       rig::ReadFile(rig::TestData("profile/data/colors.dat")));
        setupTiles();
        setupColors();
        manager = std::make_unique<TLevelManager>();
    }

    // Wraps the given entries in the outer `stages` block; the caller supplies the count `i` and
    // the `stageN` blocks.
    void writeList(const std::string& name, const std::string& stages) {
        rig::WriteFile(bDir + "data/" + name, "stages {\n" + stages + "}\n");
    }

    std::unique_ptr<TLevelManager> manager;
};

TEST_F(LevelManagerTest, LevelsAreNumberedThroughEachCampaign) {
    // The second stage has id 3, so its place in the list differs from its id, and it announces
    // four levels but names a file for one.
    writeList("stagesNormal.dat",
              "\ti = 2\n"
              "\tstage1 {\n\t\tid = 1\n\t\tposition = 100.9, 250.7\n\t\ttitleAddY = 12\n"
              "\t\tlevels = 3\n\t\tlevel1 = \"a\"\n\t\tlevel2 = \"b\"\n\t\tlevel3 = \"c\"\n\t}\n"
              "\tstage2 {\n\t\tid = 3\n\t\tlevels = 4\n\t\tlevel1 = \"d\"\n\t}\n");
    writeList("stagesA.dat",
              "\ti = 1\n\tstage1 {\n\t\tid = 3\n\t\tlevels = 2\n\t\tlevel1 = \"e\"\n\t}\n");
    manager->setup();

    ASSERT_EQ(manager->stagesNormal.size(), 2u);
    const TStage& first = manager->stagesNormal[0];
    // Fractions are cut off, not rounded: 100.9 gives 100 and 250.7 gives 250.
    EXPECT_EQ(first.x, 100);
    EXPECT_EQ(first.y, 250);
    EXPECT_EQ(first.titleAddY, 12);
    EXPECT_EQ(first.title, "The Shore");
    EXPECT_EQ(first.preview, nullptr);  // none given
    const TStage& second = manager->stagesNormal[1];
    EXPECT_EQ(second.title, "The Peaks");  // stage 3: line 5, in both campaigns
    EXPECT_EQ(manager->stagesKestrava[0].title, "The Peaks");

    // `numer` runs on across the stages of a campaign, while `id` starts again at 1 in each stage:
    // 3 + 4 levels give numbers 1 to 7.
    std::vector<int> numbers, ids;
    for (const TStage& stage : manager->stagesNormal) {
        for (const TLevelData& level : stage.levels) {
            numbers.push_back(level.numer);
            ids.push_back(level.id);
        }
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 1, 2, 3, 4}));
    EXPECT_EQ(second.levels[0].url, "d");
    EXPECT_EQ(second.levels[1].url, "");  // listed without a file
    // The other campaign counts from 1 again, so its second level is 2 and does not follow on from
    // the 7 above.
    EXPECT_EQ(manager->stagesKestrava[0].levels[1].numer, 2);
}

// Covers both cases at once: `stagesNormal.dat` is never written, and `stagesA.dat` exists but is
// empty.
TEST_F(LevelManagerTest, MissingOrEmptyListsGiveEmptyCampaigns) {
    rig::WriteFile(bDir + "data/stagesA.dat", "");
    manager->setup();
    EXPECT_TRUE(manager->stagesNormal.empty());
    EXPECT_TRUE(manager->stagesKestrava.empty());
    EXPECT_EQ(manager->getStageById(1, 0), nullptr);
    EXPECT_EQ(manager->LoadLevelByStageAndLevelId(1, 1, 1), nullptr);
}

TEST_F(LevelManagerTest, LookUpsAnswerFromTheFirstStageOfAnIdAndLoadFromAny) {
    rig::WriteFile(bDir + "data/p1.lvl", picrossLevel(1));
    rig::WriteFile(bDir + "data/p2.lvl", picrossLevel(2));
    rig::WriteFile(bDir + "data/f2.lvl", fillLevel());
    // Two stages share id 1 and only the second has a level 2; the placeholder gives that level a
    // different file in each campaign, so the loaded level shows which list was searched.
    const std::string twice =
        "\ti = 2\n"
        "\tstage1 {\n\t\tid = 1\n\t\tlevels = 1\n\t\tlevel1 = \"data/p1.lvl\"\n\t}\n"
        "\tstage2 {\n\t\tid = 1\n\t\tlevels = 2\n\t\tlevel1 = \"data/p1.lvl\"\n"
        "\t\tlevel2 = \"data/PLACEHOLDER\"\n\t}\n";
    writeList("stagesA.dat", plat::ReplaceAll(twice, "PLACEHOLDER", "p2.lvl"));
    writeList("stagesNormal.dat", plat::ReplaceAll(twice, "PLACEHOLDER", "f2.lvl"));
    manager->setup();

    EXPECT_EQ(manager->getStageById(1, 1), &manager->stagesKestrava[0]);
    // The count comes from the first stage with the id, hence 1 although the second one lists two
    // levels; an id that is not in the list counts 0.
    EXPECT_EQ(manager->CountLevelsForStage(1, 1), 1);
    EXPECT_EQ(manager->CountLevelsForStage(2, 1), 0);
    EXPECT_EQ(manager->getStageById(1, 2), nullptr);

    // The second stage of the id holds level 2.
    const auto picross = manager->LoadLevelByStageAndLevelId(2, 1, 1);
    ASSERT_NE(picross, nullptr);
    EXPECT_EQ(picross->tryb, kTrybPicross);
    EXPECT_EQ(picross->hintsCount, 2);  // as its file gives
    const auto fill = manager->LoadLevelByStageAndLevelId(2, 1, 0);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->tryb, kTrybFill);
    EXPECT_EQ(fill->hintsCount, 3);  // Fill levels start fully charged
    // The arguments are level, stage id and campaign: here the campaign 2 does not exist, and in
    // the next call no stage of id 1 has a level 3.
    EXPECT_EQ(manager->LoadLevelByStageAndLevelId(2, 1, 2), nullptr);
    EXPECT_EQ(manager->LoadLevelByStageAndLevelId(3, 1, 1), nullptr);
}

// The mouse and the particle list are globals that `TStage::update()` works with, so they are set
// up afresh and cleared again around each test. A `delta` of 1 makes one update count as one
// frame.
class StageFlagTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig::EnsurePlatform();
        mouse = std::make_unique<TMouse>();
        delta = 1;
        clearParticles(nullptr);
        stage.x = 500;
        stage.y = 300;
    }
    void TearDown() override {
        clearParticles(nullptr);
        mouse.reset();
    }

    TStage stage;
};

TEST_F(StageFlagTest, UnlockFadesInOverTwoHundredFramesWithBurstsOfSevenSpokes) {
    stage.dUnlockPer = 1;
    plat::headless::Advance(11);
    stage.update();
    EXPECT_TRUE(stage.soundWas);
    // Starts at 1 because the update above was already the first frame; the limit of 1000 ends the
    // loop if the flag never gets fully shown.
    int frames = 1;
    while (stage.unlockPer < 1 && frames < 1000) {
        plat::headless::Advance(11);  // each frame more than a burst's gap later
        stage.update();
        ++frames;
    }
    EXPECT_NEAR(frames, 200, 1);  // 0.005 a frame, summed in floats
    // One burst per frame while the flag was strictly between hidden and shown.
    EXPECT_EQ(particlesList.size(), 7u * (frames - 1));

    // With the list emptied and the clock moved past the gap, a new burst would show up here, so
    // its absence is due to the flag being fully shown.
    clearParticles(nullptr);
    plat::headless::Advance(11);
    stage.update();  // shown: no more sparkles
    EXPECT_TRUE(particlesList.empty());
}

TEST_F(StageFlagTest, BurstsKeepTheirGap) {
    stage.dUnlockPer = 1;
    plat::headless::Advance(11);
    stage.update();
    // The clock has not moved, so this update adds nothing and the count stays at 7 instead of 14.
    stage.update();  // the same millisecond
    EXPECT_EQ(particlesList.size(), 7u);
}

TEST_F(StageFlagTest, HitBoxSpansTheFlagAboveItsFoot) {
    // With the stage at (500, 300) the box reaches from 470 to 534 across and from 234 to 316
    // down, edges included; the misses lie one unit beyond each side.
    const struct {
        float x, y;
        bool over;
    } cases[] = {
        {470, 234, true},  {534, 316, true},  {500, 300, true},  {469, 300, false},
        {535, 300, false}, {500, 233, false}, {500, 317, false},
    };
    for (const auto& c : cases) {
        mouse->x = c.x;
        mouse->y = c.y;
        EXPECT_EQ(stage.update(), c.over) << c.x << ", " << c.y;
    }
}

}  // namespace
