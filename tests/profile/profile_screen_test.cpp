// The profile screen over the options overlay: NEW through the name dialog, RENAME,
// DELETE after the question, picking a row, the buttons it offers, OK's save, a long
// name that stays inside the list, and the folders that renamed and deleted players leave
// behind, which no new player inherits.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "campaign/main_menu.h"
#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "gui/gui.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/text.h"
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
constexpr Spot kYes{430, 446};  // the question's
constexpr Spot kNo{594, 446};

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
    std::string profilesFolder() const { return myDocsFolder + "/Profiles/"; }
    std::string listFile() const { return profilesFolder() + "profiles.dat"; }

    /// The keys that clear the name dialog's starting text and type the name.
    static std::u32string retyped(const std::string& from, const std::u32string& name) {
        return std::u32string(plat::CharCount(from), U'\b') + name + U"\r";
    }
    /// A player who has won a level and heard a few tunes.
    static TProfile withProgress(const std::string& name) {
        TProfile player;
        player.name = name;
        player.CurrMusic = 7;
        player.QUEST_GetLevelData(1, 1)->played = true;
        return player;
    }
    static bool consoleHas(const std::string& words) {
        const auto& lines = plat::headless::ConsoleLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(words) != std::string::npos;
        });
    }

    /// Runs the screen with the script, which closes whatever is open at kGiveUp if it
    /// went wrong: a name dialog, a question, then the screen.
    void run() { run(script); }
    static void run(rig::InputScript& s) {
        type(s, kGiveUp, U"\x1b");
        s.key(kGiveUp, plat::key::Escape).click(kGiveUp + 40, kOk).start();
        profileManager->mainLoop();
        EXPECT_LT(s.frames(), kGiveUp);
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

// A folder off the list holds somebody who is not a listed player: one renamed or deleted,
// a copy of another player's, or a damaged one. Neither NEW nor RENAME hands it to the
// player who takes its name, nor overwrites it: it is moved aside whole.
TEST_F(ProfileScreenTest, NewAndRenameMoveAsideAFolderOffTheList) {
    struct Case {
        const char* what;
        bool rename;
        const char* holds;   ///< the name in the folder's profile file; "" unreadable
        const char* keptAs;  ///< where the folder goes
        /// What takes the name <id>.kept beforehand when it goes to ".kept-2": a folder
        /// moved aside earlier, or a link that leads nowhere.
        bool danglingLink = false;
    };
    const std::string bob = profilesFolder() + "66_79_66";
    for (const Case c : {Case{"new, same name", false, "BOB", ".kept"},
                         Case{"new, a copy of EVE's", false, "EVE", ".kept"},
                         Case{"new, unreadable", false, "", ".damaged"},
                         Case{"new, with a folder kept before", false, "BOB", ".kept-2"},
                         Case{"new, with a dangling link", false, "BOB", ".kept-2", true},
                         Case{"rename, same name", true, "BOB", ".kept"},
                         Case{"rename, a copy of EVE's", true, "EVE", ".kept"},
                         Case{"rename, unreadable", true, "", ".damaged"}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(profilesFolder());
        ASSERT_TRUE(plat::CreateDir(profilesFolder()));
        profileManager->profiles.clear();
        makeProfiles({"ANN"});
        at(0)->CurrMusic = 3;
        if (*c.holds) {
            TProfile earlier = withProgress(c.holds);
            ASSERT_TRUE(earlier.Save());
            const std::string saved = profilesFolder() + earlier.GetId();
            if (saved != bob) {
                ASSERT_TRUE(plat::MovePath(saved, bob));
            }
        } else {
            rig::WriteFile(bob + "/profile.dat", "profile {\n");
        }
        rig::WriteFile(bob + "/levelPicross.lvl", "board");
        if (c.danglingLink) {
            std::filesystem::create_symlink(bob + ".nowhere", bob + ".kept");
        } else if (std::string(c.keptAs) == ".kept-2") {
            rig::WriteFile(bob + ".kept/profile.dat", "kept before");
        }
        const std::string before = rig::ReadFile(bob + "/profile.dat");

        rig::InputScript s;
        s.click(kShown, c.rename ? kRename : kNew);
        type(s, kShown + 2 + kShown, retyped(c.rename ? "ANN" : profileManager->txtPlayer, U"bob"));
        s.click(kShown + 2 + kShown + 60, kOk);
        run(s);

        ASSERT_EQ(names(), c.rename ? std::vector<std::string>{"BOB"}
                                    : (std::vector<std::string>{"ANN", "BOB"}));
        // The current BOB is ANN renamed, with her progress, or a new player with none.
        const int ownMusic = c.rename ? 3 : 0;
        EXPECT_EQ(profileManager->profile->CurrMusic, ownMusic);
        EXPECT_FALSE(profileManager->profile->QUEST_LevelPlayed(1, 1));
        EXPECT_EQ(loadProfile(bob + "/profile.dat")->CurrMusic, ownMusic);
        EXPECT_FALSE(plat::Exists(bob + "/levelPicross.lvl"));
        EXPECT_EQ(rig::ReadFile(bob + c.keptAs + "/profile.dat"), before);
        EXPECT_EQ(rig::ReadFile(bob + c.keptAs + "/levelPicross.lvl"), "board");
        if (std::string(c.keptAs) == ".kept-2" && !c.danglingLink) {
            EXPECT_EQ(rig::ReadFile(bob + ".kept/profile.dat"), "kept before");
        }
        EXPECT_TRUE(consoleHas("kept as " + bob + c.keptAs));
        const std::string entry = c.rename ? "profiles::profile1" : "profiles::profile2";
        EXPECT_EQ(loadRCMFile(listFile())->getString(entry, 0), "66_79_66");
    }
}

// With every name beside it taken, the folder in a renamed player's way stays where it is:
// the player keeps out of it, the list naming their last save, until renamed again.
TEST_F(ProfileScreenTest, RenameKeepsOutOfAFolderThatCannotBeMovedAside) {
    makeProfiles({"ANN"});
    at(0)->CurrMusic = 3;
    ASSERT_TRUE(profileManager->saveProfiles());
    ASSERT_TRUE(withProgress("BOB").Save());
    const std::string bob = profilesFolder() + "66_79_66";
    const std::string before = rig::ReadFile(bob + "/profile.dat");
    for (int n = 1; n <= plat::kMostFreeNames; ++n) {
        rig::WriteFile(bob + ".kept" + (n == 1 ? "" : "-" + std::to_string(n)), "taken");
    }
    const auto renameTo = [this](const std::string& from, const std::u32string& name) {
        rig::InputScript s;
        s.click(kShown, kRename);
        type(s, kShown + 2 + kShown, retyped(from, name));
        s.click(kShown + 2 + kShown + 50, kOk);
        run(s);
    };

    plat::headless::ClearLogs();
    renameTo("ANN", U"bob");
    EXPECT_EQ(names(), std::vector<std::string>{"BOB"});
    EXPECT_EQ(rig::ReadFile(bob + "/profile.dat"), before);
    EXPECT_TRUE(consoleHas("Profile BOB not saved"));
    EXPECT_EQ(loadRCMFile(listFile())->getString("profiles::profile1", 0), "65_78_78");

    renameTo("BOB", U"eve");
    EXPECT_EQ(loadRCMFile(listFile())->getString("profiles::profile1", 0), "69_86_69");
    EXPECT_EQ(loadProfile(profilesFolder() + "69_86_69/profile.dat")->CurrMusic, 3);
    EXPECT_EQ(rig::ReadFile(bob + "/profile.dat"), before);
}

// The trials that handed a new player somebody else's stages: the folder that a rename or
// a deletion leaves on disk is in the way of the next player of that name.
TEST_F(ProfileScreenTest, NewAfterARenameOrADeletionStartsAnEmptyPlayer) {
    enum class Step { RenameToZed, RenameToBob, Delete, NewBob, NewZed, Ok };
    using enum Step;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* newName;
        const char* keeps;  ///< the listed player who still holds BOB's progress, or ""
    };
    for (const Case& c :
         {Case{"rename, then new with the old name", {RenameToZed, Ok, NewBob, Ok}, "BOB", "ZED"},
          Case{"the same before the rename is saved", {RenameToZed, NewBob, Ok}, "BOB", "ZED"},
          Case{"rename back and forth, then new",
               {RenameToZed, Ok, RenameToBob, Ok, NewZed, Ok},
               "ZED",
               "BOB"},
          Case{"delete, then new", {Delete, Ok, NewBob, Ok}, "BOB", ""}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(profilesFolder());
        ASSERT_TRUE(plat::CreateDir(profilesFolder()));
        profileManager->profiles.clear();
        profileManager->profiles.push_back(std::make_unique<TProfile>(withProgress("BOB")));
        makeProfiles({"EVE"});
        profileManager->profile = at(0);
        ASSERT_TRUE(profileManager->saveProfiles());
        plat::headless::ClearLogs();

        // Each visit to the screen ends with OK; a dialog is given time to open and close.
        std::string current = "BOB";
        auto s = std::make_unique<rig::InputScript>();
        long frame = kShown;
        for (const Step step : c.steps) {
            switch (step) {
                case RenameToZed:
                case RenameToBob:
                    s->click(frame, kRename);
                    type(*s, frame + 2 + kShown,
                         retyped(current, step == RenameToZed ? U"zed" : U"bob"));
                    current = step == RenameToZed ? "ZED" : "BOB";
                    break;
                case NewBob:
                case NewZed:
                    s->click(frame, kNew);
                    type(*s, frame + 2 + kShown,
                         retyped(profileManager->txtPlayer, step == NewBob ? U"bob" : U"zed"));
                    current = step == NewBob ? "BOB" : "ZED";
                    break;
                case Delete:
                    s->click(frame, kDelete).click(frame + 2 + kShown, kYes);
                    current = "EVE";
                    break;
                case Ok:
                    s->click(frame, kOk);
                    run(*s);
                    s = std::make_unique<rig::InputScript>();
                    frame = kShown;
                    continue;
            }
            frame += 2 + kShown + 60;
        }

        const std::string freshId = profileManager->profile->GetId();
        // Also as the next start reads it.
        for (const bool reloaded : {false, true}) {
            SCOPED_TRACE(reloaded ? "after loading again" : "on the screen");
            if (reloaded) profileManager->loadProfiles();
            const auto named = [](const std::string& name) -> TProfile* {
                for (const auto& each : profileManager->profiles) {
                    if (each->name == name) return each.get();
                }
                return nullptr;
            };
            const TProfile* fresh = named(c.newName);
            ASSERT_NE(fresh, nullptr);
            EXPECT_EQ(fresh, profileManager->profile);
            EXPECT_EQ(fresh->CurrMusic, 0);
            EXPECT_FALSE(fresh->QUEST_LevelPlayed(1, 1));
            EXPECT_EQ(named("EVE")->CurrMusic, 0);
            if (*c.keeps) {
                ASSERT_NE(named(c.keeps), nullptr);
                EXPECT_EQ(named(c.keeps)->CurrMusic, 7);
                EXPECT_TRUE(named(c.keeps)->QUEST_LevelPlayed(1, 1));
            }
            EXPECT_EQ(profileManager->profiles.size(), *c.keeps ? 3u : 2u);
        }
        // Nothing is lost: what stood in the new player's way is kept aside.
        const std::string kept = profilesFolder() + freshId + ".kept/profile.dat";
        EXPECT_EQ(loadProfile(kept)->CurrMusic, 7);
        EXPECT_TRUE(consoleHas("kept as"));
        EXPECT_FALSE(consoleHas("taken up again"));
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

// Twelve players' folders and no list, as deleted and renamed players leave them: the list
// made again keeps to its eight rows, every listed player can be picked, and a click on
// RENAME renames the current player, not one whose row would lie under the button.
TEST_F(ProfileScreenTest, EveryListedPlayerHasARowAndNoRowLiesUnderTheButtons) {
    for (const char* name :
         {"AMY", "BEN", "CAT", "DAN", "EVE", "FAY", "GUS", "HAL", "IDA", "JON", "KIT", "LEO"}) {
        TProfile player;
        player.name = name;
        ASSERT_TRUE(player.Save());
    }
    profileManager->loadProfiles();
    ASSERT_FALSE(profileManager->profiles.empty());
    long frame = kShown;
    for (int k = 7; k >= 0; --k, frame += 6) {
        script.click(frame, row(k)).at(frame + 4, [this, k] {
            ASSERT_LT(static_cast<std::size_t>(k), profileManager->profiles.size());
            EXPECT_EQ(profileManager->profile, at(k)) << "row " << k;
        });
    }
    script.click(frame, kRename).at(frame + 4, [this] {
        EXPECT_EQ(profileManager->profile, at(0)) << "the click picked a row";
        EXPECT_EQ(profileName->editedProf, at(0));
    });
    type(script, frame + 2 + kShown, U"\x1b");
    script.click(frame + 2 + kShown + 50, kOk);
    run();
    EXPECT_EQ(names(),
              (std::vector<std::string>{"AMY", "BEN", "CAT", "DAN", "EVE", "FAY", "GUS", "HAL"}));
    EXPECT_EQ(profileManager->profile->name, "AMY");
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

TEST_F(ProfileScreenTest, NamesStandInTheMiddleOfTheirBands) {
    // White names, one with accents and a cedilla; the last one made is current (orange).
    makeProfiles({"PLAYER", "\xc3\x85\xc3\x87\xc3\x89", "ADA"});
    std::vector<int> inkRows;  // of the list, from y 255: how many white pixels each holds
    script.at(kShown, [&] {
        const std::vector<std::uint8_t> rgba = plat::headless::FramePixels();
        for (int y = 255; y < 330; ++y) {
            int n = 0;
            for (int x = 340; x < 684; ++x) {
                const std::uint8_t* p = &rgba[4 * (y * 1024 + x)];
                n += p[0] > 200 && p[1] > 200 && p[2] > 200;
            }
            inkRows.push_back(n);
        }
    });
    script.click(kShown, kOk);
    run();
    ASSERT_EQ(inkRows.size(), 75u);
    const auto inkBetween = [&](int from, int to) {  // first and last row with ink
        std::pair<int, int> found{-1, -1};
        for (int y = from; y < to; ++y) {
            if (inkRows[y - 255] == 0) continue;
            if (found.first < 0) found.first = y;
            found.second = y;
        }
        return found;
    };
    // The bands stand at y 263 + 32k, 29 units tall, 3 apart.
    const auto [capsTop, capsBottom] = inkBetween(255, 294);
    ASSERT_GE(capsTop, 0) << "no name in the first row";
    EXPECT_GE(capsTop - 263, 4) << "room above the capitals";
    EXPECT_GE(292 - capsBottom, 4) << "room below the capitals";
    EXPECT_LE(std::abs((capsTop - 263) - (292 - capsBottom)), 2) << "in the band's middle";
    // Accents and a cedilla may reach into the gaps, never into the next bands.
    const auto [accentTop, cedillaBottom] = inkBetween(292, 327);
    ASSERT_GE(accentTop, 0) << "no name in the second row";
    EXPECT_GE(accentTop, 292);
    EXPECT_LT(cedillaBottom, 327);
}

TEST_F(ProfileScreenTest, OffersDeleteWithTwoAndNewBelowEight) {
    struct Case {
        int profiles;
        bool canDelete, canAdd;
    };
    // Nine is more than the list ever holds; NEW would only make a tenth with no row.
    for (const Case c : {Case{1, false, true}, Case{2, true, true}, Case{7, true, true},
                         Case{8, true, false}, Case{9, true, false}}) {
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
