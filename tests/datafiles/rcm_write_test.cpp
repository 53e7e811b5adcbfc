// Writing key/value files: the exact text, its encoding, and a safe replacement.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "datafiles/rcm.h"
#include "platform/headless.h"
#include "rig/rig.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

/// The bytes that saving the file writes.
std::string savedBytes(const TRCMFile& file) {
    const std::string path = rig::MakeTempDir() + "/out.dat";
    // EXPECT, because an ASSERT needs a function that returns void.
    EXPECT_TRUE(file.save(path));
    return rig::ReadFile(path);
}

TEST(RcmWrite, ALevelIsWrittenExactlyAsTheGameExpects) {
    auto file = createRCMFile();
    file->setString("level::data::background", "ABC", 0);
    file->setFloat("level::data::score", 120, 0);
    file->setFloat("level::data::position", 0.5f, 0);
    file->setFloat("level::data::position", 12, 1);
    file->setString("level::tiles::row0", "1", 0);
    file->setString("level::tiles::row0", "0", 1);

    // A group without entries of its own has a blank line after its opening brace, and a blank
    // line follows each closing brace, so one also stands between the end of tiles and the end of
    // level.
    EXPECT_EQ(savedBytes(*file),
              "level {\n"
              "\n"
              "\tdata {\n"
              "\t\tbackground = \"ABC\"\n"
              "\t\tscore = 120\n"
              "\t\tposition = 0.500000000, 12\n"
              "\t}\n"
              "\n"
              "\ttiles {\n"
              "\t\trow0 = \"1\", \"0\"\n"
              "\t}\n"
              "\n"
              "}\n"
              "\n");
    EXPECT_EQ(savedBytes(*file), savedBytes(*file));  // writing leaves the tree as it was
}

TEST(RcmWrite, EmptyTreesAndRootEntriesWriteNothing) {
    EXPECT_EQ(savedBytes(*createRCMFile()), "");
    auto rootOnly = createRCMFile();
    // Writing covers the groups under the root, so an entry in the root itself has no place in the
    // file.
    rootOnly->setString("loose", "x", 0);
    EXPECT_EQ(savedBytes(*rootOnly), "");

    auto emptyGroup = createRCMFile();
    // Creates stats but not unused, because the last name of the path stands for an entry.
    emptyGroup->getGroupSet({"stats", "unused"});
    EXPECT_EQ(savedBytes(*emptyGroup), "stats {\n\n}\n\n");
}

TEST(RcmWrite, NumbersThatAreWholeLoseTheirPoint) {
    const struct {
        const char* stored;
        const char* written;
    } cases[] = {
        {"1.00000000", "1"},
        {"-3.00000000", "-3"},
        {"-0.00000000", "0"},
        {"100.000000", "100"},
        {"123456792.", "123456792"},
        {"0.500000000", "0.500000000"},
        {"1.00000000e+09", "1.00000000e+09"},
        {" 0.5", " 0.5"},
        {" 7", "7"},
        {"12abc", "12"},
        {"abc", "0"},
        {"", "0"},
        {"99999999999", "99999999999"},
    };
    // Whole numbers lose their point and zeros, and -0 loses its sign too. A fraction or an
    // exponent leaves the text alone, leading blank included. Other text counts as far as it reads
    // as a number: 12abc gives 12, abc and the empty text give 0. The eleven digits of 99999999999
    // must survive, so going through a 32-bit int would break that case.
    for (const auto& c : cases) {
        TRCMEntry entry;
        entry._id = "v";
        entry._type = _RCM_number;
        entry.setValue(c.stored, 0);
        EXPECT_EQ(entry.toTxt(), std::string("v = ") + c.written) << c.stored;
    }

    auto file = createRCMFile();
    // Nine significant digits are stored, so 1000000000, with ten, takes the exponent form and
    // keeps it. 1234567890 first rounds to the nearest float, 1234567936, and 123456789 to
    // 123456792, which fits in nine digits and is written plainly.
    file->setFloat("n::big", 1000000000, 0);
    file->setFloat("n::big", 1234567890, 1);
    file->setFloat("n::big", 123456789, 2);
    EXPECT_THAT(savedBytes(*file), HasSubstr("big = 1.00000000e+09, 1.23456794e+09, 123456792\n"));
}

TEST(RcmWrite, StringValuesAreQuotedRawAndEmptyOnesKept) {
    auto file = createRCMFile();
    file->setString("p::name", "", 0);
    file->setString("p::list", "c", 2);
    // Inner quotes get no escape and the comma does not split the value.
    file->setString("p::odd", "a, \"b\"", 0);
    EXPECT_EQ(savedBytes(*file),
              "p {\n\tname = \"\"\n\tlist = \"\", \"\", \"c\"\n"
              "\todd = \"a, \"b\"\"\n}\n\n");

    TRCMEntry bare;
    bare._id = "x";
    EXPECT_EQ(bare.toTxt(), "x = ");
}

TEST(RcmWrite, TheEncodingFollowsTheCharacters) {
    auto latin = createRCMFile();
    latin->setString("p::name", "Zoé", 0);
    EXPECT_EQ(savedBytes(*latin), "p {\n\tname = \"Zo\xE9\"\n}\n\n");

    auto wide = createRCMFile();
    // One character outside Latin-1 moves the whole file to UTF-16, low byte first, after the mark
    // FF FE; in the case above, é fits the single byte E9.
    wide->setString("p::name", "Zośka", 0);
    const std::string bytes = savedBytes(*wide);
    std::string expected = "\xFF\xFE";
    // The braces append both bytes; in a C string the zero would end the text.
    for (const char c : std::string("p {\n\tname = \"Zo")) expected += {c, '\0'};
    expected += "\x5B\x01";  // ś
    for (const char c : std::string("ka\"\n}\n\n")) expected += {c, '\0'};
    EXPECT_EQ(bytes, expected);
}

TEST(RcmWrite, AFailedSaveKeepsTheOldFileAndTellsOnce) {
    const std::string dir = rig::MakeTempDir();
    auto file = createRCMFile();
    file->setFloat("options::music", 1, 0);
    plat::headless::ClearLogs();

    fs::create_directory(dir + "/settings.dat");  // a folder stands where the file goes
    EXPECT_FALSE(file->save(dir + "/settings.dat"));
    // Here the parent folder is missing, and save does not create it.
    EXPECT_FALSE(file->save(dir + "/missing/settings.dat"));

    const auto& console = plat::headless::ConsoleLines();
    // Each failed save logs its own line, while the two together give one notification.
    ASSERT_EQ(console.size(), 2u);
    EXPECT_THAT(console[0], HasSubstr(dir + "/settings.dat"));
    EXPECT_THAT(console[1], HasSubstr(dir + "/missing/settings.dat"));
    EXPECT_THAT(console[1], HasSubstr("No such file"));
    EXPECT_EQ(plat::headless::Notifications().size(), 1u);  // the first failure of the run
    EXPECT_TRUE(fs::is_directory(dir + "/settings.dat"));

    // A good save over an old file replaces it whole.
    rig::WriteFile(dir + "/ok.dat", "old contents that are longer than the new ones");
    // 46 old bytes give way to 24 new ones; writing over the start without cutting the file would
    // leave the old tail.
    EXPECT_TRUE(file->save(dir + "/ok.dat"));
    EXPECT_EQ(rig::ReadFile(dir + "/ok.dat"), "options {\n\tmusic = 1\n}\n\n");
}

}  // namespace
