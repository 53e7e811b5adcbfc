// The stage screen: which level buttons open and how they look, what PLAY starts, the
// story that comes first, the way back to the map, the stories' wrapping, and its two
// openings.

#include <gtest/gtest.h>

#include "campaign/level_manager.h"
#include "campaign/stage.h"
#include "campaign/stage_screen.h"
#include "frame/folders.h"
#include "game/main_game.h"
#include "gui/font_cache.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "rig/game.h"
#include "rig/input_script.h"
#include "rig/rig.h"

namespace {

struct Spot {
    float x, y;
};
constexpr Spot kMap{58, 448};
constexpr Spot kPlay{966, 448};
constexpr long kShown = 16;    // frames until an opening over the map has faded in
constexpr long kGiveUp = 900;  // a script that went wrong still ends the screen

Spot button(int position) {  // 1 to 10
    const TDim& at = stageScreen->levelDims[position - 1];
    return {at.x, at.y};
}

std::string shot(const std::string& name) {
    return "/tmp/tessarin-stage-" + name + ".png";
}

class StageScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig::BootGame(1024, 768);
        TStage stage;
        stage.id = 2;
        stage.title = "The Enchanted Wood";
        stage.preview = plat::LoadImage(bDir + "gfx/gui/stageScreen/stages/stage2.jpg");
        for (int j = 1; j <= 12; ++j) {
            TLevelData level;
            level.id = j;
            level.url = "data/levelSA/missing-" + std::to_string(j) + ".lvl";
            stage.levels.push_back(level);
        }
        levelManager->stagesKestrava = {stage};
        stageScreen->Setup();

        profile = profileManager->CreateNewProfile("ANN");
        profile->tryb = 1;
        profile->QUEST_SetLevelAndStage(2, 3);
        profile->QUEST_GetLevelData(2, 3)->played = true;
        profile->QUEST_GetLevelData(2, 4)->unlocked = true;
        profile->QUEST_GetStageData(2)->storyRead = true;
    }

    TStage* shown() { return &levelManager->stagesKestrava.front(); }

    /// Runs the screen on the shown stage with the script, which gives up at kGiveUp.
    std::string run(TStage* stage) {
        script.click(kGiveUp, kMap).start();
        return stageScreen->mainloop(stage);
    }

    TProfile* profile = nullptr;
    rig::InputScript script;
};

TEST_F(StageScreenTest, OnlyPlayedAndUnlockedLevelsOpen) {
    // Level 5 is locked, levels 11 and 12 are past the ten buttons; level 4 is unlocked.
    profile->QUEST_GetLevelData(2, 11)->unlocked = true;
    script.shoot(kShown + 4, shot("levels"))
        .click(kShown + 5, button(5))
        .click(kShown + 10, button(4));
    EXPECT_EQ(run(shown()), "MAIN-GAME");
    EXPECT_LT(script.frames(), kShown + 40);
    EXPECT_EQ(profile->actStageId_Picross, 2);
    EXPECT_EQ(profile->actLevelId_Picross, 4);
    ASSERT_NE(profile->levelPicross, nullptr);
    EXPECT_EQ(mainGame->level, profile->levelPicross.get());
    EXPECT_EQ(profile->GetActScreen(), "MAP-SCREEN");
}

TEST_F(StageScreenTest, ButtonsLookCurrentPassedOrLocked) {
    profile->QUEST_GetLevelData(2, 1)->played = true;
    script.point(kShown, button(1).x, button(1).y)
        .shoot(kShown + 3, shot("passed"))
        .click(kShown + 4, kMap);
    run(shown());
    // Level 3 is played and current; level 4 is unlocked, neither played nor current.
    struct Case {
        int position;
        bool hovered;
        plat::ImagePtr expected;
    };
    const TStageScreen& s = *stageScreen;
    const Case cases[] = {
        {1, false, s.imgPassed[0]}, {1, true, s.imgPassed[1]}, {2, false, s.imgLocked},
        {3, false, s.imgActual[0]}, {3, true, s.imgActual[1]}, {4, false, s.imgLocked},
        {4, true, s.imgLocked},     {5, false, s.imgLocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const TLevelData& level = shown()->levels[c.position - 1];
        stageScreen->overLevel = c.hovered ? &level : nullptr;
        EXPECT_EQ(stageScreen->GetActImage(level, c.position), c.expected);
    }
}

TEST_F(StageScreenTest, PlayStartsTheCurrentLevelHereOrTheStagesFirst) {
    struct Case {
        int stage, level;  // where the profile stands
        int expectedLevel;
    };
    for (const Case c : {Case{2, 3, 3}, Case{1, 5, 1}}) {
        SCOPED_TRACE(c.stage);
        profile->QUEST_SetLevelAndStage(c.stage, c.level);
        rig::InputScript s;
        s.click(kShown, kPlay).click(kGiveUp, kMap).start();
        EXPECT_EQ(stageScreen->mainloop(shown()), "MAIN-GAME");
        EXPECT_EQ(profile->actStageId_Picross, 2);
        EXPECT_EQ(profile->actLevelId_Picross, c.expectedLevel);
        EXPECT_EQ(mainGame->level, profile->levelPicross.get());
    }
}

TEST_F(StageScreenTest, TheStoryComesFirstAndTakesItsTimeToGo) {
    profile->QUEST_GetStageData(2)->storyRead = false;
    script.shoot(kShown + 2, shot("story"))
        .click(kShown + 4, kPlay)       // closes the story
        .click(kShown + 14, kPlay)      // still fading out: nothing
        .click(kShown + 22, button(4))  // makes level 4 current, starts nothing
        .at(kShown + 30,
            [this] {
                EXPECT_TRUE(profile->QUEST_StoryRead(2));
                EXPECT_GT(stageScreen->storyA, 0);
            })
        .click(kShown + 60, kPlay);
    EXPECT_EQ(run(shown()), "MAIN-GAME");
    EXPECT_GE(script.frames(), kShown + 60);
    EXPECT_EQ(profile->actLevelId_Picross, 4);
}

TEST_F(StageScreenTest, MapGoesBackAndLeavesTheStoryUnread) {
    profile->QUEST_GetStageData(2)->storyRead = false;
    script.click(kShown, kMap);
    EXPECT_EQ(run(shown()), "MAP-SCREEN");
    EXPECT_FALSE(profile->QUEST_StoryRead(2));
    EXPECT_EQ(stageScreen->alpha, 0);
}

TEST_F(StageScreenTest, ByItselfItShowsTheProfilesStageAndWithoutOneGivesWayToTheMap) {
    script.click(kShown, kMap);
    EXPECT_EQ(run(nullptr), "MAP-SCREEN");
    EXPECT_EQ(stageScreen->stage, shown());

    // The tutorial stage is no stage of the campaign.
    profile->QUEST_SetLevelAndStage(0, 2);
    const long before = plat::headless::FramesPresented();
    EXPECT_EQ(stageScreen->mainloop(nullptr), "MAP-SCREEN");
    EXPECT_EQ(plat::headless::FramesPresented(), before);
}

TEST_F(StageScreenTest, AfterAWonLevelItRisesOutOfBlackOnce) {
    stageScreen->noPrepare = true;
    script.at(1, [] {
        EXPECT_EQ(stageScreen->alpha, 1);
        EXPECT_GT(stageScreen->fade, 0.9f);
    });
    script.click(kShown + 10, kMap);
    run(shown());
    EXPECT_FALSE(stageScreen->noPrepare);

    rig::InputScript again;
    again.at(1, [] {
        EXPECT_LT(stageScreen->alpha, 0.2f);
        EXPECT_EQ(stageScreen->fade, 0);
    });
    again.click(kShown, kMap).start();
    stageScreen->mainloop(shown());
}

TEST(StageStories, WrapAtSpacesWithinTheStoryWidth) {
    rig::BootGame(1024, 768);
    const plat::FontPtr font = myLoadImageFont("font.ttf", 24);
    plat::SetImageFont(font);
    const int lineHeight = plat::TextHeight("A");

    TStoryPart shortStory;
    shortStory.standardTxt = "Over the  bridge";
    shortStory.CutTexts(font);
    EXPECT_EQ(shortStory.txt, std::vector<std::string>{"Over the bridge"});
    EXPECT_FLOAT_EQ(shortStory.startY, 660 - lineHeight / 2.0f);

    TStoryPart longWord;
    longWord.standardTxt = std::string(80, 'W');
    longWord.CutTexts(font);
    ASSERT_EQ(longWord.txt.size(), 2u);
    EXPECT_EQ(longWord.txt[0], "");  // the word alone overflows its own line
    EXPECT_FLOAT_EQ(longWord.startY, 660.0f - lineHeight);

    TStoryPart story;
    story.standardTxt =
        "Over the bridge, the path slips into the Enchanted Wood. Sparkles drift between the "
        "ancient trunks, and glowing mushrooms light the way where the shade is deepest.";
    story.CutTexts(font);
    ASSERT_GT(story.txt.size(), 1u);
    for (std::size_t k = 0; k + 1 < story.txt.size(); ++k) {
        const std::string next = story.txt[k + 1].substr(0, story.txt[k + 1].find(' '));
        EXPECT_LE(plat::TextWidth(story.txt[k]), 680);
        EXPECT_GT(plat::TextWidth(story.txt[k] + " " + next), 680) << story.txt[k];
        EXPECT_NE(story.txt[k].front(), ' ');
    }
}

TEST(StageStories, EveryStageOfTheGameHasAStoryThatFitsItsSheet) {
    rig::BootGame(1024, 768);
    stageScreen->Setup();
    ASSERT_EQ(storyTexts.size(), 10u);
    for (const TStoryPart& story : storyTexts) {
        SCOPED_TRACE(story.id);
        EXPECT_NE(story.standardTxt, "(BEYOND TEXT ARRAY LENGTH!)");
        // Inside the ruled border of the sheet's parchment, y 572 to 748.
        EXPECT_GE(story.startY, 574);
        EXPECT_LE(story.startY + story.hh, 746) << story.txt.size() << " lines";
    }
}

TEST(StageStories, TheStorySheetEndsClearOfTheScreensBottomEdge) {
    rig::BootGame(1024, 768);
    stageScreen->Setup();
    // Where the screen draws it.
    const std::vector<std::uint8_t> rgba = rig::PixelsOfImageAlone(stageScreen->papirus, 87, 496);
    ASSERT_EQ(rgba.size(), std::size_t{4 * 1024 * 768});
    int lowest = -1;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            const std::uint8_t* p = &rgba[4 * (y * 1024 + x)];
            if (p[0] > 8 || p[1] > 8 || p[2] > 8) lowest = y;
        }
    }
    ASSERT_GE(lowest, 496) << "no sheet drawn";
    // The rollers' caps too: they stood on the edge, where a full screen cuts them.
    EXPECT_LE(lowest, 760);
}

TEST(StageStories, NoStoryEndsOnAWordAloneOnItsLastLine) {
    rig::BootGame(1024, 768);
    stageScreen->Setup();
    for (const TStoryPart& story : storyTexts) {
        // Without its last word a story keeps its lines unless that word stood alone.
        TStoryPart shorter;
        shorter.standardTxt = story.standardTxt.substr(0, story.standardTxt.rfind(' '));
        shorter.CutTexts(stageScreen->storyFont);
        EXPECT_EQ(shorter.txt.size(), story.txt.size()) << story.id << ": " << story.txt.back();
    }
}

TEST(StageStories, NoStoryLineRunsIntoTheSheetsRosettes) {
    // The sheet has a rosette at each end of its middle line, centred 349 units either side
    // of the middle with a radius of 10; a line at their height keeps a gap to them.
    constexpr float kRosetteTop = 648, kRosetteBottom = 668;
    constexpr int kWidestBeside = 2 * (349 - 10 - 6);
    rig::BootGame(1024, 768);
    stageScreen->Setup();
    plat::SetImageFont(stageScreen->storyFont);
    for (const TStoryPart& story : storyTexts) {
        float top = story.startY;
        for (const std::string& line : story.txt) {
            const float bottom = top + plat::TextHeight(line);
            if (bottom > kRosetteTop && top < kRosetteBottom) {
                EXPECT_LE(plat::TextWidth(line), kWidestBeside) << story.id << ": " << line;
            }
            top = bottom;
        }
    }
}

}  // namespace
