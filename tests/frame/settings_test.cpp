/*
 * Checks how the settings are first written, loaded, clamped and saved, and which folders they
 * need. The tests work in the home that rig::CreateGame prepares. systemSetup() then creates the
 * folders and sets the paths, so it precedes any reading or writing of the settings file. The
 * expected text fixes the file's format to the byte, including the order of the keys.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "frame/folders.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "profile/options.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

TEST(Settings, FirstStartWritesTheDefaultsAndOpensFullScreen) {
    rig::CreateGame(1440, 900);
    systemSetup();
    // No settings file exists yet, so this path has to end with the defaults both in memory and on
    // disk.
    options->loadOptions();
    options->openScreen();
    EXPECT_EQ(rig::ReadFile(rig::SettingsFile()),
              "settings {\n"
              "\tfullScreen = 1\n"
              "\twideScreen = 0\n"
              "\tcustomCursor = 0\n"
              "\tmusicVolume = 0.500000000\n"
              "\tsoundVolume = 0.500000000\n"
              "\tmuteSound = 0\n"
              "\tmuteMusic = 0\n"
              "\tlastLoadedMusic1 = 0\n"
              "}\n\n");
    EXPECT_EQ(plat::DisplayDepth(), 32);
}

TEST(Settings, FirstStartCreatesEveryMissingFolder) {
    // The comma makes CreateGame run before HOME is read, so the paths are compared with the home
    // it leaves in place.
    const std::string home = (rig::CreateGame(), std::string(getenv("HOME")));
    systemSetup();
    EXPECT_EQ(VelmoraFolder, home + "/Library/Preferences/.Velmora");
    EXPECT_EQ(myDocsFolder, home + "/Library/Preferences/.Velmora/Tessarin");
    EXPECT_EQ(plat::FileType(myDocsFolder + "/Data"), plat::FileKind::Folder);
    EXPECT_EQ(plat::FileType(myDocsFolder + "/Profiles"), plat::FileKind::Folder);
}

TEST(Settings, LoadsStoredValuesWithTheSilenceFloorAndTruncation) {
    rig::CreateGame();
    systemSetup();
    // Written after systemSetup(), when the folder for it exists, and in place of the defaults.
    rig::WriteFile(rig::SettingsFile(),
                   "settings {\n\tfullScreen = 0.9\n\twideScreen = 1\n\tmusicVolume = 0.04\n"
                   "\tsoundVolume = 0.05\n\tmuteMusic = 1\n}\n");
    options->loadOptions();
    // Whole-number settings are cut, not rounded, so 0.9 becomes 0.
    EXPECT_EQ(options->fullScreen, 0);
    EXPECT_EQ(options->wideScreen, 1);
    // A volume below 0.05 counts as silence: 0.04 loads as 0, while 0.05 itself is kept.
    EXPECT_EQ(options->musicVol, 0.0f);
    EXPECT_EQ(options->soundVol, 0.05f);
    EXPECT_EQ(options->muteMusic, 1);
    EXPECT_EQ(options->customCursor, 0);  // a missing key reads 0
}

TEST(Settings, VolumeClampKeepsBothVolumesInRange) {
    rig::CreateGame();
    // Values a rounding error outside the range must come back as exactly 1 and 0.
    options->musicVol = 1.0000001f;
    options->soundVol = -0.0000001f;
    options->checkSoundStuff();
    EXPECT_EQ(options->musicVol, 1.0f);
    EXPECT_EQ(options->soundVol, 0.0f);
}

TEST(Settings, AFailedWriteKeepsTheOldFileAndPlayGoesOn) {
    rig::CreateGame();
    systemSetup();
    options->saveOptions();
    const std::string before = rig::ReadFile(rig::SettingsFile());
    const std::string dataFolder = myDocsFolder + "/Data";
    // A read-only folder refuses new files but still lets an existing one be rewritten in place.
    // The old text can therefore survive only if a save goes through a new file in the folder.
    std::filesystem::permissions(
        dataFolder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Changed so that a save that did get through would alter the file's text.
    options->fullScreen = 0;
    options->saveOptions();
    // Restored before the skip and the check, so the folder is writable again on either way out.
    std::filesystem::permissions(dataFolder, std::filesystem::perms::owner_all);
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    EXPECT_EQ(rig::ReadFile(rig::SettingsFile()), before);
}

}  // namespace
