// Localised text files: numbered lines and the text references of layouts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "platform/files.h"
#include "platform/text.h"
#include "rig/rig.h"

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// Writes small text files into temporary folders, loads them with loadTxtFile and checks the lines
// that come back, then picks single lines by number through readTxtData and through the bracketed
// references of ReadTextFromFile. The placeholder in a path is filled from the global lang, and
// references are resolved against the global bDir. A line number outside the file yields kBeyond
// as ordinary text, whereas a file that cannot be found raises plat::ReadError.
const std::string kBeyond = "(BEYOND TEXT ARRAY LENGTH!)";

// A line feed closes a line rather than separating two, so a file ending in one gets no extra
// empty line at the end, while a carriage return stays part of its line.
TEST(TxtFile, LinesEndAtLineFeedsOnly) {
    const std::string dir = rig::MakeTempDir();
    const struct {
        const char* name;
        // Held as std::string because the UTF-16 case contains zero bytes, which would cut a C
        // string short.
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"crlf", "one\r\ntwo\r\n", {"one\r", "two\r"}},
        {"last line without a line feed", "one\ntwo", {"one", "two"}},
        {"an empty line counts", "one\n\nthree\n", {"one", "", "three"}},
        {"a single line feed", "\n", {""}},
        {"empty", "", {}},
        {"utf-16", "\xFF\xFE" + plat::Utf8ToUtf16LE("żółw\nkot\n"), {"żółw", "kot"}},
        {"latin-1", "caf\xE9\n", {"café"}},
    };
    for (const auto& c : cases) {
        const std::string path = dir + "/" + c.name + ".txt";
        rig::WriteFile(path, c.bytes);
        EXPECT_THAT(loadTxtFile(path).txt, ElementsAreArray(c.lines)) << c.name;
    }
}

TEST(TxtFile, LinesAreNumberedFromOne) {
    TTxtFile file;
    file.txt = {"first", "second"};
    const struct {
        int n;
        std::string text;
    } cases[] = {{1, "first"}, {2, "second"}, {3, kBeyond}, {0, kBeyond}, {-1, kBeyond}};
    // Number n picks txt[n - 1]: 2 gives "second", while 0 and 3 fall just outside on either side.
    for (const auto& c : cases) EXPECT_EQ(readTxtData(file, c.n), c.text) << c.n;
    EXPECT_EQ(readTxtData(TTxtFile{}, 1), kBeyond);
}

TEST(TxtFile, TheLanguageStandsInForItsPlaceholder) {
    const std::string dir = rig::MakeTempDir();
    rig::WriteFile(dir + "/en/title-en.txt", "Tessarin\n");
    // The file above was written under "en", so the lookup below can only succeed while this
    // holds.
    EXPECT_EQ(lang, "en");
    EXPECT_EQ(readTxtData(loadTxtFile(dir + "/#LANG#/title-#LANG#.txt"), 1), "Tessarin");
}

TEST(TxtFile, AMissingTextFileIsAnErrorNamingIt) {
    const std::string dir = rig::MakeTempDir();
    try {
        loadTxtFile(dir + "/txt/#LANG#/credits.txt");
        FAIL() << "no error raised";
    } catch (const plat::ReadError& error) {
        // The message carries the path with the placeholder already replaced, which is the path
        // really looked for.
        EXPECT_THAT(error.what(), HasSubstr(dir + "/txt/en/credits.txt"));
    }
}

TEST(TxtFile, TextReferencesNameAFileAndALine) {
    const std::string saved = bDir;
    // The closing slash matters here, because the file names below are appended to bDir directly.
    bDir = rig::MakeTempDir() + "/";
    rig::WriteFile(bDir + "txt/en/menu.txt", "Play\nOptions\n");
    rig::WriteFile(bDir + "txt/en/menu .txt", "Blank\n");
    const struct {
        const char* reference;
        std::string text;
    } cases[] = {
        {"[txt/#LANG#/menu.txt|2]", "Options"},
        {"[txt/#LANG#/menu.txt|1|9]", "Play"},     // a third segment is ignored
        {"[txt/#LANG#/menu .txt|1]", "Blank"},     // a blank before the bar is in the path
        {"[txt/#LANG#/menu.txt| 2x]", "Options"},  // the number at the start counts
        {"[txt/#LANG#/menu.txt|x]", kBeyond},
        {"[txt/#LANG#/menu.txt|-1]", kBeyond},
        {"[txt/#LANG#/menu.txt]", kBeyond},  // no line number at all
    };
    for (const auto& c : cases) EXPECT_EQ(ReadTextFromFile(c.reference), c.text) << c.reference;
    EXPECT_THROW(ReadTextFromFile("[txt/#LANG#/nothing.txt|1]"), plat::ReadError);
    bDir = saved;
}

}  // namespace
