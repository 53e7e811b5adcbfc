// What a message box shows. A box as wide or as tall as its text hides its button off the
// screen and the game waits for ever, so the text is wrapped and cut to a size that fits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/text.h"

namespace {

using plat::detail::FitMessageBoxText;

// Splits at each newline and keeps empty lines, so "a\n" gives "a" and "", and an empty text gives
// one empty line. For the last line find returns npos, and substr cuts the oversized count to what
// is left.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

TEST(MessageBox, AShortTextShowsAsItIs) {
    const std::string text = "Could not save /home/p/settings.dat\n(No space left on device).";
    EXPECT_EQ(FitMessageBoxText(text), text);
}

TEST(MessageBox, ALongTextIsWrappedAndCutToFitKeepingTheStartAndTheFileName) {
    // Neither long name contains a blank, so wrapping at blanks alone cannot fit them; the text
    // must be broken or cut inside a word.
    const std::string longName(1400, 'n');
    const std::string home = "/home/" + std::string(4000, 'h');
    const std::string tooLong = "(File name too long).";
    std::string words;
    for (int i = 0; i < 200; ++i) words += "word" + std::to_string(i) + " ";
    std::string manyLines;
    for (int i = 1; i <= 60; ++i) manyLines += "line " + std::to_string(i) + "\n";
    // Each part in mustShow has to appear unbroken in the result. The parts come from the
    // beginning and the end of the long texts, so only the middle may be dropped and no line break
    // may fall inside a part.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> mustShow;
    };
    const std::vector<Case> cases = {
        {"a profile whose name is too long for a file name",
         "Could not save /home/p/Profiles/" + longName + "/profile.dat\n" + tooLong +
             "\nThe game goes on, but recent changes may be lost.",
         {"Could not save", "/home/p/Profiles/nnn", "nnnn/profile.dat", tooLong,
          "recent changes may be lost."}},
        {"a home of four thousand characters",
         "Could not save " + home + "/Library/Preferences/.Velmora/Tessarin/Data/settings.dat",
         {"Could not save", "/home/hhh",
          "hhh/Library/Preferences/.Velmora/Tessarin/Data/settings.dat"}},
        {"a long sentence", std::string(30, ' ') + "word " + words, {"word0 word1", "word199"}},
        {"sixty lines", manyLines, {"line 1\n", "line 10\n", "line 60\n"}},
        {"letters of two bytes",
         "Zażółć gęślą jaźń " + std::string(300, 'x') + "ź.png",
         {"Zażółć gęślą jaźń", "xxź.png"}},
    };
    for (const Case& c : cases) {
        const std::string shown = FitMessageBoxText(c.text);
        const std::vector<std::string> lines = linesOf(shown);
        // A final newline counts as one more, empty line here, so the limit covers that row too.
        EXPECT_LE(lines.size(), std::size_t{plat::detail::kBoxMaxLines}) << c.what;
        for (const std::string& line : lines) {
            // The limit is in characters, not bytes: ż is one character but two bytes.
            // SanitizeUtf8 changes a line that holds half a character, so an unchanged line shows
            // that no break fell inside one.
            EXPECT_LE(plat::CharCount(line), plat::detail::kBoxLineChars) << c.what << ": " << line;
            EXPECT_EQ(plat::SanitizeUtf8(line), line) << c.what << ": a character cut in two";
        }
        for (const std::string& part : c.mustShow) {
            EXPECT_NE(shown.find(part), std::string::npos) << c.what << ": " << part << "\n"
                                                           << shown;
        }
    }
}

}  // namespace
