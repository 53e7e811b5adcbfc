// The campaign rules: new runs, the tutorial into the campaign, stage passing and
// unlocking, the campaign's end, restarting and continuing.

#include "profile_fixture.h"

namespace profiletest {
namespace {

using QuestTest = ProfileTest;

// Asking must not leave a record behind: both stage lists are still empty after all the queries,
// so the open first level and first stage come from a rule and not from stored data.
TEST_F(QuestTest, NewProfileHasOnlyTheFirstLevelOpen) {
    TProfile& bob = newProfile();
    for (int tryb : {kTrybPicross, kTrybFill}) {
        bob.tryb = tryb;
        EXPECT_FALSE(bob.QUEST_CanContinue());
        EXPECT_TRUE(bob.QUEST_LevelUnlocked(1, 1));
        EXPECT_FALSE(bob.QUEST_LevelUnlocked(1, 2));
        EXPECT_TRUE(bob.QUEST_StageUnlocked(1));
        EXPECT_FALSE(bob.QUEST_StageUnlocked(2));
        EXPECT_FALSE(bob.QUEST_LevelPlayed(1, 1));
        EXPECT_EQ(bob.GetActScreen(), "MAP-SCREEN");
    }
    EXPECT_TRUE(bob.stagesPicross.empty());
    EXPECT_TRUE(bob.stagesFill.empty());
}

// Labels count up from firstLabel, so tutorial level n carries firstLabel + n - 1: 11 to 13 for
// Picross, 21 to 27 for Fill.
struct TutorialCase {
    int tryb;
    int levels;
    int firstLabel;
};

TEST_F(QuestTest, TutorialLeadsLevelByLevelOntoTheMap) {
    for (const TutorialCase& c :
         {TutorialCase{kTrybPicross, 3, 11}, TutorialCase{kTrybFill, 7, 21}}) {
        SCOPED_TRACE(c.tryb);
        TProfile& bob = newProfile();
        bob.tool = 1;
        EXPECT_EQ(c.tryb == kTrybPicross ? bob.QUEST_StartNewPicross() : bob.QUEST_StartNewFill(),
                  "INTRO");
        // A reference to the owning pointer itself, not to the level it holds: a win puts another
        // level there, and level.get() then reads the new one.
        const auto& level = c.tryb == kTrybPicross ? bob.levelPicross : bob.levelFill;
        EXPECT_EQ(bob.tryb, c.tryb);
        EXPECT_EQ(bob.tool, 0);
        EXPECT_EQ(label(mainGame->level), c.firstLabel);

        bob.tool = 1;  // the tick tool carries over into the next tutorial level
        // Winning level n - 1 loads level n, so the loop starts at 2. The win after the loop is
        // the one that leaves the tutorial.
        for (int n = 2; n <= c.levels; ++n) {
            ASSERT_EQ(win(bob), "MAIN-GAME");
            EXPECT_EQ(label(level.get()), c.firstLabel + n - 1);
            EXPECT_EQ(mainGame->level, level.get());
        }
        EXPECT_EQ(bob.tool, 1);

        EXPECT_EQ(win(bob), "MAP-SCREEN");
        const int stage = c.tryb == kTrybPicross ? bob.actStageId_Picross : bob.actStageId_Fill;
        const int at = c.tryb == kTrybPicross ? bob.actLevelId_Picross : bob.actLevelId_Fill;
        EXPECT_EQ(stage, 1);
        EXPECT_EQ(at, 1);
        // The last tutorial level stays in progress; the campaign's first stage has no record.
        EXPECT_EQ(label(level.get()), c.firstLabel + c.levels - 1);
        EXPECT_FALSE(bob.QUEST_StageUnlockShowed(1));
        // The tutorial is kept as stage 0, and its levels are recorded there as played.
        EXPECT_TRUE(bob.QUEST_LevelPlayed(0, c.levels));
    }
}

// A new run rebuilds the list instead of adding to it: P2-ROWS, already waiting, ends up third and
// appears once. Picross tips are queued for a Fill run as well.
TEST_F(QuestTest, NewRunQueuesEveryTipAndForgetsTheRunningOne) {
    TProfile& bob = newProfile();
    bob.lekcjeTutoriala = {"P2-ROWS"};
    bob.QUEST_StartNewFill();
    EXPECT_EQ(actTipCleared, 1);
    EXPECT_EQ(bob.lekcjeTutoriala,
              (std::vector<std::string>{"P1-UNCOVER", "P1-BREAK", "P2-ROWS", "F1-PAINT"}));
}

// The Picross campaign used here has three levels in stage 1 and two in stage 2. A win inside a
// stage returns to the stage screen, the win of the stage's last level goes to the map with the
// next stage open, and the last level of the last stage leads to the outro.
TEST_F(QuestTest, WinningThroughAStageUnlocksTheNextAndTheLastEndsTheCampaign) {
    TProfile& bob = newProfile();
    playLevel(bob, 1, 1);
    EXPECT_EQ(label(bob.levelPicross.get()), 111);

    EXPECT_EQ(win(bob), "STAGE-SCREEN");
    EXPECT_TRUE(stageScreen->noPrepare);  // the stage screen fades in from black
    EXPECT_EQ(bob.actLevelId_Picross, 2);
    EXPECT_TRUE(bob.QUEST_LevelUnlocked(1, 2));
    EXPECT_FALSE(bob.QUEST_LevelUnlocked(1, 3));
    playLevel(bob, 1, 2);
    EXPECT_EQ(win(bob), "STAGE-SCREEN");
    playLevel(bob, 1, 3);
    EXPECT_FALSE(bob.QUEST_StageFinished(1));

    EXPECT_EQ(win(bob), "MAP-SCREEN");
    EXPECT_EQ(bob.actStageId_Picross, 2);
    EXPECT_EQ(bob.actLevelId_Picross, 1);
    EXPECT_TRUE(bob.QUEST_StageFinished(1));
    EXPECT_TRUE(bob.QUEST_GetStageData(1)->played);
    EXPECT_TRUE(bob.QUEST_StageUnlocked(2));
    EXPECT_TRUE(bob.QUEST_GetStageData(2)->unlocked);
    EXPECT_TRUE(bob.QUEST_LevelUnlocked(2, 1));
    EXPECT_EQ(label(bob.levelPicross.get()), 113);  // until the stage screen loads another

    playLevel(bob, 2, 1);
    EXPECT_EQ(win(bob), "STAGE-SCREEN");
    playLevel(bob, 2, 2);
    mainGame->setLevel(bob.levelPicross.get());
    EXPECT_EQ(win(bob), "OUTRO");
    EXPECT_TRUE(bob.trybPicrossEnd);
    EXPECT_EQ(bob.actStageId_Picross, 1);
    EXPECT_EQ(bob.actLevelId_Picross, 1);
    // The end of the campaign drops the level and also clears the game's raw pointer to it, which
    // would otherwise dangle.
    EXPECT_EQ(bob.levelPicross, nullptr);
    EXPECT_EQ(mainGame->level, nullptr);
    EXPECT_TRUE(bob.QUEST_CanContinue());
    EXPECT_EQ(bob.GetActScreen(), "MAP-SCREEN");
    EXPECT_TRUE(bob.stagesFill.empty());
}

TEST_F(QuestTest, NextLevelFollowsTheLevelJustWonNotTheFurthest) {
    TProfile& bob = newProfile();
    // QUEST_GetLevelData makes a missing record on request, so the flag can be set on a new
    // profile. Level 3 is open already, yet the win of level 1 leads to level 2.
    for (int level = 1; level <= 3; ++level) bob.QUEST_GetLevelData(1, level)->unlocked = true;
    playLevel(bob, 1, 1);
    EXPECT_EQ(win(bob), "STAGE-SCREEN");
    EXPECT_EQ(bob.actLevelId_Picross, 2);
    EXPECT_FALSE(bob.QUEST_LevelPlayed(1, 2));
    EXPECT_FALSE(bob.QUEST_LevelPlayed(1, 3));

    // Winning the last level of a stage again finishes the stage again: on the last
    // stage, the campaign.
    for (int round = 0; round < 2; ++round) {
        // This test never plays level 1 of stage 2, so the outro depends on which level was won,
        // not on every level of the stage being played.
        playLevel(bob, 2, 2);
        EXPECT_EQ(win(bob), "OUTRO");
    }
}

TEST_F(QuestTest, RestartLoadsAFreshCopyAndResetsTheTool) {
    TProfile& bob = newProfile();
    playLevel(bob, 1, 2);
    bob.levelPicross->score = 50;
    bob.tool = 1;
    EXPECT_EQ(bob.QUEST_RestartLevel(), "MAIN-GAME");
    EXPECT_EQ(bob.levelPicross->score, 0);
    EXPECT_EQ(label(bob.levelPicross.get()), 112);
    // The profile owns the level and mainGame holds just a raw pointer, so a restart has to hand
    // over the new object, or the game would keep the address of the replaced one.
    EXPECT_EQ(mainGame->level, bob.levelPicross.get());
    EXPECT_EQ(bob.tool, 0);
}

TEST_F(QuestTest, ContinuingRestartsATutorialLevelButKeepsACampaignLevel) {
    TProfile& bob = newProfile();
    bob.QUEST_StartNewPicross();
    win(bob);  // on tutorial level 2
    // TipDone takes the tip off the list. Continuing loads level 2 again and queues its tip anew,
    // as HaveTip finds below.
    bob.TipDone("P2-ROWS");
    bob.levelPicross->score = 40;
    bob.tool = 1;
    EXPECT_EQ(bob.QUEST_Continue(), "MAIN-GAME");
    EXPECT_EQ(bob.levelPicross->score, 0);
    EXPECT_EQ(label(bob.levelPicross.get()), 12);
    EXPECT_TRUE(bob.HaveTip("p2-rows"));
    EXPECT_EQ(mainGame->level, bob.levelPicross.get());

    playLevel(bob, 1, 3);
    bob.SetActScreen("MAIN-GAME");
    bob.levelPicross->score = 40;
    bob.tool = 1;
    // The address is kept to show that continuing a campaign level reuses the same object, with
    // its score and the chosen tool, where a tutorial level is loaded afresh.
    const TLevel* saved = bob.levelPicross.get();
    mainGame->setLevel(nullptr);
    EXPECT_EQ(bob.QUEST_Continue(), "MAIN-GAME");
    EXPECT_EQ(bob.levelPicross.get(), saved);
    EXPECT_EQ(bob.levelPicross->score, 40);
    EXPECT_EQ(bob.tool, 1);
    EXPECT_EQ(mainGame->level, saved);
}

// Missing tips go behind those already waiting: P1-BREAK keeps its place and is not doubled, while
// P2-ROWS, which belongs to level 2, stays out.
TEST_F(QuestTest, PreparingATutorialLevelQueuesOnlyItsMissingTips) {
    TProfile& bob = newProfile();
    bob.actStageId_Picross = 0;
    bob.actLevelId_Picross = 1;
    bob.lekcjeTutoriala = {"P1-BREAK"};
    bob.QUEST_PrepareTutorialForActLevel();
    // The Fill tip of level 1 joins too: the tutorial runs only the current mode's tips.
    EXPECT_EQ(bob.lekcjeTutoriala,
              (std::vector<std::string>{"P1-BREAK", "P1-UNCOVER", "F1-PAINT"}));
}

TEST_F(QuestTest, AStagePassesOnlyWhenEveryLevelIsPlayed) {
    TProfile& bob = newProfile();
    bob.QUEST_GetLevelData(1, 1)->played = true;
    bob.QUEST_GetLevelData(1, 2)->played = true;
    EXPECT_FALSE(bob.QUEST_StageFinished(1));
    bob.QUEST_GetLevelData(1, 3)->unlocked = true;  // its last level is open, not yet won
    EXPECT_FALSE(bob.QUEST_StageFinished(1));
    EXPECT_EQ(bob.QUEST_GetPicrossStagesPassed(), 0);
    bob.QUEST_GetLevelData(1, 3)->played = true;
    EXPECT_TRUE(bob.QUEST_StageFinished(1));
    EXPECT_EQ(bob.QUEST_GetPicrossStagesPassed(), 1);

    // The mode picker counts both campaigns whatever the current mode.
    bob.tryb = kTrybFill;
    // Stage 1 of Fill is untouched, so the count of 1 comes from stage 2 alone: passed stages
    // count wherever they lie, not as an unbroken run from the first.
    bob.QUEST_GetLevelData(2, 1)->played = true;
    bob.QUEST_GetLevelData(2, 2)->played = true;
    EXPECT_EQ(bob.QUEST_GetFillStagesPassed(), 1);
    EXPECT_EQ(bob.QUEST_GetPicrossStagesPassed(), 1);
}

TEST_F(QuestTest, AStoryIsMarkedReadOnceTheMapHasShownItsStage) {
    TProfile& bob = newProfile();
    // Without a record for the stage this call does nothing and makes none. QUEST_UnlockShowDone
    // creates the record and unlocks the stage, and after that the mark sticks.
    bob.QUEST_MarkStoryRead(2);
    EXPECT_FALSE(bob.QUEST_StoryRead(2));
    EXPECT_TRUE(bob.stagesPicross.empty());
    bob.QUEST_UnlockShowDone(2);
    EXPECT_TRUE(bob.QUEST_StageUnlockShowed(2));
    EXPECT_TRUE(bob.QUEST_StageUnlocked(2));
    bob.QUEST_MarkStoryRead(2);
    EXPECT_TRUE(bob.QUEST_StoryRead(2));
}

TEST_F(QuestTest, NewRunOfOneModeKeepsTheOther) {
    TProfile& bob = newProfile();
    playLevel(bob, 1, 2);
    // playLevel does not record the level as played; QUEST_PutData does, in the current mode. It
    // is called for both modes so that the new Fill run has something to erase and Picross
    // something to keep.
    bob.QUEST_PutData(1);
    const TLevel* picross = bob.levelPicross.get();
    bob.tryb = kTrybFill;
    bob.QUEST_PutData(1);
    bob.QUEST_StartNewFill();
    EXPECT_EQ(bob.stagesFill.size(), 0u);
    EXPECT_EQ(bob.levelPicross.get(), picross);
    bob.tryb = kTrybPicross;
    EXPECT_TRUE(bob.QUEST_LevelPlayed(1, 2));
}

struct ResumeCase {
    const char* recorded;
    int stage;
    bool inProgress;
    const char* resumes;
};

TEST_F(QuestTest, ResumeScreenNeedsWhatItShows) {
    const ResumeCase cases[] = {
        {"", 1, false, "MAP-SCREEN"},
        {"", 1, true, "MAIN-GAME"},
        {"MAIN-GAME", 1, true, "MAIN-GAME"},
        {"MAIN-GAME", 1, false, "MAP-SCREEN"},  // no level to play
        {"MAP-SCREEN", 1, true, "MAP-SCREEN"},
        {"STAGE-SCREEN", 2, true, "STAGE-SCREEN"},
        {"STAGE-SCREEN", 0, true, "MAIN-GAME"},   // the tutorial has no stage screen
        {"STAGE-SCREEN", 9, true, "MAP-SCREEN"},  // no such stage
        {"END", 1, true, "MAIN-GAME"},            // not a screen to resume with: none recorded
    };
    TProfile& bob = newProfile();
    for (const ResumeCase& c : cases) {
        SCOPED_TRACE(std::string(c.recorded) + " on stage " + std::to_string(c.stage));
        bob.screenPicross = c.recorded;
        bob.actStageId_Picross = c.stage;
        // What matters is whether a level is held, not which one: the rows for stages 2 and 9 also
        // use the file of stage 1 level 1.
        bob.levelPicross =
            c.inProgress ? LoadLevel(bDir + "data/levelSA/stage1-1.lvl", 0) : nullptr;
        EXPECT_EQ(bob.GetActScreen(), c.resumes);
    }
}

TEST_F(QuestTest, LosingATutorialLevelForTheMenuResumesTheLevel) {
    TProfile& bob = newProfile();
    bob.QUEST_StartNewPicross();
    // On stage 0 the profile records MAIN-GAME in place of the stage screen. On stage 2, below,
    // the same call is recorded as given.
    bob.SetActScreen("STAGE-SCREEN");  // the lose dialog's main-menu choice
    EXPECT_EQ(bob.screenPicross, "MAIN-GAME");
    EXPECT_EQ(bob.QUEST_Continue(), "MAIN-GAME");

    bob.actStageId_Picross = 2;
    bob.SetActScreen("STAGE-SCREEN");
    EXPECT_EQ(bob.screenPicross, "STAGE-SCREEN");
}

TEST_F(QuestTest, WithoutAModeNothingIsAnsweredOrChanged) {
    TProfile& bob = newProfile();
    playLevel(bob, 1, 2);
    bob.tryb = -1;  // the mode picker was closed
    EXPECT_FALSE(bob.QUEST_CanContinue());
    EXPECT_FALSE(bob.QUEST_LevelUnlocked(1, 1));
    EXPECT_EQ(bob.QUEST_GetActStage(), nullptr);
    EXPECT_EQ(bob.QUEST_GetStageData(1), nullptr);
    EXPECT_EQ(bob.GetActScreen(), "");
    bob.SetActScreen("MAP-SCREEN");
    bob.QUEST_PutData(1);
    bob.QUEST_SetLevelAndStage(2, 2);
    EXPECT_EQ(bob.screenPicross, "");
    EXPECT_EQ(bob.actLevelId_Picross, 2);
    EXPECT_TRUE(bob.stagesPicross.empty());
    bob.tool = 1;
    // Restarting still answers MAIN-GAME and resets the tool, which is one field shared by both
    // modes.
    EXPECT_EQ(bob.QUEST_RestartLevel(), "MAIN-GAME");
    EXPECT_EQ(bob.tool, 0);
}

// The number counts from zero. Stage 2 level 2 of Picross is the 3 levels of stage 1 plus 2 - 1,
// which makes 4; stage 2 level 1 of Fill is 2 + 0. The tutorial counts on its own, so its third
// level gives 2, and a level the stage lacks gives 0.
TEST_F(QuestTest, LevelNumberRunsThroughTheCampaign) {
    TProfile& bob = newProfile();
    bob.QUEST_SetLevelAndStage(0, 3);
    EXPECT_EQ(bob.CountLevelNumber(), 2);
    bob.QUEST_SetLevelAndStage(2, 2);
    EXPECT_EQ(bob.CountLevelNumber(), 4);  // the fifth level of the campaign
    bob.QUEST_SetLevelAndStage(2, 7);
    EXPECT_EQ(bob.CountLevelNumber(), 0);
    bob.tryb = kTrybFill;
    bob.QUEST_SetLevelAndStage(2, 1);
    EXPECT_EQ(bob.CountLevelNumber(), 2);
}

TEST_F(QuestTest, APositionThatNamesNoLevelGoesBackToTheStart) {
    TProfile& bob = newProfile();
    bob.QUEST_GetLevelData(1, 2)->played = true;
    // There is no stage 9, so the win falls back to stage 1 level 1 and the map. The position is
    // reset but the records stay.
    bob.QUEST_SetLevelAndStage(9, 1);
    EXPECT_EQ(win(bob), "MAP-SCREEN");
    EXPECT_EQ(bob.actStageId_Picross, 1);
    EXPECT_EQ(bob.actLevelId_Picross, 1);
    EXPECT_TRUE(bob.QUEST_LevelPlayed(1, 2));

    // Stage 1 ends at level 3, so loading position 4 brings level 1 of the stage, label 111.
    bob.QUEST_SetLevelAndStage(1, 4);
    bob.QUEST_LoadActLevel();
    EXPECT_EQ(label(bob.levelPicross.get()), 111);
}

TEST_F(QuestTest, TipsCompareWithoutCase) {
    TProfile& bob = newProfile();
    bob.lekcjeTutoriala = {"ABC", "P1-BREAK"};
    EXPECT_TRUE(bob.HaveTip("abc"));
    bob.TipDone("p1-break");
    EXPECT_EQ(bob.lekcjeTutoriala, std::vector<std::string>{"ABC"});
}

// The id uses UTF-16 units, not the UTF-8 bytes of the name: Ż is two bytes but gives the one
// number 379. A character past U+FFFF gives its surrogate pair, so U+1F600 becomes 0xD83D and
// 0xDE00, written 55357_56832.
TEST(ProfileId, IsTheNamesUtf16UnitsInDecimal) {
    const std::pair<std::string, std::string> cases[] = {
        {"BOB", "66_79_66"},
        {"ANNA", "65_78_78_65"},
        {"PLAYER 1", "80_76_65_89_69_82_32_49"},
        {"", ""},
        {"Żaneta", "379_97_110_101_116_97"},
        {"\xF0\x9F\x98\x80", "55357_56832"},  // one character beyond the first plane
    };
    for (const auto& [name, id] : cases) {
        TProfile profile;
        profile.name = name;
        EXPECT_EQ(profile.GetId(), id) << name;
    }
}

}  // namespace
}  // namespace profiletest
