// The profile screen over the options overlay: NEW through the name dialog, RENAME,
// DELETE after the question, picking a row, the buttons it offers, OK's save, and a long
// name that stays inside the list.

#include <gtest/gtest.h>

#include <filesystem>

#include "campaign/main_menu.h"
#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "gui/gui.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "profile/options.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "profile/profile_name.h"
#include "rig/game.h"
#include "rig/input_script.h"
#include "rig/rig.h"

namespace {

struct Spot {
    float x, y;
};
constexpr Spot kNew{388, 568};
constexpr Spot kRename{512, 568};
constexpr Spot kDelete{636, 568};
constexpr Spot kOk{512, 626};
constexpr Spot kYes{430, 484};  // the question's
constexpr Spot kNo{594, 484};

constexpr long kShown = 20;     // frames until a screen or dialog has faded in
constexpr long kGiveUp = 1200;  // a script that went wrong still ends the screen

/// A point inside row k (from 0), at x.
Spot row(int k, float x = 512) {
    return {x, 260.0f + 32 * k + 12};
}

class ProfileScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig::BootGame(1024, 768);
        profileManager->setup();
        mainMenu->setup();
        options->Setup();
        // The screen is opened from the options overlay over the title screen.
        options->ekran = mainMenu.get();
        options->alpha = 1;
        options->fade = 0.5f;
    }

    void makeProfiles(std::initializer_list<const char*> names) {
        for (const char* name : names) profileManager->CreateNewProfile(name);
    }
    TProfile* at(int k) { return profileManager->profiles[k].get(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& each : profileManager->profiles) out.push_back(each->name);
        return out;
    }
    static void type(rig::InputScript& s, long frame, const std::u32string& text) {
        s.at(frame, [text] {
            for (char32_t c : text) plat::headless::TypeChar(static_cast<int>(c));
        });
    }
    std::string listFile() const { return myDocsFolder + "/Profiles/profiles.dat"; }

    /// Runs the screen with the script, which closes whatever is open at kGiveUp if it
    /// went wrong: a name dialog, a question, then the screen.
    void run() {
        type(script, kGiveUp, U"\x1b");
        script.key(kGiveUp, plat::key::Escape).click(kGiveUp + 40, kOk).start();
        profileManager->mainLoop();
        EXPECT_LT(script.frames(), kGiveUp);
    }

    rig::InputScript script;
};

TEST_F(ProfileScreenTest, NewMakesTheTypedNameCurrentAndOkSavesThePick) {
    makeProfiles({"ANN"});
    script.click(kShown, kNew).shoot(kShown + 2 + kShown + 4, "/tmp/tessarin-profile-new.png");
    type(script, kShown + 2 + kShown + 5, U"\b\b\b\b\b\bbob\r");
    script.click(kShown + 2 + kShown + 60, kOk);
    run();
    EXPECT_EQ(names(), (std::vector<std::string>{"ANN", "BOB"}));
    EXPECT_EQ(profileManager->profile, at(1));
    const auto list = loadRCMFile(listFile());
    EXPECT_EQ(list->getInt("profiles::i"), 2);
    EXPECT_EQ(list->getInt("profiles::pickedProfile"), 2);
    EXPECT_EQ(list->getString("profiles::profile2", 0), "66_79_66");
}

TEST_F(ProfileScreenTest, ACancelledNewStillSavesTheList) {
    makeProfiles({"ANN"});
    script.click(kShown, kNew).key(kShown + 2 + kShown, plat::key::Escape);
    type(script, kShown + 2 + kShown, U"\x1b");
    script.at(kShown + 2 + kShown + 40, [this] {
        EXPECT_TRUE(plat::Exists(listFile()));
        EXPECT_EQ(profileManager->profiles.size(), 1u);
    });
    script.click(kShown + 2 + kShown + 45, kOk);
    run();
    EXPECT_EQ(names(), std::vector<std::string>{"ANN"});
}

TEST_F(ProfileScreenTest, RenameReplacesTheCurrentName) {
    makeProfiles({"BOB", "EVE"});
    profileManager->profile = at(0);
    script.click(kShown, kRename);
    type(script, kShown + 2 + kShown, U"\b\b\bann\r");
    script.click(kShown + 2 + kShown + 50, kOk);
    run();
    EXPECT_EQ(names(), (std::vector<std::string>{"ANN", "EVE"}));
    EXPECT_EQ(loadRCMFile(listFile())->getString("profiles::profile1", 0), "65_78_78");
    EXPECT_TRUE(plat::Exists(myDocsFolder + "/Profiles/65_78_78/profile.dat"));
}

// A folder that is off the list still holds a player: one left off after a damaged
// list, or one deleted. NEW with that name takes a sound profile up again, as the first
// start does with the default name; RENAME keeps it aside. An unreadable one, or a copy
// of another player's, is kept aside by both. Nothing is overwritten.
TEST_F(ProfileScreenTest, NewAndRenameNeverOverwriteAFolderOffTheList) {
    struct Case {
        const char* what;
        bool rename;
        const char* holds;   ///< the name in the folder's profile file; "" unreadable
        const char* keptAs;  ///< where the folder's old file goes, "" nowhere
    };
    const std::string profiles = myDocsFolder + "/Profiles/";
    const std::string bob = profiles + "66_79_66";
    for (const Case c :
         {Case{"new, sound", false, "BOB", ""}, Case{"new, a copy of EVE's", false, "EVE", ".kept"},
          Case{"new, unreadable", false, "", ".damaged"},
          Case{"rename, sound", true, "BOB", ".kept"},
          Case{"rename, unreadable", true, "", ".damaged"}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(myDocsFolder + "/Profiles");
        ASSERT_TRUE(plat::CreateDir(myDocsFolder + "/Profiles"));
        profileManager->profiles.clear();
        makeProfiles({"ANN"});
        if (*c.holds) {
            TProfile earlier;
            earlier.name = c.holds;
            earlier.CurrMusic = 7;
            earlier.QUEST_GetLevelData(1, 1)->played = true;
            ASSERT_TRUE(earlier.Save());
            const std::string saved = profiles + earlier.GetId();
            if (saved != bob) {
                ASSERT_TRUE(plat::MovePath(saved, bob));
            }
        } else {
            rig::WriteFile(bob + "/profile.dat", "profile {\n");
        }
        const std::string before = rig::ReadFile(bob + "/profile.dat");

        rig::InputScript s;
        s.click(kShown, c.rename ? kRename : kNew);
        type(s, kShown + 2 + kShown, c.rename ? U"\b\b\bbob\r" : U"\b\b\b\b\b\bbob\r");
        s.click(kShown + 2 + kShown + 60, kOk);
        type(s, kGiveUp, U"\x1b");
        s.key(kGiveUp, plat::key::Escape).click(kGiveUp + 40, kOk).start();
        profileManager->mainLoop();
        EXPECT_LT(s.frames(), kGiveUp);

        ASSERT_EQ(names(), c.rename ? std::vector<std::string>{"BOB"}
                                    : (std::vector<std::string>{"ANN", "BOB"}));
        TProfile* taken = profileManager->profile;
        ASSERT_EQ(taken->name, "BOB");
        const bool takenUp = !*c.keptAs;
        EXPECT_EQ(taken->CurrMusic, takenUp ? 7 : 0);
        EXPECT_EQ(taken->QUEST_LevelPlayed(1, 1), takenUp);
        if (*c.keptAs) {
            EXPECT_EQ(rig::ReadFile(bob + c.keptAs + "/profile.dat"), before);
        }
        // What the folder holds now is the current BOB's own save.
        EXPECT_EQ(loadProfile(bob + "/profile.dat")->CurrMusic, takenUp ? 7 : 0);
        const std::string entry = c.rename ? "profiles::profile1" : "profiles::profile2";
        EXPECT_EQ(loadRCMFile(listFile())->getString(entry, 0), "66_79_66");
    }
}

TEST_F(ProfileScreenTest, DeleteAsksFirstThenTheFirstProfileIsCurrent) {
    makeProfiles({"ANN", "BOB", "EVE"});
    profileManager->profile = at(1);
    script.click(kShown, kDelete)
        .shoot(kShown + 2 + kShown, "/tmp/tessarin-profile-delete.png")
        .click(kShown + 2 + kShown + 2, kNo)
        .click(kShown + 2 + kShown + 40, kDelete)
        .click(kShown + 2 + kShown + 40 + 2 + kShown, kYes)
        .click(kShown + 2 + kShown + 40 + 2 + kShown + 40, kOk);
    run();
    EXPECT_EQ(names(), (std::vector<std::string>{"ANN", "EVE"}));
    EXPECT_EQ(profileManager->profile, at(0));
}

TEST_F(ProfileScreenTest, ARowPicksItsProfileAcrossItsWholeWidth) {
    makeProfiles({"ANN", "BOB", "EVE"});
    script.shoot(kShown, "/tmp/tessarin-profile-screen.png")
        .click(kShown, row(1, 205))
        .at(kShown + 4, [this] { EXPECT_EQ(profileManager->profile, at(1)); })
        .click(kShown + 6, row(2, 595))
        .at(kShown + 10, [this] { EXPECT_EQ(profileManager->profile, at(2)); })
        .click(kShown + 12, Spot{512, 260 + 32 * 2 + 24 + 2})  // between two rows
        .click(kShown + 16, Spot{190, row(0).y})               // beside the rows
        .click(kShown + 20, kOk);
    run();
    EXPECT_EQ(profileManager->profile, at(2));
    EXPECT_EQ(loadRCMFile(listFile())->getInt("profiles::pickedProfile"), 3);
}

TEST_F(ProfileScreenTest, ALongCurrentNameAndItsTickStayInsideTheList) {
    makeProfiles({"WWWWWWWWWWWWWWW"});
    // In the first row: the orange of the current name, and the green inside the tick.
    int nameLeft = 1024, nameRight = -1, tickLeft = 1024;
    script.at(kShown, [&] {
        const std::vector<std::uint8_t> rgba = plat::headless::FramePixels();
        for (int y = 258; y < 292; ++y) {
            for (int x = 0; x < 1024; ++x) {
                const std::uint8_t* p = &rgba[4 * (y * 1024 + x)];
                if (p[0] > 200 && p[1] > 60 && p[1] < 140 && p[2] < 40) {
                    nameLeft = std::min(nameLeft, x);
                    nameRight = std::max(nameRight, x);
                }
                if (p[0] < 60 && p[1] > 70 && p[1] < 100 && p[2] > 55 && p[2] < 85) {
                    tickLeft = std::min(tickLeft, x);
                }
            }
        }
    });
    script.click(kShown, kOk);
    run();
    ASSERT_GE(nameRight, 0) << "no current name drawn";
    // The list's dark well runs from x 334 to 690.
    EXPECT_GE(nameLeft, 336);
    EXPECT_LE(nameRight, 688);
    ASSERT_LT(tickLeft, 1024) << "no tick drawn";
    EXPECT_GE(tickLeft, 336);
}

TEST_F(ProfileScreenTest, OffersDeleteWithTwoAndNewBelowEight) {
    struct Case {
        int profiles;
        bool canDelete, canAdd;
    };
    for (const Case c : {Case{1, false, true}, Case{2, true, true}, Case{7, true, true},
                         Case{8, true, false}, Case{9, true, true}}) {
        SCOPED_TRACE(c.profiles);
        profileManager->profiles.clear();
        for (int k = 0; k < c.profiles; ++k)
            profileManager->CreateNewProfile("P" + std::to_string(k));
        rig::InputScript s;
        s.at(2,
             [c] {
                 EXPECT_EQ(profileManager->gui->GetObject("DELETE")->visible != 0, c.canDelete);
                 EXPECT_EQ(profileManager->gui->GetObject("NEW")->visible != 0, c.canAdd);
             })
            .click(kShown, kOk)
            .click(kGiveUp, kOk)
            .start();
        profileManager->mainLoop();
        EXPECT_EQ(profileManager->alpha, 0);  // and it opens transparent again next time
    }
}

}  // namespace
