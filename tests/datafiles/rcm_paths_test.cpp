// Reaching values by key path and index.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "datafiles/rcm.h"
#include "platform/headless.h"
#include "rig/rig.h"

using ::testing::ElementsAre;

namespace {

TEST(RcmPaths, NamesMatchWhateverTheirLetterCaseAndKeepTheFirstSpelling) {
    auto file = createRCMFile();
    file->setString("profile::data::name", "Ala", 0);
    file->setFloat("Profile::DATA::music", 1, 0);
    file->setString("PROFILE::dane::źródło", "x", 0);

    EXPECT_EQ(file->getString("PROFILE::DATA::NAME", 0), "Ala");
    EXPECT_EQ(file->getString("profile::DANE::ŹRÓDŁO", 0), "x");  // beyond ASCII too
    EXPECT_EQ(file->getString("profile ::data::name", 0), "");    // blanks count
    // Three spellings of the first name lead to one group, and the failed read with the blank has
    // added none.
    ASSERT_EQ(file->_grupa->_listaGrup.size(), 1u);
    const TRCMGroup& profile = *file->_grupa->_listaGrup[0];
    EXPECT_EQ(profile._id, "profile");
    ASSERT_EQ(profile._listaGrup.size(), 2u);
    EXPECT_EQ(profile._listaGrup[0]->_id, "data");
    EXPECT_EQ(profile._listaGrup[0]->_listaWpisow[1]->_id, "music");
}

TEST(RcmPaths, PathsSplitAtDoubleColons) {
    auto file = createRCMFile();
    file->setString("a::b::", "trailing", 0);  // a "::" at the end adds no name
    file->setString("::c", "empty group", 0);
    file->setString("top", "root", 0);
    EXPECT_EQ(file->getString("a::b", 0), "trailing");
    // Second in the list because "a" was created first; a leading "::" stands for a group whose
    // name is empty.
    EXPECT_EQ(file->_grupa->_listaGrup[1]->_id, "");
    EXPECT_EQ(file->getString("::c", 0), "empty group");
    EXPECT_EQ(file->getString("top", 0), "root");
    EXPECT_EQ(file->_grupa->getEntry("top")->_value[0], "root");

    file->setString("", "nothing", 0);  // names no entry
    EXPECT_EQ(file->getString("", 0), "");
    EXPECT_TRUE(file->_grupa->_listaWpisow.size() == 1);
}

TEST(RcmPaths, IndexesGrowTheValueListAndMissingOnesGiveDefaults) {
    auto file = createRCMFile();
    file->setString("l::row", "c", 2);
    file->setFloat("l::n", 7, 1);
    file->setFloat("l::pos", 3, 0);
    file->setFloat("l::pos", 4, 1);
    file->setString("l::neg", "x", -1);

    // The last name of a path stands for an entry and is not looked up: "key" does not exist, yet
    // group l is returned. A missing group gives null, as the end of this test shows.
    const TRCMGroup& l = *file->getGroup({"l", "key"});
    EXPECT_EQ(l.getEntry("row")->_value, (std::vector<std::string>{"", "", "c"}));
    // The skipped index 0 holds an empty text, which a number entry writes as 0.
    EXPECT_EQ(l.getEntry("n")->toTxt(), "n = 0, 7");
    // A negative index leaves no entry behind, not even an empty one.
    EXPECT_EQ(l.getEntry("neg"), nullptr);
    EXPECT_EQ(file->getFloat("l::pos", 1), 4);
    EXPECT_EQ(file->getFloat("l::pos", 2), 0);
    EXPECT_EQ(file->getFloat("l::pos", -1), 0);
    EXPECT_EQ(file->getString("l::pos", 2), "");
    // Numbers are kept as text with nine significant digits; the short form is made on writing.
    EXPECT_EQ(file->getString("l::pos", 0), "3.00000000");
    EXPECT_EQ(file->getFloat("l::missing", 0), 0);
    EXPECT_EQ(file->getFloat("none::pos", 0), 0);
    EXPECT_EQ(file->getGroup({"none", "pos"}), nullptr);
}

TEST(RcmPaths, AnEntryKeepsItsKindWhicheverSetterIsUsed) {
    auto file = createRCMFile();
    // The first set fixes the kind. Later values do not change it, so "abc" goes into a number
    // entry and comes out as 0 both when written and when read.
    file->setFloat("k::n", 1, 0);
    file->setString("k::n", "abc", 1);
    file->setString("k::s", "1", 0);
    file->setFloat("k::s", 0.5f, 1);
    const TRCMGroup& k = *file->getGroup({"k", "key"});
    EXPECT_EQ(k.getEntry("n")->toTxt(), "n = 1, 0");
    EXPECT_EQ(k.getEntry("s")->toTxt(), "s = \"1\", \"0.500000000\"");
    EXPECT_EQ(file->getFloat("k::s", 1), 0.5f);
    EXPECT_EQ(file->getFloat("k::n", 1), 0);  // "abc" reads as no number
    EXPECT_EQ(file->getFloat("k::s", 0), 1);  // a string value that holds a number
}

TEST(RcmPaths, IntegersAreTruncatedFloats) {
    auto file = createRCMFile();
    // Truncation goes towards zero, so -2.9 gives -2 and not -3. A value beyond the int range is
    // held at the largest int, since a plain cast of 1e20 would be undefined.
    const struct {
        const char* key;
        float value;
        int read;
    } cases[] = {{"i::a", 2.9f, 2}, {"i::b", -2.9f, -2}, {"i::c", 1e20f, 2147483647}};
    for (const auto& c : cases) {
        file->setFloat(c.key, c.value, 0);
        EXPECT_EQ(file->getInt(c.key), c.read) << c.key;
    }
    EXPECT_EQ(file->getInt("i::none"), 0);
}

TEST(RcmPaths, NewPathsInALoadedTreeComeAfterWhatWasRead) {
    const std::string path = rig::MakeTempDir() + "/news.dat";
    rig::WriteFile(path, "news {\n\tshown = 1\n\tforeign = \"kept\"\n}\n");
    auto file = loadRCMFile(path);
    // Changes the value in place, so shown stays ahead of foreign, and the untouched entry is
    // written back as it was.
    file->setFloat("news::shown", 2, 0);
    file->setString("extra::k", "v", 0);
    ASSERT_TRUE(file->save(path));
    EXPECT_EQ(rig::ReadFile(path),
              "news {\n\tshown = 2\n\tforeign = \"kept\"\n}\n\nextra {\n\tk = \"v\"\n}\n\n");
}

TEST(RcmPaths, TheDebugSwitchListsTheGroup) {
    auto file = createRCMFile();
    file->setFloat("g::n", 1, 0);
    // Creates sub inside g; the last name, x, is left out, so the listing shows sub as empty.
    file->getGroupSet({"g", "sub", "x"});
    plat::headless::ClearLogs();
    // The third argument turns the listing on. The log was cleared just before, so the lines below
    // come from this one read, which still returns its value.
    EXPECT_EQ(file->getFloat("g::n", 0, 1), 1);
    EXPECT_THAT(plat::headless::ConsoleLines(),
                ElementsAre("g{", "\tn = 1", "\tsub{", "", "\t}", "}"));
}

}  // namespace
