// Every file the game saves, damaged on disk the ways a crash, a full disk or a stray
// tool leave it: the real game still starts to the title screen, says what it could not
// use, and leaves the other profile's files as they were.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "frame/control.h"
#include "frame/folders.h"
#include "frame/program.h"
#include "platform/headless.h"
#include "profile/profile_manager.h"
#include "promo/newsletter.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

namespace fs = std::filesystem;

// The title screen has faded in and made sure there is a profile.
constexpr long kTitleShown = 90;

const std::string kAnna = "65_78_78_65";
const std::string kBob = "66_79_66";

/// A player halfway through the first stage of both campaigns, on the map.
std::string profileText(const std::string& name, int music) {
    std::string stages;
    for (const char* group : {"stagesPicross", "stagesFill"}) {
        stages += std::string("\t") + group +
                  " {\n\t\ti = 1\n\t\tstage1 {\n\t\t\tid = 1\n\t\t\tplayed = 0\n"
                  "\t\t\tunlocked = 1\n\t\t\tlevels = 1\n\t\t\tunlockShow = 1\n"
                  "\t\t\tstoryRead = 1\n\t\t\tlevel1 = 1, 1, 1\n\t\t}\n\t}\n";
    }
    return "profile {\n\tdata {\n\t\tname = \"" + name +
           "\"\n\t\ttryb = 1\n\t\tgameType = \"NORMAL\"\n"
           "\t\tactLevelId_Picross = 2\n\t\tactStageId_Picross = 1\n"
           "\t\tactLevelId_Fill = 2\n\t\tactStageId_Fill = 1\n"
           "\t\ttrybPicrossEnd = 0\n\t\ttrybFillEnd = 0\n"
           "\t\tscreenPicross = \"MAP-SCREEN\"\n\t\tscreenFill = \"MAP-SCREEN\"\n"
           "\t\tmusic = " +
           std::to_string(music) + "\n\t\ttool = 0\n\t}\n" + stages +
           "\ttutorial {\n\t\ti = 0\n\t}\n}\n";
}

std::string velmora() {
    return HomeDir() + "/Library/Preferences/.Velmora";
}

/// Every file under the home's save folders, by its path below them.
std::map<std::string, std::string> filesUnder(const std::string& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = rig::ReadFile(entry.path());
    }
    return files;
}

enum class Damage { CutToHalf, Emptied, Scrambled, Folder, KilledWhileSaving };

const char* nameOf(Damage damage) {
    switch (damage) {
        case Damage::CutToHalf:
            return "cut to half";
        case Damage::Emptied:
            return "emptied";
        case Damage::Scrambled:
            return "scrambled";
        case Damage::Folder:
            return "replaced by a folder";
        case Damage::KilledWhileSaving:
            return "killed while saving";
    }
    return "";
}

/// What a save of the file killed halfway leaves beside it; its process is gone (no
/// process has so large an id).
std::string killedTemporary(const std::string& path) {
    return path + ".tmp-99999999-0";
}

void damage(const std::string& path, Damage how) {
    const std::string bytes = rig::ReadFile(path);
    switch (how) {
        case Damage::CutToHalf:
            rig::WriteFile(path, bytes.substr(0, bytes.size() / 2));
            break;
        case Damage::Emptied:
            rig::WriteFile(path, "");
            break;
        case Damage::Scrambled: {
            std::mt19937 random(9);
            std::string noise(bytes.size(), '\0');
            for (char& c : noise) c = static_cast<char>(random() & 0xff);
            rig::WriteFile(path, noise);
            break;
        }
        case Damage::Folder:
            fs::remove(path);
            rig::WriteFile(path + "/inside", "a file in the folder");
            break;
        case Damage::KilledWhileSaving:
            // The new file half written beside the old one, never renamed over it.
            rig::WriteFile(killedTemporary(path), bytes.substr(0, bytes.size() / 2));
            break;
    }
}

struct SaveFile {
    const char* what;
    std::string below;  ///< the path below the save folders
    /// What the console says when the file is cut, emptied or scrambled; "" nothing
    /// beyond going on.
    const char* says;
    /// The paths below the save folders that the run may rewrite: the game mends them.
    std::vector<std::string> mayChange;
    /// Whether the run to the title screen writes the file again.
    bool savedAtStart = true;
};

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool consoleHas(const std::string& words) {
    for (const std::string& line : plat::headless::ConsoleLines()) {
        if (line.find(words) != std::string::npos) return true;
    }
    return false;
}

class DamagedSaves : public ::testing::Test {
protected:
    void TearDown() override {
        NewsLetterOn = 0;
        bDir = rig::Resources();
    }

    /// A fresh game over a home holding ANNA and BOB, or the given files.
    void createGame(const std::map<std::string, std::string>* files = nullptr) {
        rig::CreateGame(1024, 768);
        NewsLetterOn = 1;  // the state is read at start-up
        const std::string root = velmora();
        if (files) {
            for (const auto& [below, bytes] : *files) rig::WriteFile(root + "/" + below, bytes);
            return;
        }
        const std::string profiles = root + "/Tessarin/Profiles/";
        rig::WriteFile(profiles + kAnna + "/profile.dat", profileText("ANNA", 1));
        rig::WriteFile(profiles + kBob + "/profile.dat", profileText("BOB", 2));
        rig::WriteFile(profiles + "profiles.dat",
                       "profiles {\n\ti = 2\n\tpickedProfile = 1\n\tprofile1 = \"" + kAnna +
                           "\"\n\tprofile2 = \"" + kBob + "\"\n}\n");
        rig::WriteFile(root + "/Newsletter.dat",
                       "NewsLetter {\n\tSubscribed = 0\n\tTessarin {\n\t\tSeconds = 5\n"
                       "\t\tMinutes = 1\n\t\tHowManyTimes = 1\n\t}\n}\n");
    }

    /// Runs the game to the title screen and closes it; the screen it was on.
    static std::string runToTitle() {
        long frames = 0;
        std::string where;
        plat::headless::OnFrame([&](long) {
            if (++frames == kTitleShown) {
                where = control->where;
                plat::headless::RequestClose();
            }
        });
        EXPECT_EQ(rig::ExitStatusOf([] { StartProgram(); }), 0);
        plat::headless::OnFrame({});
        return where;
    }
};

TEST_F(DamagedSaves, EachFileDamagedStillStartsAndSparesTheOtherProfile) {
    // A first run writes every file as the game writes it, the level files included.
    createGame();
    ASSERT_EQ(runToTitle(), "MAIN-MENU");
    const std::map<std::string, std::string> saved = filesUnder(velmora());
    const std::string profiles = "Tessarin/Profiles/";
    const std::string list = profiles + "profiles.dat";
    const std::string anna = profiles + kAnna + "/";
    const std::string settings = "Tessarin/Data/settings.dat";
    const std::vector<SaveFile> files = {
        {"settings", settings, "", {settings}},
        // The list is made again from the two folders and written anew.
        {"profile list", list, "the list is made again from 2 profile folders", {list}},
        // ANNA is left off the list, her folder kept as it is for whoever mends it.
        {"profile", anna + "profile.dat", "left off the list", {list}},
        {"Picross level",
         anna + "levelPicross.lvl",
         "Picross: the level in progress cannot be played; loading it afresh",
         {anna}},
        {"Fill level",
         anna + "levelFill.lvl",
         "Fill: the level in progress cannot be played; loading it afresh",
         {anna}},
        {"newsletter state", "Newsletter.dat", "", {}, false},
    };
    for (const SaveFile& file : files) ASSERT_EQ(saved.count(file.below), 1u) << file.below;

    for (const SaveFile& file : files) {
        for (Damage how : {Damage::CutToHalf, Damage::Emptied, Damage::Scrambled, Damage::Folder,
                           Damage::KilledWhileSaving}) {
            SCOPED_TRACE(std::string(file.what) + " " + nameOf(how));
            createGame(&saved);
            damage(velmora() + "/" + file.below, how);
            const auto before = filesUnder(velmora());
            plat::headless::ClearLogs();
            EXPECT_EQ(runToTitle(), "MAIN-MENU");

            if (how == Damage::Folder) {
                EXPECT_TRUE(consoleHas("it is a folder"));
            } else if (how != Damage::KilledWhileSaving && *file.says) {
                EXPECT_TRUE(consoleHas(file.says));
            }
            // A half-written file of a killed run is read by no one: the old file it was
            // to replace is still whole and saved again as it was, and that save clears
            // the half-written one away.
            const bool killed = how == Damage::KilledWhileSaving;
            const auto after = filesUnder(velmora());
            const std::string leftover = killedTemporary(file.below);
            if (killed) {
                EXPECT_EQ(after.count(leftover), file.savedAtStart ? 0u : 1u);
            }
            for (const auto& [below, bytes] : before) {
                if (killed && below == leftover) continue;
                const bool mended =
                    !killed && std::any_of(file.mayChange.begin(), file.mayChange.end(),
                                           [&](const std::string& prefix) {
                                               return startsWith(below, prefix);
                                           });
                if (mended && !startsWith(below, profiles + kBob)) continue;
                EXPECT_EQ(after.count(below) ? after.at(below) : "(gone)", bytes) << below;
            }
            if (file.below == anna + "profile.dat" && !killed) {
                // Nothing about the position of a profile that is not taken up.
                EXPECT_FALSE(consoleHas("names no level"));
            }
            if (file.below == list && !killed && how != Damage::Folder) {
                ASSERT_EQ(after.count(list), 1u);
                EXPECT_NE(after.at(list).find(kAnna), std::string::npos);
                EXPECT_NE(after.at(list).find(kBob), std::string::npos);
            }
            // Writes go through a temporary file that is renamed or removed.
            for (const auto& entry : after) {
                if (!killed) {
                    EXPECT_EQ(entry.first.find(".tmp-"), std::string::npos) << entry.first;
                }
            }
        }
    }
}

TEST_F(DamagedSaves, WritesThatFailMidwayKeepTheOldFilesWhole) {
    createGame();
    ASSERT_EQ(runToTitle(), "MAIN-MENU");
    const std::map<std::string, std::string> saved = filesUnder(velmora());

    // Every write beyond a few bytes fails part of the way, as on a full disk: the run's
    // closing saves all stop after their first bytes.
    createGame(&saved);
    plat::headless::ClearLogs();
    const std::string where = [&] {
        const rig::WritesFailBeyond fullDisk(16);
        return runToTitle();
    }();

    EXPECT_EQ(where, "MAIN-MENU");
    EXPECT_TRUE(consoleHas("Could not save"));
    EXPECT_EQ(filesUnder(velmora()), saved);  // no temporary file left either
}

/// The text with the first `from` after `after` replaced by `to`.
std::string replacedAfter(std::string text, const std::string& after, const std::string& from,
                          const std::string& to) {
    const std::size_t at = text.find(from, text.find(after));
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Damaged numbers are read within what the board and the campaign hold, and written back
// so at the start: nothing of a player's progress goes, and nothing made up stays.
TEST_F(DamagedSaves, DamagedNumbersAreReadWithinWhatTheGameHoldsAndWrittenBackSo) {
    createGame();
    ASSERT_EQ(runToTitle(), "MAIN-MENU");
    std::map<std::string, std::string> files = filesUnder(velmora());
    const std::string anna = "Tessarin/Profiles/" + kAnna + "/";
    std::string& profile = files[anna + "profile.dat"];
    profile = replacedAfter(profile, "stagesPicross", "i = 1", "i = -1");
    profile = replacedAfter(profile, "stagesFill", "levels = 1", "levels = 99999999");
    files[anna + "levelPicross.lvl"] =
        replacedAfter(files[anna + "levelPicross.lvl"], "data", "scale = 1", "scale = 1e30");
    files[anna + "levelFill.lvl"] =
        replacedAfter(files[anna + "levelFill.lvl"], "data", "scale = 1", "scale = -3");

    createGame(&files);
    ASSERT_EQ(runToTitle(), "MAIN-MENU");
    const auto after = filesUnder(velmora());
    const std::string written = after.at(anna + "profile.dat");
    EXPECT_NE(written.find("stagesPicross {\n\t\ti = 1\n\t\tstage1 {"), std::string::npos)
        << written;
    EXPECT_EQ(written.find("99999999"), std::string::npos);
    EXPECT_EQ(std::count(written.begin(), written.end(), '='),
              std::count(profile.begin(), profile.end(), '='));
    for (const char* level : {"levelPicross.lvl", "levelFill.lvl"}) {
        EXPECT_NE(after.at(anna + level).find("scale = 1\n"), std::string::npos) << level;
    }
}

/// True when a second copy of the game, opening the lock file on its own, would be refused.
bool lockIsHeld() {
    const int fd = ::open(RunningLockFile().c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// The save folders removed while the game runs are made again by the saves, as by the
// first start: nothing of the run is lost at quit, and nobody is told of a failure. The
// first save after the removal locks the game's lock file again, so a second copy started
// then is still turned away.
TEST_F(DamagedSaves, SaveFoldersRemovedWhileTheGameRunsAreMadeAgain) {
    createGame();
    ASSERT_EQ(runToTitle(), "MAIN-MENU");
    const std::map<std::string, std::string> saved = filesUnder(velmora());

    createGame(&saved);
    plat::headless::ClearLogs();
    long frames = 0;
    bool lockedBefore = false, lockedAfterTheSave = false;
    plat::headless::OnFrame([&](long) {
        if (++frames == kTitleShown) {
            lockedBefore = lockIsHeld();
            fs::remove_all(velmora() + "/Tessarin");
            profileManager->saveProfiles();
            lockedAfterTheSave = lockIsHeld();
            plat::headless::RequestClose();
        }
    });
    EXPECT_EQ(rig::ExitStatusOf([] { StartProgram(); }), 0);
    plat::headless::OnFrame({});
    EXPECT_TRUE(lockedBefore);
    EXPECT_TRUE(lockedAfterTheSave);
    EXPECT_EQ(filesUnder(velmora()), saved);
    EXPECT_FALSE(consoleHas("Could not save"));
    EXPECT_TRUE(plat::headless::Notifications().empty());
}

}  // namespace
