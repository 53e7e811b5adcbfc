// Reading key/value files back, with the forgiving rules that stored files rely on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "datafiles/rcm.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/text.h"
#include "rig/rig.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

/// A file of these bytes, loaded; the console starts empty for it.
std::unique_ptr<TRCMFile> loadBytes(const std::string& bytes) {
    const std::string path = rig::MakeTempDir() + "/file.dat";
    rig::WriteFile(path, bytes);
    plat::headless::ClearLogs();
    return loadRCMFile(path);
}

/// The group names and entry keys of a tree, one line each, indented by depth.
std::string outline(const TRCMGroup& group, const std::string& indent = "") {
    std::string text;
    for (const auto& entry : group._listaWpisow) text += indent + entry->_id + "\n";
    for (const auto& sub : group._listaGrup)
        text += indent + sub->_id + " {\n" + outline(*sub, indent + "  ");
    return text;
}

TEST(RcmRead, WhatTheWriterWritesReadsBackTheSame) {
    auto file = createRCMFile();
    file->setString("profile::data::name", "Zośka, the best", 0);
    file->setFloat("profile::data::music", 0.5f, 0);
    file->setFloat("profile::data::stage", 3, 0);
    file->setFloat("profile::data::stage", -2, 1);
    file->setString("profile::data::empty", "", 0);
    file->getGroupSet({"profile", "nothing", "key"});
    file->setString("profile::tips::done", "welcome", 0);
    file->setString("second::x", "1", 0);

    const std::string path = rig::MakeTempDir() + "/profile.dat";
    ASSERT_TRUE(file->save(path));
    auto back = loadRCMFile(path);

    EXPECT_EQ(outline(*back->_grupa),
              "profile {\n  data {\n    name\n    music\n    stage\n    empty\n"
              "  nothing {\n  tips {\n    done\nsecond {\n  x\n");
    EXPECT_EQ(back->_grupa->_id, "MAINGROUP");
    EXPECT_EQ(back->getString("profile::data::name", 0), "Zośka, the best");
    EXPECT_EQ(back->getString("profile::data::music", 0), " 0.500000000");
    EXPECT_EQ(back->getString("profile::data::stage", 0), " 3");
    EXPECT_EQ(back->getInt("profile::data::stage"), 3);
    EXPECT_EQ(back->getFloat("profile::data::stage", 1), -2);
    EXPECT_EQ(back->getString("profile::data::empty", 0), "");
    EXPECT_EQ(back->getGroup({"profile", "data", "stage"})->getEntry("stage")->_type, _RCM_number);
    EXPECT_EQ(back->getGroup({"profile", "data", "name"})->getEntry("name")->_type, _RCM_string);

    // Written again, numbers keep the blank they were read with.
    const std::string again = rig::MakeTempDir() + "/again.dat";
    ASSERT_TRUE(back->save(again));
    EXPECT_THAT(plat::ReadTextFile(path), HasSubstr("\tmusic = 0.500000000\n\t\tstage = 3, -2\n"));
    EXPECT_THAT(plat::ReadTextFile(again),
                HasSubstr("\tmusic =  0.500000000\n\t\tstage = 3, -2\n"));
}

TEST(RcmRead, TheTextIsTheSameWhateverTheEncodingAndLineEnds) {
    const std::string plain = "p {\n\tname = \"Zoé\"\n\tn = 5\n}\n";
    std::string crlf;
    for (const char c : std::string("p {\n\tname = \"Zo\xE9\"\n\tn = 5\n}\n"))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"latin-1", "p {\n\tname = \"Zo\xE9\"\n\tn = 5\n}\n"},
        {"utf-16", "\xFF\xFE" + plat::Utf8ToUtf16LE(plain)},
        {"utf-8 with its mark", "\xEF\xBB\xBF" + plain},
        {"cr lf", crlf},
        {"no line feed after the last brace", "p {\n\tname = \"Zo\xE9\"\n\tn = 5\n}"},
    };
    for (const auto& c : cases) {
        auto file = loadBytes(c.bytes);
        EXPECT_EQ(file->getString("p::name", 0), "Zoé") << c.name;
        EXPECT_EQ(file->getInt("p::n"), 5) << c.name;
    }
    // Without the mark, UTF-8 reads one character per byte.
    EXPECT_EQ(loadBytes(plain)->getString("p::name", 0), "ZoÃ©");
}

TEST(RcmRead, LinesWithoutAnEqualsSignRunIntoWhatFollows) {
    auto file = loadBytes(
        "root = 1\n"  // before any group: read into the root, never written back
        "level\n"     // a name on the line above its brace
        "{\n"
        "abc\n"  // glued onto the next key
        "x = 1\n"
        "\tinner {\n"
        "\t\ty = 2\n"
        "\t}\n"
        "\tafter = 3\n"   // an entry after a sub-group
        "\tsame = 4 }\n"  // on the closing brace's line: lost
        "dup {\n\tk = 1\n}\n"
        "DUP {\n\tk = 2\n\tk = 3\n}\n"
        "last {\n\tz = 9");  // unpaired, so the whole file is refused ...
    EXPECT_EQ(file->getInt("level::abcx"), 0);
    EXPECT_THAT(plat::headless::ConsoleLines(),
                ElementsAre("Napotkano problem : Blad nawiasow klamrowych! \"{\" - 5 \"}\" - 4"));

    // ... and read once its brace is there.
    file = loadBytes(
        "root = 1\nlevel\n{\nabc\nx = 1\n\tinner {\n\t\ty = 2\n\t}\n\tafter = 3\n"
        "\tsame = 4 }\ndup {\n\tk = 1\n}\nDUP {\n\tk = 2\n\tk = 3\n}\nlast {\n\tz = 9\n}\n"
        "trailing\n");
    EXPECT_THAT(plat::headless::ConsoleLines(), IsEmpty());
    EXPECT_EQ(outline(*file->_grupa),
              "root\nlevel {\n  abcx\n  after\n  inner {\n    y\ndup {\n  k\n"
              "DUP {\n  k\n  k\nlast {\n  z\n");
    EXPECT_EQ(file->getInt("root"), 1);
    EXPECT_EQ(file->getInt("level::abcx"), 1);
    EXPECT_EQ(file->getInt("level::after"), 3);
    EXPECT_EQ(file->getInt("level::inner::y"), 2);
    EXPECT_EQ(file->getString("level::same", 0), "");
    EXPECT_EQ(file->getInt("dup::k"), 1);  // the first of equal names wins
    EXPECT_EQ(file->getInt("last::z"), 9);
}

TEST(RcmRead, AStrayClosingBraceEndsTheReading) {
    auto file = loadBytes("a {\n\tx = 1\n}\n}\nb {\n\ty = 2\n}\n{\n");
    EXPECT_EQ(file->getInt("a::x"), 1);
    EXPECT_EQ(file->_grupa->_listaGrup.size(), 1u);
}

TEST(RcmRead, EntryLinesFollowTheFileConventions) {
    const struct {
        const char* line;
        const char* key;
        int type;
        std::vector<std::string> values;
    } cases[] = {
        {"name = \"ABC\"", "name", _RCM_string, {"ABC"}},
        {"name =\"ABC\"", "name", _RCM_string, {"BC"}},  // no blank: a character is lost
        {"dims = 0.5, 12", "dims", _RCM_number, {" 0.5", " 12"}},
        {"x = -1", "x", _RCM_number, {" -1"}},
        {"x =", "x", _RCM_string, {}},
        {"x = .5", "x", _RCM_string, {""}},
        {"list = \"a\",\"bc\", \"d\"", "list", _RCM_string, {"a", "c", "d"}},
        {"list = \"a\" , \"b\"", "list", _RCM_string, {"a\"", "b"}},
        {"q = \"a, b\", \"c\"", "q", _RCM_string, {"a, b", "c"}},
        {"a = \"x\" = \"y\"", "a", _RCM_string, {"x\""}},  // after a second "=": lost
        {"ż = \"źdźbło\"", "ż", _RCM_string, {"źdźbło"}},
        {"s = \"ł\"", "s", _RCM_string, {"ł"}},  // four characters, five bytes
        {"s = \"\"", "s", _RCM_string, {""}},
    };
    TRCMFile reader;
    for (const auto& c : cases) {
        const auto entry = reader.readEntry(c.line);
        EXPECT_EQ(entry->_id, c.key) << c.line;
        EXPECT_EQ(entry->_type, c.type) << c.line;
        EXPECT_EQ(entry->_value, c.values) << c.line;
    }
}

TEST(RcmRead, MissingAndUnreadableFilesReadAsEmpty) {
    const std::string dir = rig::MakeTempDir();
    plat::headless::ClearLogs();
    auto missing = loadRCMFile(dir + "/settings.dat");
    EXPECT_THAT(plat::headless::ConsoleLines(),
                ElementsAre("Napotkano problem : Nie znaleziono pliku : " + dir + "/settings.dat"));
    EXPECT_EQ(missing->getFloat("options::music", 0), 0);
    EXPECT_EQ(missing->getString("options::name", 0), "");
    EXPECT_EQ(missing->_path, dir + "/settings.dat");

    fs::create_directory(dir + "/folder.dat");  // exists, cannot be read as a file
    plat::headless::ClearLogs();
    auto unreadable = loadRCMFile(dir + "/folder.dat");
    ASSERT_EQ(plat::headless::ConsoleLines().size(), 1u);
    EXPECT_THAT(plat::headless::ConsoleLines()[0], ::testing::StartsWith("Napotkano problem : "));
    EXPECT_THAT(plat::headless::ConsoleLines()[0], HasSubstr(dir + "/folder.dat"));
    EXPECT_TRUE(unreadable->_grupa->_listaGrup.empty());

    auto empty = loadBytes("");
    EXPECT_THAT(plat::headless::ConsoleLines(), IsEmpty());
    EXPECT_TRUE(empty->_grupa->_listaGrup.empty());
}

TEST(RcmRead, QuotedBracesPassTheCheckButCannotBlowUpTheReader) {
    // A quoted "}" ends its group early; the rest is read as it comes.
    auto early = loadBytes("a {\n\tx = \"}\"\n\ty = 2\n}\n");
    EXPECT_EQ(early->getString("a::x", 0), "");
    EXPECT_THAT(plat::headless::ConsoleLines(), IsEmpty());

    // A quoted "{" opens a group that never closes: it ends with the text.
    auto open = loadBytes("a {\n\tx = 1\n\tt = \"{\"\n\ty = 2\n}\nb {\n\tz = 3\n}\n");
    EXPECT_EQ(open->getInt("a::x"), 1);

    std::string storm = "a {\n\tx = 1\n\ttext = \"";
    storm.append(100000, '{');
    storm += "\"\n}\nb {\n\ty = 2\n}\n";
    const auto start = std::chrono::steady_clock::now();
    auto file = loadBytes(storm);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_EQ(file->getInt("a::x"), 1);
    const std::string path = rig::MakeTempDir() + "/storm.dat";
    EXPECT_TRUE(file->save(path));  // the tree can still be written and freed
}

}  // namespace
