// A visit of the story map: which flags it shows, the fade-in of a newly unlocked stage,
// hover and click on flags, the nested stage screen and the way back, PLAY and MENU.

#include <cstdio>

#include "campaign/stage_screen.h"
#include "frame/mouse.h"
#include "frame/timing.h"
#include "map_fixture.h"
#include "platform/aspect.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "rig/rig.h"

namespace maptest {
namespace {

using MapScreen = MapTest;

// Scripts add this to the frame of the click that opened the screen: a flag clicked at frame 21 is
// checked at 21 + 16 = 37.
constexpr long kStageShown = 16;  // frames until a stage screen has faded in over the map

// Counts the channels of the "unlock" sound that are playing at this moment, so a voice left over
// from an earlier visit would count too.
int unlockVoices() {
    const TSoundData* unlock = globalSnd->getSoundData("unlock");
    int n = 0;
    for (const auto& voice : unlock->chn) n += plat::ChannelPlaying(voice) ? 1 : 0;
    return n;
}

// Both unlocks are made while the profile is in mode 1, so mode 0 is expected to list stage 1
// alone, although its campaign also holds a stage 2. A mode of -1 has no campaign and lists
// nothing.
TEST_F(MapScreen, ShowsTheFlagsOfTheUnlockedStagesOfTheProfilesMode) {
    unlock(2);
    unlock(5);
    struct Case {
        int tryb;
        std::vector<int> shown;
    };
    for (const Case& c : {Case{1, {1, 2, 5}}, Case{0, {1}}, Case{-1, {}}}) {
        SCOPED_TRACE(c.tryb);
        profile->tryb = c.tryb;
        // Each visit gets a script of its own, because the frame numbers count from that script's
        // start.
        rig::InputScript s;
        s.shoot(kShown, shot("flags")).click(kShown, kMenu).start();
        EXPECT_EQ(mapScreen->mainloop(), "MAIN-MENU");
        EXPECT_EQ(shownIds(), c.shown);
    }
}

// Stage 2 is unlocked and already shown, so it must stand at 1 from the start, while stage 3,
// unlocked but not shown, climbs from 0.
TEST_F(MapScreen, ANewlyUnlockedStageFadesInWithTheUnlockSoundOnce) {
    unlock(2);
    seen(2);
    unlock(3);
    // A start value of -1 makes the checks below fail if a scripted step never ran.
    float early = -1, halfway = -1;
    int voicesAtStart = 0;
    script.at(2, [&] {
        early = stage(3).unlockPer;
        voicesAtStart = unlockVoices();
        EXPECT_EQ(stage(2).unlockPer, 1);
    });
    script.at(100, [&] { halfway = stage(3).unlockPer; }).shoot(100, shot("unlock"));
    // Past the 200 frames of the fade, so unlockPer has reached 1 before the map closes.
    script.click(205, kMenu);
    visit();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.02f);
    EXPECT_NEAR(halfway, 0.5f, 0.02f);  // 0.005 a frame: 200 frames for the whole fade
    EXPECT_EQ(stage(3).unlockPer, 1);
    EXPECT_EQ(voicesAtStart, 1);
    EXPECT_TRUE(profile->QUEST_StageUnlockShowed(3));

    // The next visit shows it at once, in silence.
    rig::InputScript again;
    // No voice may be heard at frame 2, which also means that the one from the first visit has
    // ended by now.
    again.at(2, [&] {
        EXPECT_EQ(stage(3).unlockPer, 1);
        EXPECT_EQ(unlockVoices(), 0);
    });
    again.click(kShown, kMenu).start();
    mapScreen->mainloop();
}

// Two marks decide whether a stage counts as new: the profile's own record that the unlock was
// shown, and the `unlocked` flag on the stage itself, which outlives a change of profile within a
// run. Of the stages with neither mark only the last fades in. With 2 and 4 both new, 4 starts at
// 0 and 2 stands at 1 at once.
TEST_F(MapScreen, OnlyTheLastNewStageInCampaignOrderFadesIn) {
    struct Case {
        const char* name;
        std::vector<int> fresh;         // unlocked, their unlock not yet shown
        std::vector<int> shownThisRun;  // listed by the map earlier in this run
        int fadingIn;                   // 0: none
    };
    const Case cases[] = {
        {"one new stage", {4}, {}, 4},
        {"two at once", {2, 4}, {}, 4},
        {"the later one shown to another profile", {2, 4}, {4}, 2},
        {"a profile's first visit", {}, {}, 1},
        {"nothing new", {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // _prepareStages leaves both marks set on the stages it lists, so each case needs a fresh
        // campaign and profile.
        SetUp();
        // Takes back the seen(1) of SetUp, leaving stage 1 as the new one.
        if (c.fadingIn == 1) profile->QUEST_GetStageData(1)->unlockShowed = false;
        for (int id : c.fresh) unlock(id);
        for (int id : c.shownThisRun) stage(id).unlocked = true;
        mapScreen->_prepareStages();
        for (const TStage* s : mapScreen->stages) {
            SCOPED_TRACE(s->id);
            // No update has run since the list was prepared, so the fading stage is still exactly
            // at 0.
            EXPECT_EQ(s->unlockPer, s->id == c.fadingIn ? 0 : 1);
            EXPECT_EQ(s->dUnlockPer, 1);
            EXPECT_TRUE(s->unlocked);
            EXPECT_TRUE(profile->QUEST_StageUnlockShowed(s->id));
        }
    }
}

// A flag's box reaches from 30 left to 34 right of its foot and from 66 above to 16 below, edges
// included. Stage 3 thus covers x 450 to 514 and stage 4 x 470 to 534, both over y 474 to 556. The
// point (514, 556) is stage 3's corner, yet it lies in stage 4's box as well, and the later stage
// wins.
TEST_F(MapScreen, TheLaterOfOverlappingFlagsIsHoveredAndTheBoxEdgesCount) {
    unlock(3);
    unlock(4);
    seen(3);
    seen(4);
    stage(4).x = 500;  // 20 units right of stage 3 at (480, 540): their boxes overlap
    stage(4).y = 540;
    mapScreen->_prepareStages();
    const auto hovered = [](float x, float y) {
        // The order matters: the pointer moves first, mouse->update() then picks up the new
        // position, and _updateStages tests the flags against it.
        plat::MoveAspectMouse(x, y);
        deltaUpdate();
        mouse->update();
        mapScreen->_updateStages();
        return mapScreen->overStage ? mapScreen->overStage->id : 0;
    };
    struct Case {
        float x, y;
        int stage;
    };
    const Case cases[] = {
        {480 - 30, 540 - 66, 3},
        {480 - 31, 540, 0},  // stage 3's top-left corner, its left edge
        {480 + 34, 540 + 16, 4},
        {490, 520, 4},  // in both boxes: the later stage
        {500 + 34, 540 + 16, 4},
        {500 + 35, 540, 0},                // stage 4's bottom-right corner, its edge
        {490, 540 + 17, 0},                // below both
        {kFeet[6].x, kFeet[6].y - 30, 0},  // stage 7 is locked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(hovered(c.x, c.y), c.stage);
    }
}

// The script runs in steps: flag at frame 21, stage screen checked at 37, its MAP button at 82,
// the map's fade read at 121, MENU at 122.
TEST_F(MapScreen, AFlagOpensItsStageScreenAndBackShowsTheMapAtOnce) {
    unlock(2);
    seen(2);
    const TStage* opened = nullptr;
    std::size_t particlesAtOpen = 0, particlesLater = 0;
    float fadeBack = -1;
    script.click(kShown, flagOf(2));
    script.at(kShown + kStageShown, [&] {
        opened = stageScreen->stage;
        particlesAtOpen = particlesList.size();
    });
    script.shoot(kShown + kStageShown, shot("stage-over-map"));
    script.at(kShown + 60, [&] { particlesLater = particlesList.size(); });
    script.click(kShown + 61, kStageMap);
    script.at(kShown + 100, [&] { fadeBack = mapScreen->fade; });
    script.click(kShown + 101, kMenu);
    EXPECT_EQ(visit(), "MAIN-MENU");
    // Compares addresses: the stage screen works on the campaign's own TStage, not on a copy.
    EXPECT_EQ(opened, &stage(2));
    EXPECT_LE(particlesLater, particlesAtOpen) << "no emitter runs under the stage screen";
    EXPECT_EQ(fadeBack, 0) << "back from the stage screen without a fade";
    // Far below kGiveUp, so the visit was ended by the MENU click above and not by the fallback
    // that visit() adds.
    EXPECT_LT(script.frames(), kShown + 130);
    EXPECT_FALSE(mapScreen->noPrepare) << "MENU clears what the stage screen set";
}

TEST_F(MapScreen, ALevelPickedOnTheStageScreenEndsTheMapWithMainGame) {
    profile->QUEST_GetStageData(1)->storyRead = true;
    script.click(kShown, flagOf(1)).click(kShown + kStageShown, 966, 448);  // its PLAY
    EXPECT_EQ(visit(), "MAIN-GAME");
    EXPECT_LT(script.frames(), kShown + kStageShown + 40);
    EXPECT_TRUE(particlesList.empty());
    EXPECT_EQ(profile->actStageId_Picross, 1);
    EXPECT_FALSE(mapScreen->noPrepare);
}

// The played marks stay on the profile from one case to the next, so the second case only adds to
// the first. With stage 1 finished PLAY opens 2, and with all three finished it opens nothing.
TEST_F(MapScreen, PlayOpensTheFirstUnfinishedShownStage) {
    unlock(2);
    seen(2);
    unlock(3);  // the newest, but PLAY takes the first unfinished one
    struct Case {
        std::vector<int> finished;
        int opened;  // 0: PLAY does nothing
    };
    for (const Case& c : {Case{{1}, 2}, Case{{1, 2, 3}, 0}}) {
        for (int id : c.finished) finish(id);
        int opened = 0;
        rig::InputScript s;
        s.click(kShown, kPlay);
        s.at(kShown + kStageShown, [&] {
            // The stage pointer alone proves nothing, since it can still name the stage of the
            // previous case; alpha above 0 shows that the screen is up now.
            if (stageScreen->alpha > 0) opened = stageScreen->stage->id;
        });
        // When no stage screen opened, the first click lands on a bare spot of the map, as no
        // shown flag's box reaches x 58, so one script serves both cases.
        s.click(kShown + kStageShown + 1, kStageMap).click(kShown + kStageShown + 40, kMenu);
        s.start();
        mapScreen->mainloop();
        EXPECT_EQ(opened, c.opened);
    }
}

TEST_F(MapScreen, ButtonsWaitForTheFadeInButFlagsDoNot) {
    bool stillOpen = false;
    const TStage* opened = nullptr;
    script.click(3, kMenu);      // fading in: nothing
    script.click(8, flagOf(1));  // still fading in: the stage screen opens
    script.at(8 + kStageShown, [&] {
        // dFade is the value that fade moves towards; had the early MENU click counted, it would
        // be 1 and the map would be closing.
        stillOpen = mapScreen->dFade == 0;
        opened = stageScreen->stage;
    });
    script.click(8 + kStageShown + 1, kStageMap);
    script.click(8 + kStageShown + 40, kMenu);
    EXPECT_EQ(visit(), "MAIN-MENU");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(opened, &stage(1));
}

TEST_F(MapScreen, MenuRecordsTheMapAsTheResumeScreenAndSaves) {
    const std::string file = myDocsFolder + "/Profiles/" + profile->GetId() + "/profile.dat";
    script.at(kShown, [&] {
        EXPECT_NE(rig::ReadFile(file).find("MAP-SCREEN"), std::string::npos)
            << "the visit's start saved";
        // Deleting the file and clearing the field wipes what the start of the visit recorded, so
        // whatever is found afterwards was written by MENU.
        std::remove(file.c_str());
        profile->screenPicross.clear();
    });
    script.click(kShown + 1, kMenu);
    EXPECT_EQ(visit(), "MAIN-MENU");
    EXPECT_EQ(profile->screenPicross, "MAP-SCREEN");
    EXPECT_NE(rig::ReadFile(file).find("MAP-SCREEN"), std::string::npos);
    EXPECT_EQ(mapScreen->fade, 1);
    EXPECT_TRUE(particlesList.empty());
}

TEST_F(MapScreen, AVisitFadesInFromBlackUnlessTheStageScreenHandedBack) {
    struct Case {
        bool handedBack;
        float fadeAtStart;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.handedBack);
        if (c.handedBack) {
            // Imitates the state in which the stage screen leaves the map: noPrepare set, and fade
            // already resting on its target of 0.
            mapScreen->noPrepare = true;
            mapScreen->fade = mapScreen->dFade = 0;
        }
        float first = -1;
        rig::InputScript s;
        s.at(1, [&] { first = mapScreen->fade; }).click(kShown, kMenu).start();
        mapScreen->mainloop();
        // The tolerance is one fade step, as the first step of 0.05 may already be taken when the
        // script reads the value.
        EXPECT_NEAR(first, c.fadeAtStart, 0.05f);
        EXPECT_FALSE(mapScreen->noPrepare);
        EXPECT_EQ(mapScreen->alpha, 1);
    }
}

}  // namespace
}  // namespace maptest
