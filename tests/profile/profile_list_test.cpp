// The profile list: "profiles.dat" as written, reading it back, the first start, and the
// damaged lists and folders that must never cost a player's progress.

#include <algorithm>
#include <filesystem>

#include "datafiles/rcm.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "profile_fixture.h"
#include "sound/global_snd.h"

namespace profiletest {
namespace {

class ProfileListTest : public ProfileTest {
protected:
    std::string listFile() const { return profilesFolder() + "/profiles.dat"; }

    /// A profile saved in its folder, as an earlier run left it.
    void leaveSaved(const std::string& name, int picrossLevel) {
        TProfile profile;
        profile.name = name;
        profile.actLevelId_Picross = picrossLevel;
        profile.QUEST_GetLevelData(1, 1)->played = true;
        ASSERT_TRUE(profile.Save());
    }

    static bool consoleHas(const std::string& words) {
        const auto& lines = plat::headless::ConsoleLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(words) != std::string::npos;
        });
    }

    std::vector<std::string> listedNames() const {
        std::vector<std::string> names;
        for (const auto& p : profileManager->profiles) names.push_back(p->name);
        return names;
    }
};

TEST_F(ProfileListTest, ListFileNamesEveryFolderAndThePick) {
    newProfile("ANN");
    newProfile("BOB");
    profileManager->profile = profileManager->profiles[1].get();
    ASSERT_TRUE(profileManager->saveProfiles());
    EXPECT_EQ(rig::ReadFile(listFile()),
              "profiles {\n"
              "\ti = 2\n"
              "\tpickedProfile = 2\n"
              "\tprofile1 = \"65_78_78\"\n"
              "\tprofile2 = \"66_79_66\"\n"
              "}\n\n");
    EXPECT_TRUE(plat::Exists(folderOf("65_78_78") + "/profile.dat"));
    EXPECT_TRUE(plat::Exists(folderOf("66_79_66") + "/profile.dat"));

    profileManager->profiles.clear();
    profileManager->profile = nullptr;
    profileManager->loadProfiles();
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"ANN", "BOB"}));
    EXPECT_EQ(profileManager->profile, profileManager->profiles[1].get());
}

TEST_F(ProfileListTest, FirstStartMakesTheDefaultPlayerWhenTheTitleAsks) {
    profileManager->loadProfiles();
    EXPECT_TRUE(profileManager->profiles.empty());
    EXPECT_EQ(profileManager->profile, nullptr);
    profileManager->Check();
    ASSERT_EQ(listedNames(), std::vector<std::string>{"Player"});
    EXPECT_EQ(profileManager->profile, profileManager->profiles[0].get());
    EXPECT_FALSE(plat::Exists(listFile()));  // written by the next save only
    profileManager->Check();
    EXPECT_EQ(profileManager->profiles.size(), 1u);
}

TEST_F(ProfileListTest, EmptyListWritesNothing) {
    rig::WriteFile(listFile(), "kept");
    EXPECT_TRUE(profileManager->saveProfiles());
    EXPECT_EQ(rig::ReadFile(listFile()), "kept");
}

TEST_F(ProfileListTest, EntriesWithoutASoundProfileAreLeftOffAndTheirFoldersKept) {
    leaveSaved("ANN", 2);
    leaveSaved("BOB", 3);
    rig::WriteFile(folderOf("67") + "/profile.dat", "profile {\n\tdata {\n");  // broken
    rig::WriteFile(folderOf("68") + "/profile.dat", "profile {\n\tdata {\n\t\ttryb = 1\n\t}\n}\n");
    rig::WriteFile(listFile(),
                   "profiles {\n"
                   "\ti = 8\n"
                   "\tpickedProfile = 3\n"
                   "\tprofile1 = \"65_78_78\"\n"
                   "\tprofile2 = \"99\"\n"       // no folder
                   "\tprofile3 = \"67\"\n"       // unreadable, and the pick
                   "\tprofile4 = \"68\"\n"       // nameless
                   "\tprofile5 = \"../../x\"\n"  // not a folder id
                   "\tprofile6 = \"\"\n"         // no id at all
                   "\tprofile7 = \"66_79_66\"\n"
                   "\tprofile8 = \"65_78_78\"\n"  // twice
                   "}\n");
    profileManager->loadProfiles();
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"ANN", "BOB"}));
    // The pick names a profile left off: the first one stands in, never a blank new one.
    EXPECT_EQ(profileManager->profile, profileManager->profiles[0].get());
    EXPECT_EQ(profileManager->profiles[1]->actLevelId_Picross, 3);

    ASSERT_TRUE(profileManager->saveProfiles());
    EXPECT_EQ(rig::ReadFile(folderOf("67") + "/profile.dat"), "profile {\n\tdata {\n");
    EXPECT_TRUE(plat::Exists(folderOf("68") + "/profile.dat"));
}

TEST_F(ProfileListTest, DefaultPlayersFolderLeftByADamagedListIsTakenUpAgain) {
    leaveSaved("Player", 3);
    rig::WriteFile(listFile(), "profiles {\n\ti = 1\n");  // cut short
    profileManager->loadProfiles();
    profileManager->Check();
    ASSERT_EQ(profileManager->profiles.size(), 1u);
    EXPECT_EQ(profileManager->profile->actLevelId_Picross, 3);
    EXPECT_TRUE(profileManager->profile->QUEST_LevelPlayed(1, 1));
}

// With nobody listed, the first player is new, as from NEW: whatever is still in the default
// name's folder (a damaged profile, or a sound one that the list was not made again from)
// is kept aside, never handed on nor overwritten.
TEST_F(ProfileListTest, DefaultPlayersFolderOffTheListIsMovedAsideForTheNewPlayer) {
    TProfile named;
    named.name = "Player";
    const std::string player = folderOf(named.GetId());
    for (const bool sound : {false, true}) {
        SCOPED_TRACE(sound ? "sound" : "damaged");
        std::filesystem::remove_all(profilesFolder());
        ASSERT_TRUE(plat::CreateDir(profilesFolder()));
        profileManager->profiles.clear();
        profileManager->profile = nullptr;
        if (sound) {
            leaveSaved("Player", 3);
        } else {
            rig::WriteFile(player + "/profile.dat", "profile {\n");
            profileManager->loadProfiles();
        }
        rig::WriteFile(player + "/levelPicross.lvl", "board");
        const std::string before = rig::ReadFile(player + "/profile.dat");
        profileManager->Check();
        ASSERT_TRUE(profileManager->saveProfiles());

        const std::string aside = player + (sound ? ".kept" : ".damaged");
        EXPECT_EQ(rig::ReadFile(aside + "/profile.dat"), before);
        EXPECT_EQ(rig::ReadFile(aside + "/levelPicross.lvl"), "board");
        const auto fresh = loadProfile(player + "/profile.dat");
        EXPECT_EQ(fresh->name, "Player");
        EXPECT_FALSE(fresh->QUEST_CanContinue());
        EXPECT_FALSE(fresh->QUEST_LevelPlayed(1, 1));
        EXPECT_EQ(profileManager->profile->actLevelId_Picross, 1);
    }
}

TEST_F(ProfileListTest, ProfileThatCannotBeWrittenKeepsTheOldList) {
    newProfile("ANN");
    newProfile("BOB");
    ASSERT_TRUE(profileManager->saveProfiles());
    const std::string before = rig::ReadFile(listFile());

    profileManager->profiles[1]->name = "CY";
    rig::WriteFile(folderOf("67_89"), "a file where the folder should be");
    EXPECT_FALSE(profileManager->saveProfiles());
    EXPECT_EQ(rig::ReadFile(listFile()), before);
}

TEST_F(ProfileListTest, CopiedFolderIsLeftOffAndNeitherFolderOverwritten) {
    // BOB's folder copied to another id, then BOB played on: both files name BOB.
    leaveSaved("BOB", 3);
    ASSERT_TRUE(plat::CopyDir(folderOf("66_79_66"), folderOf("65_78_78")));
    leaveSaved("BOB", 2);
    const std::string copy = rig::ReadFile(folderOf("65_78_78") + "/profile.dat");
    struct Case {
        const char* what;
        const char* first;  ///< the list file's two entries; none, no list file
        const char* second;
    };
    for (const Case c : {Case{"the copy listed later", "66_79_66", "65_78_78"},
                         Case{"the copy listed first", "65_78_78", "66_79_66"},
                         Case{"no list: made again from the folders", nullptr, nullptr}}) {
        SCOPED_TRACE(c.what);
        plat::RemoveFile(listFile());
        if (c.first) {
            rig::WriteFile(listFile(), std::string("profiles {\n\ti = 2\n\tpickedProfile = 1\n") +
                                           "\tprofile1 = \"" + c.first + "\"\n\tprofile2 = \"" +
                                           c.second + "\"\n}\n");
        }
        plat::headless::ClearLogs();
        profileManager->loadProfiles();
        // The one in BOB's own folder stays; the copy would be saved over it.
        ASSERT_EQ(listedNames(), std::vector<std::string>{"BOB"});
        EXPECT_EQ(profileManager->profile->actLevelId_Picross, 2);
        EXPECT_TRUE(consoleHas("65_78_78") && consoleHas("saved into one folder"));

        ASSERT_TRUE(profileManager->saveProfiles());
        EXPECT_EQ(loadRCMFile(listFile())->getInt("profiles::i"), 1);
        EXPECT_EQ(loadProfile(folderOf("66_79_66") + "/profile.dat")->actLevelId_Picross, 2);
        EXPECT_EQ(rig::ReadFile(folderOf("65_78_78") + "/profile.dat"), copy);
    }
}

TEST_F(ProfileListTest, ListMadeAgainFromTooManyFoldersNamesThoseLeftOff) {
    std::vector<std::string> ids;
    for (int n = 0; n < 1002; ++n) {
        TProfile named;
        named.name = "P" + std::to_string(1000 + n);
        ids.push_back(named.GetId());
        rig::WriteFile(folderOf(ids.back()) + "/profile.dat",
                       "profile {\n\tdata {\n\t\tname = \"" + named.name + "\"\n\t}\n}\n");
    }
    std::sort(ids.begin(), ids.end());
    plat::headless::ClearLogs();
    profileManager->loadProfiles();
    EXPECT_EQ(profileManager->profiles.size(), TProfileManager::kMostProfiles);
    EXPECT_FALSE(consoleHas(ids[7] + ")"));
    EXPECT_TRUE(consoleHas(ids[8] + ") left off the list"));
    EXPECT_TRUE(consoleHas(ids[999] + ") left off the list"));
    // Folders past the most that are read at all are not even read.
    EXPECT_TRUE(consoleHas(ids[1000] + ": left off the list"));
    EXPECT_TRUE(consoleHas(ids[1001] + ": left off the list"));
}

// Deleted and renamed players' folders stay on disk, so a list made again from them can find
// more players than the screen has rows for. The list takes as many as it has rows; the
// others stay in their folders, off the list, and a line names each.
TEST_F(ProfileListTest, AListKeepsToItsEightRowsAndLeavesTheOtherFoldersAlone) {
    const std::vector<std::string> names = {"AMY", "BEN", "CAT", "DAN", "EVE", "FAY",
                                            "GUS", "HAL", "IDA", "JON", "KIT", "LEO"};
    for (const std::string& name : names) leaveSaved(name, 2);
    const std::string jonsSave = rig::ReadFile(folderOf("74_79_78") + "/profile.dat");
    plat::headless::ClearLogs();
    profileManager->loadProfiles();
    EXPECT_EQ(listedNames(), std::vector<std::string>(names.begin(), names.begin() + 8));
    for (const char* leftOff : {"IDA", "JON", "KIT", "LEO"}) {
        EXPECT_TRUE(consoleHas(std::string("Profile ") + leftOff + " (")) << leftOff;
    }
    ASSERT_TRUE(profileManager->saveProfiles());
    EXPECT_EQ(loadRCMFile(listFile())->getInt("profiles::i"), 8);
    EXPECT_EQ(rig::ReadFile(folderOf("74_79_78") + "/profile.dat"), jonsSave);

    // A list file of twelve, as an earlier run wrote it, with the tenth picked: the picked
    // player keeps a row, in the place of the last of the first eight.
    std::string list = "profiles {\n\ti = 12\n\tpickedProfile = 10\n";
    for (std::size_t n = 0; n < names.size(); ++n) {
        TProfile named;
        named.name = names[n];
        list += "\tprofile" + std::to_string(n + 1) + " = \"" + named.GetId() + "\"\n";
    }
    rig::WriteFile(listFile(), list + "}\n");
    profileManager->loadProfiles();
    EXPECT_EQ(listedNames(),
              (std::vector<std::string>{"AMY", "BEN", "CAT", "DAN", "EVE", "FAY", "GUS", "JON"}));
    ASSERT_NE(profileManager->profile, nullptr);
    EXPECT_EQ(profileManager->profile->name, "JON");
}

TEST_F(ProfileListTest, ProfileThatCannotBeWrittenHoldsUpNoOtherOnTheList) {
    // A hand-edited name far too long for any folder: its save always fails.
    const std::string longName(1400, 'A');
    rig::WriteFile(folderOf("1") + "/profile.dat",
                   "profile {\n\tdata {\n\t\tname = \"" + longName + "\"\n\t}\n}\n");
    leaveSaved("BOB", 2);
    rig::WriteFile(listFile(),
                   "profiles {\n\ti = 2\n\tpickedProfile = 2\n\tprofile1 = \"1\"\n"
                   "\tprofile2 = \"66_79_66\"\n}\n");
    profileManager->loadProfiles();
    ASSERT_EQ(profileManager->profiles.size(), 2u);
    profileManager->profiles[1]->actLevelId_Picross = 3;  // BOB plays on
    newProfile(longName + "B");                           // never saved anywhere
    newProfile("EVE");                                    // and EVE joins

    plat::headless::ClearLogs();
    EXPECT_FALSE(profileManager->saveProfiles());
    EXPECT_TRUE(consoleHas("File name too long"));
    EXPECT_EQ(loadProfile(folderOf("66_79_66") + "/profile.dat")->actLevelId_Picross, 3);
    // The next start finds everybody who is on disk, the long name where it lies.
    profileManager->loadProfiles();
    EXPECT_EQ(listedNames(), (std::vector<std::string>{longName, "BOB", "EVE"}));
    EXPECT_EQ(profileManager->profile->name, "EVE");
}

// A folder in a new player's way that cannot be moved aside (its name with ".kept" is too
// long for the file system) stays as it is: the new player is not saved into it.
TEST_F(ProfileListTest, NewPlayerIsNotSavedOverAFolderThatCannotBeMovedAside) {
    const std::string longName(63, 'd');  // an id of 251 bytes; with ".kept", 256
    leaveSaved(longName, 3);
    TProfile named;
    named.name = longName;
    const std::string folder = folderOf(named.GetId());
    const std::string before = rig::ReadFile(folder + "/profile.dat");
    profileManager->txtPlayer = longName;
    plat::headless::ClearLogs();
    profileManager->Check();  // a new player of that name, as NEW makes one
    EXPECT_FALSE(profileManager->saveProfiles());
    EXPECT_EQ(rig::ReadFile(folder + "/profile.dat"), before);
    EXPECT_TRUE(consoleHas("could not be moved aside"));
    EXPECT_TRUE(consoleHas("it is not on the list"));
    EXPECT_EQ(loadRCMFile(listFile())->getInt("profiles::i"), 0);
    // The player hears of it on screen, with the folder to look at, once a run.
    ASSERT_EQ(plat::headless::Notifications().size(), 1u);
    EXPECT_NE(plat::headless::Notifications()[0].find(folder), std::string::npos);
    EXPECT_FALSE(profileManager->saveProfiles());
    EXPECT_EQ(plat::headless::Notifications().size(), 1u);

    // Once the folder is gone from the way, the new player is saved there.
    ASSERT_TRUE(plat::MovePath(folder, folderOf("elsewhere")));
    ASSERT_TRUE(profileManager->saveProfiles());
    EXPECT_FALSE(loadProfile(folder + "/profile.dat")->QUEST_LevelPlayed(1, 1));
    EXPECT_EQ(rig::ReadFile(folderOf("elsewhere") + "/profile.dat"), before);
}

// Reading a folder only to look at it, or to leave it off the list, changes nothing in it,
// not even a level file that holds another board than the position beside it names.
TEST_F(ProfileListTest, FoldersReadButNotTakenKeepTheirFiles) {
    struct Case {
        const char* what;
        const char* folderId;  ///< where BOB's folder with the stale board lies
    };
    for (const Case c : {Case{"probed before a new player takes its name", "66_79_66"},
                         Case{"a copy left off a list made again", "65_78_78"}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(profilesFolder());
        ASSERT_TRUE(plat::CreateDir(profilesFolder()));
        profileManager->profiles.clear();
        profileManager->profile = nullptr;
        // A save cut short: the board of level 2 beside the position of level 1.
        TProfile bob;
        bob.name = "BOB";
        playLevel(bob, 1, 1);
        bob.SetActScreen("MAIN-GAME");
        ASSERT_TRUE(bob.Save());
        const std::string position = rig::ReadFile(folderOf("66_79_66") + "/profile.dat");
        playLevel(bob, 1, 2);
        ASSERT_TRUE(bob.Save());
        rig::WriteFile(folderOf("66_79_66") + "/profile.dat", position);
        const std::string board = rig::ReadFile(folderOf("66_79_66") + "/levelPicross.lvl");
        std::string folder = folderOf(c.folderId);
        if (folder != folderOf("66_79_66")) {
            ASSERT_TRUE(plat::MovePath(folderOf("66_79_66"), folder));
            leaveSaved("BOB", 1);  // the one in BOB's own folder, who stays
            profileManager->loadProfiles();
            ASSERT_EQ(listedNames(), std::vector<std::string>{"BOB"});
        } else {
            profileManager->txtPlayer = "BOB";
            profileManager->Check();
            folder += ".kept";
        }
        EXPECT_EQ(plat::FolderEntries(folder),
                  (std::vector<std::string>{"levelPicross.lvl", "profile.dat"}));
        EXPECT_EQ(rig::ReadFile(folder + "/levelPicross.lvl"), board);
        EXPECT_EQ(rig::ReadFile(folder + "/profile.dat"), position);
    }
}

TEST_F(ProfileListTest, LevelMusicTurnIsTheCurrentProfiles) {
    ASSERT_TRUE(ProfileCurrMusic);
    EXPECT_EQ(ProfileCurrMusic(), nullptr);
    TProfile& bob = newProfile();
    EXPECT_EQ(ProfileCurrMusic(), &bob.CurrMusic);
}

}  // namespace
}  // namespace profiletest
