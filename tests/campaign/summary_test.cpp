// The level summary after a won level: what it records and returns, the Picross
// statistics view, the titles, and the time text.

#include <cstdint>
#include <vector>

#include "campaign/level_summary.h"
#include "dialog_fixture.h"
#include "frame/folders.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "puzzle/level.h"
#include "rig/rig.h"

namespace dialogtest {
namespace {

class LevelSummary : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        bob = profileManager->CreateNewProfile("BOB");
        bob->tryb = kTrybPicross;
        bob->QUEST_SetLevelAndStage(1, 3);
        level = LoadLevel(rig::TestData("puzzle/half_played_picross.lvl"), 1);
        level->time = 3725;
        level->score = 120;
        level->mistakes = 2;
        mainGame->level = level.get();
    }
    void TearDown() override { mainGame->level = nullptr; }

    /// The band where the level's title stands, in a frame of the summary alone: rows 40
    /// to 89, four bytes a pixel.
    static std::vector<std::uint8_t> titleBand() {
        plat::Cls();
        levelSummary->draw();
        plat::Flip();
        const auto pixels = plat::headless::FramePixels();
        constexpr std::size_t kRow = 1024 * 4;
        return {pixels.begin() + 40 * kRow, pixels.begin() + 90 * kRow};
    }
    /// Bright pixels in the title's band.
    static int titlePixels() {
        const auto band = titleBand();
        int bright = 0;
        for (std::size_t at = 0; at < band.size(); at += 4) {
            if (band[at] > 200 && band[at + 1] > 200 && band[at + 2] > 200) ++bright;
        }
        return bright;
    }

    TProfile* bob = nullptr;
    std::unique_ptr<TLevel> level;
};

TEST_F(LevelSummary, PlayRecordsTheLevelAndMovesOn) {
    script.click(kShown, kPlay).start();
    EXPECT_EQ(levelSummary->mainloop(), "NEXT-LEVEL");
    EXPECT_TRUE(bob->QUEST_LevelPlayed(1, 3));
    EXPECT_FALSE(bob->QUEST_LevelPlayed(1, 2));
    // The game screen's own last frame is black too.
    EXPECT_EQ(mainGame->fade, 1);
    EXPECT_EQ(mainGame->dFade, 1);
}

TEST_F(LevelSummary, TheWinIsOnDiskWhileTheSummaryShows) {
    bob->levelPicross = std::move(level);  // the won board is the level in progress
    mainGame->level = bob->levelPicross.get();
    // What a crash or a power cut on the summary leaves: the files as they are now.
    const std::string folder = myDocsFolder + "/Profiles/" + bob->GetId();
    std::unique_ptr<TProfile> onDisk;
    script.at(kShown, [&] { onDisk = loadProfile(folder + "/profile.dat"); })
        .click(kShown, kPlay)
        .start();
    levelSummary->mainloop();
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(onDisk->QUEST_LevelPlayed(1, 3));
    EXPECT_FALSE(onDisk->QUEST_LevelPlayed(1, 2));
    EXPECT_TRUE(plat::Exists(folder + "/levelPicross.lvl"));
}

TEST_F(LevelSummary, ReplayOnlyOnceConfirmed) {
    script.click(kShown, kReplay)
        .click(2 * kShown, kNo)
        .click(3 * kShown, kReplay)
        .click(4 * kShown, kYes)
        .start();
    EXPECT_EQ(levelSummary->mainloop(), "RESTART-LEVEL");
    EXPECT_GT(script.frames(), 4 * kShown);
}

TEST_F(LevelSummary, PicrossOffersTheStatisticsAndFillDoesNot) {
    const auto shown = [](const char* id) {
        return levelSummary->gui->GetObject(id)->visible == 1;
    };
    levelSummary->prepare();
    EXPECT_TRUE(shown("stats"));
    EXPECT_FALSE(shown("view"));
    EXPECT_EQ(levelSummary->levelTime, 3725);

    bob->tryb = kTrybFill;
    levelSummary->prepare();
    EXPECT_FALSE(shown("stats") || shown("view"));
}

TEST_F(LevelSummary, StatisticsSwitchTurnsBackFromWhereItStands) {
    script.click(kShown, kStats)
        .at(kShown + 10,
            [] {
                EXPECT_EQ(levelSummary->dStatA, 1);
                EXPECT_GT(levelSummary->statA, 0);
                EXPECT_LT(levelSummary->statA, 1);
            })
        .click(kShown + 10, kStats)  // now "view", in the same place
        .at(kShown + 14,
            [] {
                EXPECT_EQ(levelSummary->dStatA, 0);
                EXPECT_GT(levelSummary->statA, 0);  // no jump back to the board
            })
        .click(kShown + 30, kStats)
        .shoot(kShown + 80, shot("summary-stats"))
        .click(kShown + 80, kPlay)
        .start();
    EXPECT_EQ(levelSummary->mainloop(), "NEXT-LEVEL");
    EXPECT_EQ(levelSummary->statA, 1);
}

TEST_F(LevelSummary, TheResultsViewKeepsTheTitleAsThePictureViewShowsIt) {
    levelSummary->prepare();
    levelSummary->alpha = 1;
    levelSummary->namesKestrava[static_cast<size_t>(levelSummary->numerLevelu)] = "Sunrise";
    const auto picture = titleBand();
    ASSERT_GT(titlePixels(), 0);
    levelSummary->statA = 1;
    // Not printed a second time, a size larger, over itself.
    EXPECT_TRUE(titleBand() == picture);
}

TEST_F(LevelSummary, TutorialTitleAndNoTitleBeyondTheLastName) {
    bob->actStageId_Picross = 0;
    levelSummary->prepare();
    levelSummary->alpha = 1;
    EXPECT_GT(titlePixels(), 0);

    bob->actStageId_Picross = 1;
    levelSummary->namesKestrava[0] = "Sunrise";
    levelSummary->numerLevelu = 0;
    EXPECT_GT(titlePixels(), 0);
    levelSummary->numerLevelu = TLevelSummary::kTitles;
    EXPECT_EQ(titlePixels(), 0);
}

TEST(TimeString, MinutesAndSecondsOfTwoDigitsAtLeast) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {65, "01:05"}, {600, "10:00"}, {3725, "62:05"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(getTimeString(seconds), text);
}

}  // namespace
}  // namespace dialogtest
