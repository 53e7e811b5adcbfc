#include "datafiles/split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Parts = std::vector<std::string>;

TEST(Split, SegmentsKeepEveryEmptyOneButTheLast) {
    const struct {
        const char* text;
        const char* separator;
        Parts parts;
    } cases[] = {
        {"a|b|c", "|", {"a", "b", "c"}},
        {"|a", "|", {"", "a"}},
        {"a||b", "|", {"a", "", "b"}},
        {"a|", "|", {"a"}},
        {"a||", "|", {"a", ""}},
        {"|", "|", {""}},
        {"||", "|", {"", ""}},
        {"", "|", {}},
        {"whole", "|", {"whole"}},
        {" a b ", " ", {"", "a", "b"}},
        {"level:::data", "::", {"level", ":data"}},  // matches never overlap
        {"key:", "::", {"key:"}},                    // a separator cannot match past the end
        {"a::b::", "::", {"a", "b"}},
        {"a#ENTER#b", "#ENTER#", {"a", "b"}},
        {"zażółć|gęś", "|", {"zażółć", "gęś"}},
        {"abc", "", {"abc"}},  // splitting at nothing leaves the text whole
    };
    for (const auto& c : cases)
        EXPECT_EQ(rozbijTekst(c.text, c.separator), c.parts) << c.text << " at " << c.separator;
}

TEST(Split, MarksProtectARegionAndDisappear) {
    EXPECT_EQ(rozbijTekst("a (b c) d", " ", "(", ")"), (Parts{"a", "b c", "d"}));
    EXPECT_EQ(rozbijTekst("a) b", " ", "(", ")"), (Parts{"a", "b"}));
    // The same mark on both sides toggles.
    EXPECT_EQ(rozbijTekst("'a b' c", " ", "'", "'"), (Parts{"a b", "c"}));
    // An open mark alone opens a region that nothing closes and that does not protect.
    EXPECT_EQ(rozbijTekst("(a (b", " ", "(", ""), (Parts{"a", "(b"}));
    // Where the separator would reach past the end, marks are plain text.
    EXPECT_EQ(rozbijTekst("a::(", "::", "(", ")"), (Parts{"a", "("}));
}

TEST(Split, QuotedSeparatorsDoNotSplit) {
    EXPECT_EQ(rozbijTekstQ(R"( "a, b", 12)", ","), (Parts{R"( "a, b")", " 12"}));
    EXPECT_EQ(rozbijTekstQ(R"( "a, b, c)", ","), (Parts{R"( "a, b, c)"}));  // unpaired
    EXPECT_EQ(rozbijTekstQ(R"("x",,"y")", ","), (Parts{R"("x")", "", R"("y")"}));
}

TEST(Split, LinesAndWords) {
    EXPECT_EQ(splitString("a\r\nb\n"), (Parts{"a\r", "b"}));
    EXPECT_EQ(splitString("\n\n"), (Parts{"", ""}));
    EXPECT_EQ(splitString("a\n\nb"), (Parts{"a", "", "b"}));
    EXPECT_EQ(splitString(""), (Parts{}));

    EXPECT_EQ(splitSpaceString("  one   two  "), (Parts{"one", "two"}));
    EXPECT_EQ(splitSpaceString("a \t b"), (Parts{"a", "\tb"}));  // a lone tab leads the next word
    EXPECT_EQ(splitSpaceString(" \r "), (Parts{}));
}

TEST(Split, QuotesMarksAndBlanksAreRemoved) {
    EXPECT_EQ(usunCytat(R"("script.lua")"), "script.lua");

    EXPECT_EQ(jestCalkowita("0123"), 1);
    EXPECT_EQ(jestCalkowita(""), 1);
    EXPECT_EQ(jestCalkowita("-1"), 0);

    EXPECT_EQ(wyciagnijZnaczniki("a[b]c[d", "[", "]", 0), (Parts{"b"}));
    EXPECT_EQ(wyciagnijZnaczniki("[a[b]]x]", "[", "]", 0), (Parts{"ab"}));
    EXPECT_EQ(wyciagnijZnaczniki(R"([a"]"b])", "[", "]", 1), (Parts{"ab"}));
    EXPECT_EQ(wyciagnijZnaczniki(R"([a"]"b])", "[", "]", 0), (Parts{"a"}));
    EXPECT_EQ(usunZnaczniki(R"(x[in]y"z")", "[", "]", 0), "xyz");
    EXPECT_EQ(usunZnaczniki(R"(x"[in]"y)", "[", "]", 1), "xiny");

    EXPECT_EQ(usunPuste({"a", " ", "", "\t", " b "}), (Parts{"a", " b "}));
}

}  // namespace
