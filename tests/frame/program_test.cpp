/*
 * Runs the program from its start to its exit: where it finds resources, how it closes, how a
 * second copy is refused, and how bad screen names or a missing file are handled. StartProgram
 * does not return normally, so rig::ExitStatusOf runs it and hands back the exit status. Frame
 * callbacks end a run by requesting a close after a set number of frames. Since these callbacks
 * hold references to a test's locals, they are replaced by an empty one before the test ends.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "frame/control.h"
#include "frame/folders.h"
#include "frame/program.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "profile/profile_manager.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

/// Every file under the folder, by path, with its bytes.
std::map<std::string, std::string> filesUnder(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Folders themselves are left out, so comparing two of these maps shows new, lost or
        // changed files but not a new empty folder.
        if (entry.is_regular_file()) files[entry.path().string()] = rig::ReadFile(entry.path());
    }
    return files;
}

/// Another copy of the game, as far as the lock goes: a process that holds the home's lock
/// until it is killed.
class AnotherCopy {
public:
    // The child takes the lock and reports one byte through the pipe, and the parent's read waits
    // for that byte. The constructor therefore returns only once the lock is settled, and
    // holdsTheLock() tells how it went.
    explicit AnotherCopy(const std::string& lockFile) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT, 0644);
            // LOCK_NB makes a lock that is already taken fail at once. A waiting flock would leave
            // the parent stuck in its read.
            const char held = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
            (void)!write(ready[1], &held, 1);
            // The child must never leave this loop, or it would go on to run the tests as a second
            // test program.
            for (;;) pause();
        }
        // With the parent's write end closed, a child that dies before writing gives the read an
        // end of file, not an endless wait.
        close(ready[1]);
        char held = 0;
        holds_ = pid_ > 0 && read(ready[0], &held, 1) == 1 && held == 1;
        close(ready[0]);
    }
    // The object owns its process; a copy would kill and reap the same pid a second time.
    AnotherCopy(const AnotherCopy&) = delete;
    AnotherCopy& operator=(const AnotherCopy&) = delete;
    ~AnotherCopy() { killHard(); }

    bool holdsTheLock() const { return holds_; }
    /// As `kill -9` does: nothing of it runs any more.
    void killHard() {
        // A failed fork leaves -1 here, and kill(-1, ...) would signal every process the user may
        // signal. The same test makes a second call harmless, as when the destructor follows an
        // explicit kill.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Waiting reaps the child and makes sure it has ended. Its descriptors are closed by then,
        // which is what releases the flock.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool holds_ = false;
};

TEST(Program, FindsItsResourcesBesideTheExecutable) {
    struct Case {
        std::string executable, folder;
    };
    // The first .app folder on the path is the one used, so the nested Y.app resolves to X.app. A
    // .debug before .app is dropped, and a path with no bundle falls back to a relative folder.
    const Case cases[] = {
        {"/a/Tessarin.app/Contents/MacOS/Tessarin", "/a/Tessarin.app/Contents/Resources/"},
        {"/a/Tessarin.debug.app/Contents/MacOS/Tessarin", "/a/Tessarin.app/Contents/Resources/"},
        {"/a/X.app/b/Y.app/Contents/MacOS/Y", "/a/X.app/Contents/Resources/"},
        {"/usr/bin/tessarin", "app/Contents/Resources/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourceFolderFor(c.executable), c.folder) << c.executable;
}

TEST(Program, StartsOnTheTitleScreenAndEndsCleanlyOnAClose) {
    rig::CreateGame(1440, 900);
    long frames = 0;
    plat::headless::OnFrame([&](long) {
        // The count goes on past 90, so the picture is saved and the close requested just once.
        if (++frames == 90) {
            EXPECT_TRUE(plat::headless::SaveFramePng(rig::MakeTempDir() + "/title.png"));
            plat::headless::RequestClose();
        }
    });
    EXPECT_EQ(rig::ExitStatusOf([] { StartProgram(); }), 0);
    plat::headless::OnFrame({});
    EXPECT_EQ(control->where, "MAIN-MENU");
    EXPECT_TRUE(plat::Exists(rig::SettingsFile()));
}

TEST(Program, OnlyOneCopyPlaysOnAHomeAndAKilledOneHoldsUpNothing) {
    rig::CreateGame();
    // This fills in myDocsFolder, which the paths below are built from.
    GetDataFolders();
    rig::WriteFile(rig::SettingsFile(), "the first copy's settings");
    rig::WriteFile(myDocsFolder + "/Profiles/profiles.dat", "the first copy's players");
    AnotherCopy first(RunningLockFile());
    ASSERT_TRUE(first.holdsTheLock());

    // Either copy that gets as far as its frames is closed after a few.
    long frames = 0;
    plat::headless::OnFrame([&](long) {
        if (++frames == 30) plat::headless::RequestClose();
    });
    // Taken after the lock file exists, so that file is in both maps and the comparison covers its
    // bytes too.
    const auto before = filesUnder(plat::HomeDir());
    plat::headless::ClearLogs();
    // Status 1 with no frames counted means the second copy gave up before it drew anything.
    EXPECT_EQ(rig::ExitStatusOf([] { StartProgram(); }), 1);
    EXPECT_EQ(frames, 0);
    ASSERT_EQ(plat::headless::Notifications().size(), 1u);
    EXPECT_NE(plat::headless::Notifications()[0].find("already open"), std::string::npos);
    EXPECT_EQ(filesUnder(plat::HomeDir()), before);

    // Killed, the first copy leaves its lock file behind, and that locks nothing.
    first.killHard();
    ASSERT_TRUE(plat::Exists(RunningLockFile()));
    frames = 0;
    EXPECT_EQ(rig::ExitStatusOf([] { StartProgram(); }), 0);
    plat::headless::OnFrame({});
    // The frame that requests the close is the last one presented.
    EXPECT_EQ(frames, 30);
    // The marker text is gone, so this start got as far as writing its own settings, which the
    // refused one did not.
    EXPECT_NE(rig::ReadFile(rig::SettingsFile()), "the first copy's settings");
}

TEST(Program, AnUnknownScreenSaysSoAndLeadsBackToTheTitleScreen) {
    rig::CreateGame();
    // The STAGE-SCREEN case below depends on there being no current profile.
    ASSERT_EQ(profileManager->profile, nullptr);
    struct Case {
        std::string id, says;
    };
    // Ids are compared exactly; a damaged profile can bring any string.
    const Case cases[] = {
        {"main-menu ", "Unknown screen \"main-menu \": back to the title screen"},
        {"", "Unknown screen \"\": back to the title screen"},
        {"STAGE-SCREEN",
         "Screen \"STAGE-SCREEN\" needs a current profile: back to the title screen"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, since the comparison is with the whole log and must find exactly
        // one line.
        plat::headless::ClearLogs();
        EXPECT_EQ(control->runScreen(c.id), "MAIN-MENU") << c.id;
        EXPECT_EQ(plat::headless::ConsoleLines(), std::vector<std::string>{c.says}) << c.id;
    }
    // The rows that only lead on say nothing.
    plat::headless::ClearLogs();
    EXPECT_EQ(control->runScreen("INTRO"), "MAIN-GAME");
    EXPECT_EQ(control->runScreen("OUTRO"), "END-OF-GAME");
    EXPECT_TRUE(plat::headless::ConsoleLines().empty());
}

TEST(Program, AMissingTitleFileStopsTheStartNamingIt) {
    rig::EnsurePlatform();
    const std::string resources = rig::MakeTempDir() + "/";
    // The folder has a gfx folder but no gameTitle.txt, so the title is what the start fails on.
    rig::WriteFile(resources + "gfx/placeholder", "");
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(resources);
    try {
        rig::CreateGame();
        ADD_FAILURE() << "the game started without its title";
    } catch (const plat::ReadError& e) {
        EXPECT_NE(std::string(e.what()).find("gameTitle.txt"), std::string::npos);
    }
    std::filesystem::current_path(here);
}

}  // namespace
