/*
 * Runs the platform layer's file functions against real files and checks what they return, what
 * they leave on disk and what their errors say. Tests that need files work in a folder from
 * rig::MakeTempDir, with contents written and read back through the rig so that the function under
 * test does not vouch for itself. The atomic write tests also compare the folder's whole listing,
 * which exposes any stray temporary file. The current folder and HOME belong to the whole process,
 * so a test that changes one puts it back at its end.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "rig/rig.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// Names directly inside the folder, hidden ones included, without their paths. The iterator gives
// no fixed order, so the sort is what makes a comparison with a literal list possible.
std::vector<std::string> folderListing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder))
        names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, TextFilesAreDecodedByTheirByteOrderMark) {
    const std::string dir = rig::MakeTempDir();
    const struct {
        const char* name;
        // A std::string because the UTF-16 cases contain zero bytes. Their explicit length of 8 is
        // the two-byte mark plus three two-byte units; without it the text would end at the first
        // zero. Little-endian 7C 01 and big-endian 01 7C both mean U+017C, the letter ż.
        std::string bytes;
        std::string text;
    } cases[] = {
        {"utf8 with mark", "\xEF\xBB\xBFzażółć\n", "zażółć\n"},
        {"utf16 le",
         std::string("\xFF\xFE"
                     "a\0\x7C\x01\n\0",
                     8),
         "aż\n"},
        {"utf16 be", std::string("\xFE\xFF\0a\x01\x7C\0\n", 8), "aż\n"},
        {"no mark: one byte, one character", "\xC3\xA9\r\n", "Ã©\r\n"},
        {"a lone mark", "\xEF\xBB\xBF", ""},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        // The case's name is also its file name, so it must be unique and hold no slash.
        const std::string path = dir + "/" + c.name + ".txt";
        rig::WriteFile(path, c.bytes);
        EXPECT_EQ(plat::ReadTextFile(path), c.text) << c.name;
    }
    // The literal is split because a hex escape takes every hex digit that follows: "\xBFa" would
    // be read as one oversized character.
    rig::WriteFile(dir + "/raw.txt",
                   "\xEF\xBB\xBF"
                   "a");
    EXPECT_EQ(plat::Read8BitFile(dir + "/raw.txt"), "ï»¿a");  // no mark handling
    // Raw bytes come back unconverted, 4 of them, while the decoded text above takes 7 because ï,
    // » and ¿ need two bytes each in UTF-8.
    EXPECT_EQ(plat::ReadBytes(dir + "/raw.txt"),
              "\xEF\xBB\xBF"
              "a");
}

TEST(Files, AFileThatCannotBeReadRaisesAnErrorNamingThePathAndTheReason) {
    const std::string dir = rig::MakeTempDir();
    try {
        plat::ReadTextFile(dir + "/missing.txt");
        // Reached when the call returns normally. FAIL leaves the test function, so the folder
        // case below would then not run.
        FAIL() << "no error raised";
    } catch (const plat::ReadError& error) {
        EXPECT_THAT(error.what(), HasSubstr(dir + "/missing.txt"));
        EXPECT_THAT(error.what(), HasSubstr("No such file"));
    }
    try {
        // POSIX lets a folder be opened for reading and fails at the read, with the text "Is a
        // directory". The word "folder" expected below is therefore not the system's own wording.
        plat::Read8BitFile(dir);
        FAIL() << "no error raised";
    } catch (const plat::ReadError& error) {
        EXPECT_THAT(error.what(), HasSubstr(dir));
        EXPECT_THAT(error.what(), HasSubstr("folder"));
    }
}

TEST(Files, AnAtomicWriteReplacesTheFileAndLeavesNothingBeside) {
    const std::string dir = rig::MakeTempDir();
    const std::string path = dir + "/settings.dat";
    std::string error;
    ASSERT_TRUE(plat::WriteFileAtomic(path, "first", error)) << error;
    // The second write meets an existing file, the first did not. The zero byte in the middle
    // shows that the length of the data counts, not a terminator.
    ASSERT_TRUE(plat::WriteFileAtomic(path, std::string("sec\0ond", 7), error)) << error;
    EXPECT_EQ(rig::ReadFile(path), std::string("sec\0ond", 7));
    EXPECT_EQ(folderListing(dir), std::vector<std::string>{"settings.dat"});

    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IRUSR, 0u);
    EXPECT_NE(info.st_mode & S_IWUSR, 0u);
}

TEST(Files, AFailedAtomicWriteKeepsTheOldFileAndTellsWhy) {
    const std::string dir = rig::MakeTempDir();
    std::string error;

    // The target is a folder.
    fs::create_directory(dir + "/profile.dat");
    // The folder is empty, yet it must neither be replaced nor gain a temporary file beside it.
    EXPECT_FALSE(plat::WriteFileAtomic(dir + "/profile.dat", "data", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(dir + "/profile.dat"));
    EXPECT_EQ(folderListing(dir), std::vector<std::string>{"profile.dat"});

    // The folder does not exist.
    error.clear();
    EXPECT_FALSE(plat::WriteFileAtomic(dir + "/nowhere/profile.dat", "data", error));
    EXPECT_THAT(error, HasSubstr("No such file"));

    // The disk fills up halfway: the old file stays whole and the temporary one goes.
    rig::WriteFile(dir + "/settings.dat", "old");
    error.clear();
    // The lambda limits the life of littleRoom to this one call, so that the checks below run
    // without the limit. 4096 bytes against room for 1024 make the write fail partway.
    const bool written = [&] {
        const rig::WritesFailBeyond littleRoom(1024);
        return plat::WriteFileAtomic(dir + "/settings.dat", std::string(4096, 'x'), error);
    }();
    EXPECT_FALSE(written);
    EXPECT_THAT(error, HasSubstr("cannot write"));
    EXPECT_EQ(rig::ReadFile(dir + "/settings.dat"), "old");
    EXPECT_EQ(folderListing(dir), (std::vector<std::string>{"profile.dat", "settings.dat"}));
}

TEST(Files, AnAtomicWriteRemovesWhatKilledSavesOfTheSameFileLeft) {
    const std::string dir = rig::MakeTempDir();
    // A process id that no process has; and a process that runs (the test's parent).
    const std::string gone = "99999999";
    const std::string running = std::to_string(getppid());
    // Three of these eight files must go: the two of the dead process and the back-dated one of
    // the running process. The age matters because a live process id alone cannot tell a running
    // save from an old one.
    for (const std::string& name : std::vector<std::string>{
             "settings.dat", "settings.dat.tmp-" + gone + "-0", "settings.dat.tmp-" + gone + "-17",
             "settings.dat.tmp-" + running + "-3", "settings.dat.tmp-" + running + "-4",
             "profile.dat.tmp-" + gone + "-0", "settings.dat.tmp-notes",
             "settings.dat.tmp-1-2-3"}) {
        rig::WriteFile(dir + "/" + name, "half");
    }
    // Hours old: its writer's id has since gone to another process.
    fs::last_write_time(dir + "/settings.dat.tmp-" + running + "-4",
                        fs::file_time_type::clock::now() - std::chrono::hours(2));

    std::string error;
    ASSERT_TRUE(plat::WriteFileAtomic(dir + "/settings.dat", "new", error)) << error;
    EXPECT_EQ(rig::ReadFile(dir + "/settings.dat"), "new");
    // A running save's temporary, another file's and names of another form stay.
    std::vector<std::string> stay{"profile.dat.tmp-" + gone + "-0", "settings.dat",
                                  "settings.dat.tmp-" + running + "-3", "settings.dat.tmp-1-2-3",
                                  "settings.dat.tmp-notes"};
    // For example, tmp-1-2-3 sorts ahead of tmp-4321-3, unlike in the list above.
    std::sort(stay.begin(), stay.end());  // as the listing is
    EXPECT_EQ(folderListing(dir), stay);
}

TEST(Files, AnAtomicWriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    // The superuser writes anyway, so this proves nothing then.
    if (geteuid() == 0) GTEST_SKIP() << "running as the superuser";
    const std::string dir = rig::MakeTempDir();
    std::string error;
    const std::string locked = dir + "/locked";
    // Nothing has created the folder yet; rig::WriteFile makes the missing parent.
    rig::WriteFile(locked + "/settings.dat", "old");
    // Without write permission no entry can be added to or renamed in the folder. The file's own
    // mode is unchanged, so overwriting it in place would still work and lose the old text.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(plat::WriteFileAtomic(locked + "/settings.dat", "new", error));
    EXPECT_THAT(error, HasSubstr("denied"));
    EXPECT_EQ(rig::ReadFile(locked + "/settings.dat"), "old");
    // Entries of a folder without write permission cannot be deleted, so this lets the temporary
    // folder be cleared.
    fs::permissions(locked, fs::perms::owner_all);
}

TEST(Files, PathsAreTestedCreatedAndTakenApart) {
    const std::string dir = rig::MakeTempDir();
    EXPECT_EQ(plat::FileType(dir), plat::FileKind::Folder);
    EXPECT_EQ(plat::FileType(dir + "/none"), plat::FileKind::None);
    EXPECT_EQ(plat::FileType(""), plat::FileKind::None);
    rig::WriteFile(dir + "/a/b.txt", "x");
    EXPECT_EQ(plat::FileType(dir + "/a/b.txt"), plat::FileKind::File);
    // Here a file stands where a folder is needed, which the system reports differently from a
    // missing name; both count as not existing.
    EXPECT_FALSE(plat::Exists(dir + "/a/b.txt/c"));

    EXPECT_TRUE(plat::CreateDir(dir + "/new"));
    EXPECT_FALSE(plat::CreateDir(dir + "/x/y"));  // the parent is missing
    // The contents of a land directly in copy, not in copy/a.
    EXPECT_TRUE(plat::CopyDir(dir + "/a", dir + "/copy"));
    EXPECT_EQ(rig::ReadFile(dir + "/copy/b.txt"), "x");
    EXPECT_TRUE(plat::RemoveTree(dir + "/a"));
    EXPECT_FALSE(plat::Exists(dir + "/a"));

    // Only the last dot of the last path component starts an extension: a.tar.gz loses .gz, and
    // data.d/list loses nothing. StripAll drops the folder as well, StripExt keeps it. A file
    // directly under the root gives an empty folder, not "/".
    const struct {
        const char* path;
        const char* dir;
        const char* all;
        const char* ext;
    } cases[] = {
        {"gfx/gui/atlas.png", "gfx/gui", "atlas", "gfx/gui/atlas"},
        {"a.tar.gz", "", "a.tar", "a.tar"},
        {"data.d/list", "data.d", "list", "data.d/list"},
        {"/root.txt", "", "root", "/root"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::ExtractDir(c.path), c.dir) << c.path;
        EXPECT_EQ(plat::StripAll(c.path), c.all) << c.path;
        EXPECT_EQ(plat::StripExt(c.path), c.ext) << c.path;
    }

    const std::string here = plat::CurrentDir();
    ASSERT_TRUE(plat::ChangeDir(dir));
    // The temporary folder may itself be reached through a symbolic link, hence canonical on the
    // expected side.
    EXPECT_EQ(plat::RealPath("copy/../copy/b.txt"), fs::canonical(dir).string() + "/copy/b.txt");
    // A path that does not exist is still made absolute, where fs::canonical would throw.
    EXPECT_EQ(plat::RealPath("not/there"), fs::canonical(dir).string() + "/not/there");
    ASSERT_TRUE(plat::ChangeDir(here));
}

TEST(Files, HomeComesFromTheEnvironmentElseTheAccount) {
    const char* saved = std::getenv("HOME");
    // Copied at once, since setenv may invalidate the pointer getenv returned.
    const std::string previous = saved ? saved : "";

    setenv("HOME", "/tmp/someone//", 1);
    EXPECT_EQ(plat::HomeDir(), "/tmp/someone");
    unsetenv("HOME");
    // The value depends on the machine, so just its form is checked.
    const std::string fromAccount = plat::HomeDir();
    EXPECT_FALSE(fromAccount.empty());
    EXPECT_NE(fromAccount.back(), '/');

    // If HOME was not set at first, the unsetenv above has already restored that.
    if (saved) setenv("HOME", previous.c_str(), 1);
}

TEST(Files, TheApplicationKnowsItsOwnPath) {
    const std::string self = plat::AppFile();
    // Ties the test to the name of its executable: renaming the build target breaks it.
    EXPECT_EQ(fs::path(self).filename(), "platform_tests");
    EXPECT_EQ(plat::FileType(self), plat::FileKind::File);
}

}  // namespace
