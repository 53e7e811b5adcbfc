// The profile list: "profiles.dat" as written, reading it back, the first start, and the
// damaged lists and folders that must never cost a player's progress.

#include "datafiles/rcm.h"
#include "platform/files.h"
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

TEST_F(ProfileListTest, DamagedDefaultPlayersFolderIsMovedAsideForTheNewPlayer) {
    TProfile named;
    named.name = "Player";
    const std::string player = named.GetId();
    rig::WriteFile(folderOf(player) + "/profile.dat", "profile {\n");
    rig::WriteFile(folderOf(player) + "/levelPicross.lvl", "board");
    profileManager->Check();
    ASSERT_TRUE(profileManager->saveProfiles());

    EXPECT_EQ(rig::ReadFile(folderOf(player) + ".damaged/profile.dat"), "profile {\n");
    EXPECT_EQ(rig::ReadFile(folderOf(player) + ".damaged/levelPicross.lvl"), "board");
    const auto fresh = loadProfile(folderOf(player) + "/profile.dat");
    EXPECT_EQ(fresh->name, "Player");
    EXPECT_FALSE(fresh->QUEST_CanContinue());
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

TEST_F(ProfileListTest, LevelMusicTurnIsTheCurrentProfiles) {
    ASSERT_TRUE(ProfileCurrMusic);
    EXPECT_EQ(ProfileCurrMusic(), nullptr);
    TProfile& bob = newProfile();
    EXPECT_EQ(ProfileCurrMusic(), &bob.CurrMusic);
}

}  // namespace
}  // namespace profiletest
