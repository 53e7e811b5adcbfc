// The profile's save folder: the files as written, reading them back, and what reading
// mends in old or damaged folders.

#include "datafiles/rcm.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "profile_fixture.h"

namespace profiletest {
namespace {

bool consoleHas(const std::string& words) {
    for (const std::string& line : plat::headless::ConsoleLines()) {
        if (line.find(words) != std::string::npos) return true;
    }
    return false;
}

class ProfileFileTest : public ProfileTest {
protected:
    /// BOB halfway through the first Picross stage, the Fill tutorial ahead of him.
    TProfile& makeBob() {
        TProfile& bob = newProfile("BOB");
        playLevel(bob, 1, 2);
        bob.levelPicross->score = 40;
        bob.QUEST_GetLevelData(1, 1)->played = true;
        bob.QUEST_GetLevelData(1, 1)->unlocked = true;
        bob.QUEST_GetLevelData(1, 2)->unlocked = true;
        bob.QUEST_UnlockShowDone(1);
        bob.QUEST_MarkStoryRead(1);
        bob.SetActScreen("STAGE-SCREEN");
        bob.actStageId_Fill = 0;
        bob.tool = 1;
        bob.CurrMusic = 3;
        bob.lekcjeTutoriala = {"F1-PAINT", kSpecialTip};
        return bob;
    }

    std::string bobFolder() const { return folderOf("66_79_66"); }

    /// Changes one value of BOB's saved profile file.
    void editSaved(const std::string& key, const std::string& value) {
        const std::string path = bobFolder() + "/profile.dat";
        auto file = loadRCMFile(path);
        file->setString(key, value, 0);
        file->save(path);
    }

    std::unique_ptr<TProfile> loadBob() { return loadProfile(bobFolder() + "/profile.dat"); }
};

TEST_F(ProfileFileTest, SavedFolderHoldsTheProfileFileAndTheLevelInProgress) {
    ASSERT_TRUE(makeBob().Save());
    EXPECT_EQ(rig::ReadFile(bobFolder() + "/profile.dat"),
              rig::ReadFile(rig::TestData("profile/saved/bob-profile.dat")));
    const auto level = LoadLevel(bobFolder() + "/levelPicross.lvl", 0);
    EXPECT_EQ(label(level.get()), 112);
    EXPECT_EQ(level->score, 40);
    EXPECT_FALSE(plat::Exists(bobFolder() + "/levelFill.lvl"));
}

TEST_F(ProfileFileTest, ReadingBackGivesTheSameProfile) {
    TProfile& bob = makeBob();
    bob.tryb = kTrybFill;
    bob.QUEST_StartNewFill();
    bob.QUEST_GetLevelData(0, 1)->played = true;
    bob.QUEST_UnlockShowDone(4);  // a record without levels
    bob.trybPicrossEnd = true;
    bob.SetActScreen("MAIN-GAME");
    ASSERT_TRUE(bob.Save());

    const auto back = loadBob();
    EXPECT_EQ(back->name, "BOB");
    EXPECT_EQ(back->tryb, kTrybFill);
    EXPECT_EQ(back->gameType, "NORMAL");
    EXPECT_EQ(back->actStageId_Picross, 1);
    EXPECT_EQ(back->actLevelId_Picross, 2);
    EXPECT_EQ(back->actStageId_Fill, 0);
    EXPECT_EQ(back->actLevelId_Fill, 1);
    EXPECT_TRUE(back->trybPicrossEnd);
    EXPECT_FALSE(back->trybFillEnd);
    EXPECT_EQ(back->screenPicross, "STAGE-SCREEN");
    EXPECT_EQ(back->screenFill, "MAIN-GAME");
    EXPECT_EQ(back->tool, 0);  // the new run reset it
    EXPECT_EQ(back->CurrMusic, 3);
    EXPECT_EQ(back->lekcjeTutoriala, bob.lekcjeTutoriala);
    EXPECT_EQ(label(back->levelPicross.get()), 112);
    EXPECT_EQ(back->levelPicross->score, 40);
    EXPECT_EQ(label(back->levelFill.get()), 21);

    const auto sameRecords = [](const std::vector<TProfileStage>& a,
                                const std::vector<TProfileStage>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].id != b[i].id || a[i].played != b[i].played ||
                a[i].unlocked != b[i].unlocked || a[i].unlockShowed != b[i].unlockShowed ||
                a[i].storyRead != b[i].storyRead || a[i].levels.size() != b[i].levels.size()) {
                return false;
            }
            for (std::size_t j = 0; j < a[i].levels.size(); ++j) {
                const TProfileLevel &x = a[i].levels[j], &y = b[i].levels[j];
                if (x.id != y.id || x.played != y.played || x.unlocked != y.unlocked) return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(sameRecords(back->stagesPicross, bob.stagesPicross));
    EXPECT_TRUE(sameRecords(back->stagesFill, bob.stagesFill));
    EXPECT_EQ(back->stagesFill.size(), 2u);
}

TEST_F(ProfileFileTest, NameOutsideLatin1IsWrittenAsUtf16AndComesBack) {
    TProfile& zaneta = newProfile("Żaneta 李");
    ASSERT_TRUE(zaneta.Save());
    const std::string path = folderOf(zaneta.GetId()) + "/profile.dat";
    EXPECT_EQ(zaneta.GetId(), "379_97_110_101_116_97_32_26446");
    EXPECT_EQ(rig::ReadFile(path).substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(loadProfile(path)->name, "Żaneta 李");
}

TEST_F(ProfileFileTest, ModeWithoutALevelInProgressLeavesNoLevelFile) {
    TProfile& bob = makeBob();
    ASSERT_TRUE(bob.Save());
    ASSERT_TRUE(plat::Exists(bobFolder() + "/levelPicross.lvl"));

    // A new BOB after the old one was deleted must not inherit the old board.
    profileManager->profiles.clear();
    TProfile& newBob = newProfile("BOB");
    ASSERT_TRUE(newBob.Save());
    EXPECT_FALSE(plat::Exists(bobFolder() + "/levelPicross.lvl"));
    EXPECT_FALSE(loadBob()->QUEST_CanContinue());
}

TEST_F(ProfileFileTest, FinishedCampaignContinuesOnTheMap) {
    TProfile& bob = makeBob();
    bob.Save();
    playLevel(bob, 2, 2);
    EXPECT_EQ(win(bob), "OUTRO");
    ASSERT_TRUE(bob.Save());
    EXPECT_FALSE(plat::Exists(bobFolder() + "/levelPicross.lvl"));

    const auto back = loadBob();
    EXPECT_EQ(back->levelPicross, nullptr);
    EXPECT_TRUE(back->QUEST_CanContinue());
    EXPECT_EQ(back->GetActScreen(), "MAP-SCREEN");
}

TEST_F(ProfileFileTest, TipsComeBackInOrderWithoutThoseTheScriptLost) {
    TProfile& bob = makeBob();
    bob.lekcjeTutoriala = {"P2-ROWS", "OLD-TIP", "hint-button", "P1-UNCOVER"};
    ASSERT_TRUE(bob.Save());
    EXPECT_EQ(loadBob()->lekcjeTutoriala,
              (std::vector<std::string>{"P2-ROWS", "HINT-BUTTON", "P1-UNCOVER"}));
}

TEST_F(ProfileFileTest, OldFileReadsMissingKeysAsZeroAndTheMusicInAnyCase) {
    rig::WriteFile(bobFolder() + "/profile.dat",
                   "profile {\n"
                   "\tDATA {\n"
                   "\t\tname = \"BOB\"\n"
                   "\t\ttryb = 1\n"
                   "\t\tactLevelId_Picross = 3\n"
                   "\t\tactStageId_Picross = 1\n"
                   "\t\tMUSIC = 4\n"
                   "\t}\n"
                   "\tstagesPicross {\n"
                   "\t\ti = 2\n"
                   "\t\tstage1 {\n"
                   "\t\t\tid = 1\n"
                   "\t\t\tlevels = 1\n"
                   "\t\t\tlevel1 = 3, 1\n"
                   "\t\t}\n"
                   "\t}\n"
                   "}\n");
    const auto bob = loadBob();
    EXPECT_EQ(bob->name, "BOB");
    EXPECT_EQ(bob->CurrMusic, 4);
    EXPECT_EQ(bob->gameType, "NORMAL");  // written before there was another variant
    EXPECT_EQ(bob->tool, 0);
    ASSERT_EQ(bob->stagesPicross.size(), 2u);  // the count rules: the second has id 0
    EXPECT_EQ(bob->stagesPicross[1].id, 0);
    ASSERT_EQ(bob->stagesPicross[0].levels.size(), 1u);
    EXPECT_EQ(bob->stagesPicross[0].levels[0].id, 3);
    EXPECT_TRUE(bob->stagesPicross[0].levels[0].played);
    EXPECT_FALSE(bob->stagesPicross[0].levels[0].unlocked);
    // With progress and no level in progress the current level is loaded, so the run can
    // be continued; the Fill campaign, never played, only gets a position that exists.
    EXPECT_EQ(bob->actLevelId_Picross, 3);
    EXPECT_EQ(label(bob->levelPicross.get()), 113);
    EXPECT_TRUE(bob->QUEST_CanContinue());
    EXPECT_EQ(bob->actStageId_Fill, 1);
    EXPECT_EQ(bob->actLevelId_Fill, 1);
    EXPECT_EQ(bob->levelFill, nullptr);
    EXPECT_EQ(bob->screenFill, "");
}

TEST_F(ProfileFileTest, DamagedCountsAreHeldToWhatTheCampaignHolds) {
    // The usual file of a player far into the first stage, for its size.
    ASSERT_TRUE(makeBob().Save());
    const std::size_t usual = rig::ReadFile(bobFolder() + "/profile.dat").size();
    struct Counts {
        const char *stages, *levels, *tips;  ///< as the damaged file gives them; "" none
        std::size_t records, pendingTips;
    };
    const Counts cases[] = {
        // A record for the tutorial and each of the two stages, and each tip of the
        // script once; the one level record that the file holds, and no more.
        {"2000000000", "99999999", "2000000000", 3, 1},
        // The records that the file holds stay, whatever the counts say.
        {"1", "-5", "-1", 1, 1},
        {"-2000000000", "1", "2", 1, 1},
        {"-1", "0", "1", 1, 1},
        {"", "", "", 1, 1},
    };
    // The line of a count, or none.
    const auto countLine = [](const std::string& entry, const char* count) {
        return *count ? entry + " = " + count + "\n" : std::string();
    };
    for (const Counts& c : cases) {
        SCOPED_TRACE(std::string(c.stages) + " " + c.levels + " " + c.tips);
        profileManager->profiles.clear();
        rig::WriteFile(bobFolder() + "/profile.dat",
                       std::string("profile {\n\tdata {\n\t\tname = \"BOB\"\n\t\ttryb = 1\n\t}\n") +
                           "\tstagesPicross {\n" + countLine("\t\ti", c.stages) +
                           "\t\tstage1 {\n\t\t\tid = 1\n" + countLine("\t\t\tlevels", c.levels) +
                           "\t\t\tlevel1 = 1, 1, 1\n\t\t}\n\t}\n" + "\ttutorial {\n" +
                           countLine("\t\ti", c.tips) +
                           "\t\ttip1 = \"P1-UNCOVER\"\n\t\ttip2 = \"P1-UNCOVER\"\n\t}\n}\n");
        const auto bob = loadBob();
        ASSERT_EQ(bob->stagesPicross.size(), c.records);
        EXPECT_EQ(bob->stagesPicross[0].levels.size(), 1u);
        EXPECT_TRUE(bob->QUEST_LevelPlayed(1, 1));
        EXPECT_EQ(bob->lekcjeTutoriala.size(), c.pendingTips);
        // Written back with those few records: about the size of BOB's own.
        ASSERT_TRUE(bob->Save());
        EXPECT_LT(rig::ReadFile(bobFolder() + "/profile.dat").size(), 2 * usual);
        EXPECT_EQ(loadBob()->stagesPicross.size(), c.records);
    }
}

// A count smaller than the records a file holds, negative or missing, drops none of them,
// and a level count larger than the level entries makes none up: the stage still counts as
// passed once its levels are won.
TEST_F(ProfileFileTest, EveryRecordTheFileHoldsIsReadWhateverItsCount) {
    for (const char* count : {"i = -1", "i = 1", "i = 0", ""}) {
        SCOPED_TRACE(count);
        profileManager->profiles.clear();
        rig::WriteFile(bobFolder() + "/profile.dat",
                       std::string("profile {\n\tdata {\n\t\tname = \"BOB\"\n\t\ttryb = 1\n"
                                   "\t\tactStageId_Picross = 1\n\t\tactLevelId_Picross = 3\n"
                                   "\t\tscreenPicross = \"STAGE-SCREEN\"\n\t}\n"
                                   "\tstagesPicross {\n\t\t") +
                           count +
                           "\n\t\tstage1 {\n\t\t\tid = 1\n\t\t\tlevels = 99999999\n"
                           "\t\t\tlevel1 = 1, 1, 1\n\t\t\tlevel2 = 2, 1, 1\n"
                           "\t\t\tlevel3 = 0, 0, 0\n\t\t\tlevel4 = 2, 0, 1\n\t\t}\n"
                           "\t\tstage3 {\n\t\t\tid = 2\n\t\t\tlevels = -4\n"
                           "\t\t\tlevel1 = 1, 1, 1\n\t\t}\n\t}\n"
                           "\ttutorial {\n\t\t" +
                           count + "\n\t\ttip1 = \"P1-BREAK\"\n\t\ttip2 = \"F1-PAINT\"\n\t}\n}\n");
        auto bob = loadBob();
        ASSERT_EQ(bob->stagesPicross.size(), 2u);
        EXPECT_EQ(bob->lekcjeTutoriala, (std::vector<std::string>{"P1-BREAK", "F1-PAINT"}));
        // Of the level entries, one stands for no level and one repeats a level.
        EXPECT_EQ(bob->stagesPicross[0].levels.size(), 2u);
        EXPECT_TRUE(bob->QUEST_LevelPlayed(2, 1));
        EXPECT_EQ(bob->QUEST_GetPicrossStagesPassed(), 0);

        bob->QUEST_LoadActLevel();
        EXPECT_EQ(win(*bob), "MAP-SCREEN");
        EXPECT_TRUE(bob->QUEST_StageFinished(1));
        EXPECT_EQ(bob->QUEST_GetPicrossStagesPassed(), 1);
        ASSERT_TRUE(bob->Save());
        const auto back = loadBob();
        EXPECT_EQ(back->QUEST_GetPicrossStagesPassed(), 1);
        EXPECT_TRUE(back->QUEST_LevelPlayed(2, 1));
    }
}

// A run whose stage lists are missing or shorter than the player's records (a damaged or
// older install) keeps every record the file holds, and writes them all back.
TEST_F(ProfileFileTest, RecordsBeyondThisRunsStageListsAreKept) {
    TProfile& bob = newProfile("BOB");
    bob.QUEST_GetLevelData(0, 1)->played = true;
    bob.QUEST_GetLevelData(1, 1)->played = true;
    bob.QUEST_GetLevelData(2, 1)->played = true;
    bob.QUEST_GetLevelData(5, 4)->played = true;  // a stage and a level this campaign lacks
    ASSERT_TRUE(bob.Save());
    levelManager->campaign(kTrybPicross)->clear();
    ASSERT_TRUE(loadBob()->Save());
    levelManager->setup();
    const auto back = loadBob();
    EXPECT_EQ(back->stagesPicross.size(), 4u);
    EXPECT_TRUE(back->QUEST_LevelPlayed(2, 1));
    EXPECT_TRUE(back->QUEST_LevelPlayed(5, 4));
}

// A save killed between its two files leaves the next level's board beside the position
// of the save before, which the game screen must not take for that level's.
struct SetAsideCase {
    const char* what;
    int tryb;
    int stage;
    const char* levelFile;
    int namedLabel, strangerLabel;  ///< the level the profile names, the board beside it
};

TEST_F(ProfileFileTest, BoardOfAnotherLevelIsSetAsideAndTheNamedLevelStartsAfresh) {
    const SetAsideCase cases[] = {
        {"Picross", kTrybPicross, 1, "levelPicross", 111, 112},
        {"Fill", kTrybFill, 1, "levelFill", 211, 212},
        {"Picross tutorial", kTrybPicross, 0, "levelPicross", 11, 12},
    };
    for (const SetAsideCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string levelFile = bobFolder() + "/" + c.levelFile + ".lvl";
        profileManager->profiles.clear();
        plat::RemoveTree(bobFolder());
        TProfile& bob = newProfile("BOB");
        bob.tryb = c.tryb;
        playLevel(bob, c.stage, 1);
        bob.SetActScreen("MAIN-GAME");
        ASSERT_TRUE(bob.Save());
        const std::string before = rig::ReadFile(bobFolder() + "/profile.dat");
        // Killed twice the same way: the second board set aside keeps the first.
        for (int kill = 0; kill < 2; ++kill) {
            playLevel(bob, c.stage, 2);
            ASSERT_TRUE(bob.Save());
            rig::WriteFile(bobFolder() + "/profile.dat", before);
            plat::headless::ClearLogs();

            const auto back = loadBob();
            const TLevel* level =
                c.tryb == kTrybPicross ? back->levelPicross.get() : back->levelFill.get();
            EXPECT_EQ(label(level), c.namedLabel);
            EXPECT_EQ(back->GetActScreen(), "MAIN-GAME");
            EXPECT_TRUE(consoleHas("holds another board than stage " + std::to_string(c.stage) +
                                   ", level 1"));
            // The other board is set aside by the save, before the fresh one takes its file.
            EXPECT_EQ(label(LoadLevel(levelFile, 0).get()), c.strangerLabel);
            ASSERT_TRUE(back->Save());
            EXPECT_EQ(label(LoadLevel(levelFile, 0).get()), c.namedLabel);
        }
        const std::string kept = bobFolder() + "/" + c.levelFile + "-set-aside";
        EXPECT_EQ(label(LoadLevel(kept + ".lvl", 0).get()), c.strangerLabel);
        EXPECT_EQ(label(LoadLevel(kept + "-2.lvl", 0).get()), c.strangerLabel);
    }
}

// With every name beside it taken, the other board cannot be set aside: it stays in its
// file, and the level in progress is not saved over it.
TEST_F(ProfileFileTest, BoardThatCannotBeSetAsideIsNeverSavedOver) {
    TProfile& bob = newProfile("BOB");
    playLevel(bob, 1, 1);
    bob.SetActScreen("MAIN-GAME");
    ASSERT_TRUE(bob.Save());
    const std::string before = rig::ReadFile(bobFolder() + "/profile.dat");
    playLevel(bob, 1, 2);
    ASSERT_TRUE(bob.Save());
    rig::WriteFile(bobFolder() + "/profile.dat", before);
    const std::string levelFile = bobFolder() + "/levelPicross.lvl";
    const std::string board = rig::ReadFile(levelFile);
    for (int n = 1; n <= plat::kMostFreeNames; ++n) {
        rig::WriteFile(bobFolder() + "/levelPicross-set-aside" +
                           (n == 1 ? "" : "-" + std::to_string(n)) + ".lvl",
                       "taken");
    }

    const auto back = loadBob();
    EXPECT_EQ(label(back->levelPicross.get()), 111);
    plat::headless::ClearLogs();
    ASSERT_TRUE(back->Save());
    EXPECT_TRUE(consoleHas("could not be set aside"));
    // The player hears of it on screen, with the folder to look at, once a run.
    ASSERT_EQ(plat::headless::Notifications().size(), 1u);
    EXPECT_NE(plat::headless::Notifications()[0].find(bobFolder()), std::string::npos);
    ASSERT_TRUE(back->Save());
    EXPECT_EQ(plat::headless::Notifications().size(), 1u);
    EXPECT_EQ(rig::ReadFile(levelFile), board);
    EXPECT_EQ(label(loadBob()->levelPicross.get()), 111);  // the file is still told apart
}

// What reading mends: the player's records always stay, and a run that was under way can
// still be continued.
struct MendCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> edits;  ///< values of the saved file
    const char* picrossLevelFile;  ///< new bytes of levelPicross.lvl, "-" none, null kept
    int stage, level;              ///< the Picross position after reading
    const char* screen;            ///< the Picross screen after reading
    int levelLabel;                ///< the Picross level in progress after reading, 0 none
};

TEST_F(ProfileFileTest, ReadingMendsWhatADamagedFolderBrings) {
    const std::string fillLevel = rig::ReadFile(bDir + "data/levels/stage1-1.lvl");
    const std::string stage = "profile::data::actStageId_Picross";
    const std::string level = "profile::data::actLevelId_Picross";
    const MendCase cases[] = {
        {"stage that the campaign lacks", {{stage, "9"}}, nullptr, 1, 1, "MAP-SCREEN", 111},
        {"level that the stage lacks", {{level, "4"}}, nullptr, 1, 1, "MAP-SCREEN", 111},
        {"tutorial level that does not exist",
         {{stage, "0"}, {level, "5"}},
         nullptr,
         1,
         1,
         "MAP-SCREEN",
         111},
        {"empty level file", {}, "", 1, 2, "STAGE-SCREEN", 112},
        {"Fill level as the Picross level", {}, fillLevel.c_str(), 1, 2, "STAGE-SCREEN", 112},
        {"missing level file", {}, "-", 1, 2, "STAGE-SCREEN", 112},
        {"unknown screen", {{"profile::data::screenPicross", "END"}}, nullptr, 1, 2, "", 112},
    };
    for (const MendCase& c : cases) {
        SCOPED_TRACE(c.what);
        profileManager->profiles.clear();
        ASSERT_TRUE(makeBob().Save());
        for (const auto& [key, value] : c.edits) editSaved(key, value);
        const std::string levelFile = bobFolder() + "/levelPicross.lvl";
        if (c.picrossLevelFile && std::string(c.picrossLevelFile) == "-") {
            plat::RemoveFile(levelFile);
        } else if (c.picrossLevelFile) {
            rig::WriteFile(levelFile, c.picrossLevelFile);
        }

        const auto back = loadBob();
        EXPECT_EQ(back->actStageId_Picross, c.stage);
        EXPECT_EQ(back->actLevelId_Picross, c.level);
        EXPECT_EQ(back->screenPicross, c.screen);
        EXPECT_EQ(label(back->levelPicross.get()), c.levelLabel);
        EXPECT_TRUE(back->QUEST_CanContinue());
        EXPECT_TRUE(back->QUEST_LevelPlayed(1, 1));
        EXPECT_TRUE(back->QUEST_StoryRead(1));
    }
}

TEST_F(ProfileFileTest, LevelInProgressIsKeptWhereNothingNeedsMending) {
    // On the game screen too, and where an earlier version recorded no screen: the board
    // is the named level's own.
    for (const char* screen : {"STAGE-SCREEN", "MAIN-GAME", ""}) {
        SCOPED_TRACE(screen);
        profileManager->profiles.clear();
        TProfile& bob = makeBob();
        bob.levelPicross->time = 95;
        ASSERT_TRUE(bob.Save());
        editSaved("profile::data::screenPicross", screen);
        plat::headless::ClearLogs();
        const auto back = loadBob();
        EXPECT_EQ(back->levelPicross->time, 95);
        EXPECT_EQ(back->levelPicross->score, 40);
        EXPECT_FALSE(consoleHas("another board"));
        // The untouched Fill campaign stays untouched.
        EXPECT_EQ(back->levelFill, nullptr);
        EXPECT_EQ(back->screenFill, "");
    }
}

TEST_F(ProfileFileTest, RenamedProfileMovesToANewFolderAndTheOldStays) {
    TProfile& bob = makeBob();
    ASSERT_TRUE(bob.Save());
    bob.name = "ANN";
    ASSERT_TRUE(bob.Save());
    EXPECT_TRUE(plat::Exists(folderOf("65_78_78") + "/profile.dat"));
    EXPECT_TRUE(plat::Exists(bobFolder() + "/profile.dat"));
}

// A level file that cannot be written holds up no win: the progress is written without that
// level in progress, which starts afresh, run after run, until the way is clear again.
TEST_F(ProfileFileTest, LevelFileThatCannotBeWrittenLeavesOutOnlyThatLevel) {
    TProfile& bob = makeBob();
    ASSERT_TRUE(bob.Save());
    // A folder stands where the level file goes.
    ASSERT_TRUE(plat::RemoveFile(bobFolder() + "/levelPicross.lvl"));
    rig::WriteFile(bobFolder() + "/levelPicross.lvl/inside", "in the way");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        TProfile& player = run == 0 ? bob : *profileManager->profiles.back();
        player.QUEST_GetLevelData(1, 2 + run)->played = true;
        playLevel(player, 1, 3);
        player.levelPicross->score = 70;
        EXPECT_TRUE(player.Save());  // the progress is saved, and the list names it
        EXPECT_EQ(rig::ReadFile(bobFolder() + "/levelPicross.lvl/inside"), "in the way");

        profileManager->profiles.clear();
        profileManager->profiles.push_back(loadBob());
        const TProfile& back = *profileManager->profiles.back();
        EXPECT_EQ(back.actLevelId_Picross, 3);
        EXPECT_TRUE(back.QUEST_LevelPlayed(1, 2 + run));
        EXPECT_EQ(label(back.levelPicross.get()), 113);
        EXPECT_EQ(back.levelPicross->score, 0);  // afresh
    }
}

// A level file that fails over an older board takes that board away once the progress is
// written: the new position never goes with the board of the one before.
TEST_F(ProfileFileTest, LevelFileThatFailsOverAnOlderBoardTakesItAway) {
    TProfile& bob = makeBob();
    ASSERT_TRUE(bob.Save());
    playLevel(bob, 1, 3);
    // A board large enough that its file alone passes the limit below.
    auto big = createRCMFile();
    big->setFloat("level::data::dims", 30, 0);
    big->setFloat("level::data::dims", 30, 1);
    big->setFloat("level::data::tryb", kTrybPicross, 0);
    for (int r = 0; r < 30; ++r) {
        for (int c = 0; c < 30; ++c)
            big->setString("level::tiles::row" + std::to_string(r), "0|0|0", c);
    }
    const std::string bigFile = rig::MakeTempDir() + "/big.lvl";
    ASSERT_TRUE(big->save(bigFile));
    bob.levelPicross = LoadLevel(bigFile, 0);

    const bool saved = [&] {
        const rig::WritesFailBeyond littleRoom(2048);
        return bob.Save();
    }();

    EXPECT_TRUE(saved);
    EXPECT_FALSE(plat::Exists(bobFolder() + "/levelPicross.lvl"));
    const auto back = loadBob();
    EXPECT_EQ(back->actLevelId_Picross, 3);
    EXPECT_EQ(label(back->levelPicross.get()), 113);
}

TEST_F(ProfileFileTest, NamelessProfileIsNotWrittenAmongTheFolders) {
    TProfile& nobody = newProfile("");
    EXPECT_FALSE(nobody.Save());
    EXPECT_FALSE(plat::Exists(profilesFolder() + "/profile.dat"));
}

}  // namespace
}  // namespace profiletest
