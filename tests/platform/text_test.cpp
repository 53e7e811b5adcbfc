/*
 * Checks the string and number helpers against literal results, often through a table of cases
 * that names the failing input. Float formatting is also compared with the C library's own output.
 * The helpers take their input as arguments and need no set-up. The one piece of process-wide
 * state touched is the locale, which a single test switches and puts back before its checks.
 * Accented text in the literals is UTF-8, while bytes of other encodings and broken sequences are
 * written as escapes.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

TEST(TextHelpers, UpperCaseUsesTheSimpleMappingOfEveryCharacter) {
    // Each character maps to exactly one character, so the ligature stays although its capital
    // form would need two letters. The stray byte is written in octal because \xFFb would be read
    // as one long hex escape.
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"profile::data", "PROFILE::DATA"},
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"ﬁne", "ﬁNE"},        // a ligature without a one-character capital stays
        {"ǆemal", "ǄEMAL"},    // a digraph has a one-character capital
        {"ÿ", "Ÿ"},            // a Latin-1 letter whose capital lies beyond Latin-1
        {"a\377b", "A\377B"},  // a stray byte is kept, so comparisons still see it
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::UpperCase(c.text), c.upper) << c.text;
}

TEST(TextHelpers, TrimRemovesControlCharactersAndBlanksAtBothEnds) {
    EXPECT_EQ(plat::Trim(" \t\r\n key \x01\r"), "key");
    EXPECT_EQ(plat::Trim("a b"), "a b");
    EXPECT_EQ(plat::Trim("\r\n"), "");
    // Where char is signed, these bytes are negative, and a plain comparison with 32 would trim
    // the letter away as a control character.
    EXPECT_EQ(plat::Trim("\xC3\xA9 "), "\xC3\xA9");  // bytes of é are above 32
}

TEST(TextHelpers, DecimalNumbersReadFromTheStartOfTheText) {
    // The longest number at the start counts and the rest is ignored: "1e+" has no exponent
    // digits, so it reads as 1. Text without a number, including nan and inf, gives 0, and values
    // too large stop at the largest finite double.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" 0.5", 0.5},
        {"-2e3", -2000},
        {"+3", 3},
        {".5", 0.5},
        {"5.", 5},
        {"12abc", 12},
        {"1e", 1},
        {"1e+", 1},
        {"\t\n7", 7},
        {"1.00000000", 1},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"- 1", 0},
        {"nan", 0},
        {"inf", 0},
        {"1e999", DBL_MAX},
        {"-1e999", -DBL_MAX},
        {"1e-999", 0},
        {"0.0000001e-400", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::ToDouble(c.text), c.value) << c.text;
    // 1e39 fits a double but not a float, so the narrowing needs its own limit; a plain conversion
    // would not give FLT_MAX.
    EXPECT_EQ(plat::ToFloat("1e39"), FLT_MAX);
    EXPECT_EQ(plat::ToFloat("-1e39"), -FLT_MAX);
    EXPECT_EQ(plat::ToFloat("0.05"), 0.05f);
}

TEST(TextHelpers, WholeNumbersReadDecimalHexAndBinary) {
    // A $ starts hexadecimal and a % binary, with the sign in front of either. Reading stops at
    // the first digit that does not belong: "%102" reads binary 10, which is 2. Results out of
    // range stop at the limits of int instead of wrapping.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"  42abc", 42},
        {"-7", -7},
        {"+5", 5},
        {"$1F", 31},
        {"-$ff", -255},
        {"%101", 5},
        {"%102", 2},
        {"$", 0},
        {"1.9", 1},
        {"x1", 0},
        {"", 0},
        {"- 3", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"$FFFFFFFFFFFF", INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::ToInt(c.text), c.value) << c.text;
}

TEST(TextHelpers, TruncationGoesTowardZeroAndSaturates) {
    EXPECT_EQ(plat::Truncate(-1.9), -1);
    EXPECT_EQ(plat::Truncate(1.9), 1);
    // Converting a double outside int's range, or a NaN, with a plain cast is undefined in C++, so
    // these results have to be chosen explicitly.
    EXPECT_EQ(plat::Truncate(1e20), INT_MAX);
    EXPECT_EQ(plat::Truncate(-1e20), INT_MIN);
    EXPECT_EQ(plat::Truncate(std::nan("")), 0);
}

TEST(TextHelpers, FloatsAreFormattedAsCFormatsThemWithNineDigits) {
    EXPECT_EQ(plat::FormatG9(1), "1.00000000");
    EXPECT_EQ(plat::FormatG9(100), "100.000000");
    EXPECT_EQ(plat::FormatG9(0.5f), "0.500000000");
    EXPECT_EQ(plat::FormatG9(0.05f), "0.0500000007");
    EXPECT_EQ(plat::FormatG9(1e9f), "1.00000000e+09");
    // Nine significant digits with the point always kept. The value differs from the literal
    // because the nearest float to 123456789 is 123456792.
    EXPECT_EQ(plat::FormatG9(123456789.0f), "123456792.");

    // The values lie around the switch to exponent form and the limits of float. As floats,
    // 99999999 becomes 1e8, which still fits nine digits, while 999999999 becomes 1e9 and needs an
    // exponent.
    const float values[] = {
        0,       -0.0f,       1,           -3,     0.1f,         0.0001f,       0.00001f,
        1e-5f,   3.14159265f, 99999999.0f, 1e8f,   999999999.0f, 1234567890.0f, 1e38f,
        -1e-38f, FLT_MAX,     FLT_MIN,     1e-45f, 12.5f,        -0.000123f};
    for (const float v : values) {
        char expected[64];
        // snprintf writes the locale's decimal sign, so this comparison needs a locale with a
        // point.
        std::snprintf(expected, sizeof expected, "%#.9g", static_cast<double>(v));
        EXPECT_EQ(plat::FormatG9(v), expected);
    }
}

TEST(TextHelpers, NumbersIgnoreTheLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because later setlocale calls may overwrite the text the pointer refers to.
    const std::string saved = previous ? previous : "C";
    // A failed setlocale leaves the locale as it was, so skipping here needs no restoring.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "pl_PL.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string g9 = plat::FormatG9(0.5f);
    const double read = plat::ToDouble("0.5");
    // Restored before the checks, so neither they nor later tests run with a decimal comma.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(g9, "0.500000000");
    EXPECT_EQ(read, 0.5);
}

TEST(TextHelpers, EncodingsConvertToAndFromUtf8) {
    EXPECT_EQ(plat::Latin1ToUtf8("caf\xE9"), "café");
    EXPECT_EQ(plat::Utf8ToLatin1("café"), "caf\xE9");
    EXPECT_EQ(plat::Utf8ToLatin1("ż"), "?");
    EXPECT_TRUE(plat::FitsLatin1("café ÿ"));
    EXPECT_FALSE(plat::FitsLatin1("ż"));
    EXPECT_FALSE(plat::FitsLatin1("\xFF"));  // not UTF-8 at all

    const std::string text = "aż😀";
    const std::string le = plat::Utf8ToUtf16LE(text);
    // The length is given because the text contains zeros. In little-endian order a is 61 00 and
    // ż, U+017C, is 7C 01; the emoji, U+1F600, takes the surrogate pair D83D DE00.
    EXPECT_EQ(le, std::string("a\0\x7C\x01\x3D\xD8\x00\xDE", 8));
    EXPECT_EQ(plat::Utf16ToUtf8(le, false), text);
    EXPECT_EQ(plat::Utf16ToUtf8(std::string("\0a\x01\x7C", 4), true), "aż");

    // Unpaired surrogates and a lone last byte become U+FFFD.
    EXPECT_EQ(plat::Utf16ToUtf8(std::string("\x3D\xD8"
                                            "a\0",
                                            4),
                                false),
              "\uFFFDa");
    EXPECT_EQ(plat::Utf16ToUtf8(std::string("\x00\xDE", 2), false), "\uFFFD");
    EXPECT_EQ(plat::Utf16ToUtf8(std::string("a\0b", 3), false), "a\uFFFD");

    EXPECT_EQ(plat::SanitizeUtf8("ok\xC3"), "ok\uFFFD");
    // Each byte of these invalid sequences becomes its own U+FFFD, so two bytes give two marks and
    // three give three.
    EXPECT_EQ(plat::SanitizeUtf8("\xC0\xAF"), "\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(plat::SanitizeUtf8("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD");  // a surrogate
    EXPECT_EQ(plat::SanitizeUtf8("zażółć"), "zażółć");
    EXPECT_EQ(plat::CharCount("zażółć"), 6);
}

TEST(TextHelpers, ReplaceAllReplacesEveryOccurrence) {
    EXPECT_EQ(plat::ReplaceAll("txt/#LANG#/a#LANG#.txt", "#LANG#", "en"), "txt/en/aen.txt");
    // Matches are taken from the left without overlapping, and the result is not searched again:
    // the first two letters become b and the last a stays.
    EXPECT_EQ(plat::ReplaceAll("aaa", "aa", "b"), "ba");
    // An empty pattern would match at every position, so it has to leave the text unchanged.
    EXPECT_EQ(plat::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(plat::ReplaceAll("abc", "c", ""), "ab");
}

}  // namespace
