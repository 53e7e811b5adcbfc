/*
 * Converts text between UTF-8, Latin-1 and UTF-16, and reads and writes numbers under fixed rules.
 * The functions that take UTF-8 walk it through one strict decoder, which moves at least one byte
 * each time, so damaged input cannot stall a loop; each caller decides what a bad byte turns into.
 * The number readers skip leading blanks, take the longest number they recognise and ignore what
 * follows. They report no errors: text without a number gives zero, and values out of range are
 * held at the limits of the type. No state is kept between calls.
 */
#include "platform/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace plat {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Lies beyond U+10FFFF, so it can never be mistaken for a decoded character, not even for a
// genuine U+FFFD in the text.
constexpr char32_t kInvalid = 0xFFFFFFFF;

/// The code point that starts at `i`, moving `i` past it. A byte that starts no valid
/// sequence (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short)
/// gives kInvalid and `i` moves by that one byte.
char32_t decodeAt(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes. C0 80 decodes to 0, which is below 0x80,
    // and is refused as overlong.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        ++i;
        return kInvalid;
    }
    if (i + length > s.size()) {
        ++i;
        return kInvalid;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kInvalid;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kInvalid;
    }
    i += length;
    return cp;
}

// Expects a code point up to U+10FFFF and checks nothing. U+20AC takes the three-byte branch and
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Writes the low 16 bits only; larger code points must already be split into surrogates.
void appendUtf16LE(std::string& out, char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>((unit >> 8) & 0xFF);
}

/// Blanks that C's number readers skip in front of a number.
bool isLeadingBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives the index of the first other character, or the text's size when it is blank throughout, so
// callers must check the bound before reading.
std::size_t skipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isLeadingBlank(text[i])) ++i;
    return i;
}

int saturatedInt(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

}  // namespace

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // A Latin-1 byte is its own code point. The unsigned cast matters where char is signed:
    // without it, E9 would turn into a huge value instead of U+00E9.
    for (const char c : bytes) appendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

// A byte order mark gets no special treatment: read in the right order, it comes out as U+FEFF at
// the start of the text.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unitAt = [&](std::size_t k) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[k]);
        const auto b = static_cast<unsigned char>(bytes[k + 1]);
        return bigEndian ? (a << 8) | b : (b << 8) | a;
    };
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char32_t unit = unitAt(i);
        i += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
            const char32_t low = unitAt(i);
            // The second unit is consumed only if it completes the pair. Otherwise the first
            // becomes U+FFFD and the second is read again on its own.
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        appendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
    }
    if (i < bytes.size()) appendUtf8(out, kReplacement);  // an odd byte at the end
    return out;
}

// When this is true, Utf8ToLatin1 loses nothing. Empty text fits.
bool FitsLatin1(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeAt(utf8, i);
        if (cp == kInvalid || cp > 0xFF) return false;
    }
    return true;
}

std::string Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeAt(utf8, i);
        // Each undecodable byte gives its own '?', while a valid character above U+00FF gives one
        // for its whole sequence.
        out += cp == kInvalid || cp > 0xFF ? '?' : static_cast<char>(cp);
    }
    return out;
}

std::string Utf8ToUtf16LE(std::string_view utf8) {
    std::string out;
    // Two bytes out for each byte in is the most that can be needed: ASCII doubles, and longer
    // sequences grow less or not at all.
    out.reserve(utf8.size() * 2);
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = decodeAt(utf8, i);
        if (cp == kInvalid) cp = kReplacement;
        if (cp >= 0x10000) {
            // The reverse of the pairing in Utf16ToUtf8: U+1F600 leaves 0xF600, whose upper bits
            // give D83D and lower ten bits DE00.
            cp -= 0x10000;
            appendUtf16LE(out, 0xD800 + (cp >> 10));
            appendUtf16LE(out, 0xDC00 + (cp & 0x3FF));
        } else {
            appendUtf16LE(out, cp);
        }
    }
    return out;
}

// Valid text comes back unchanged. Each bad byte grows to the three bytes of U+FFFD, so the result
// can be longer than the input.
std::string SanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = decodeAt(text, i);
        appendUtf8(out, cp == kInvalid ? kReplacement : cp);
    }
    return out;
}

std::string UpperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t cp = decodeAt(text, i);
        if (cp == kInvalid) {
            out += text[start];  // kept as it is, so comparisons still see the byte
        } else {
            // Maps one code point to one code point, so the character count stays the same
            // although the byte count may change.
            appendUtf8(out, static_cast<char32_t>(utf8proc_toupper(static_cast<int32_t>(cp))));
        }
    }
    return out;
}

std::string Trim(std::string_view text) {
    // Control characters count as blank along with the space. Without the unsigned cast, bytes
    // from 0x80 up could be negative and the ends of UTF-8 words would be cut off.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

// Counts code points, not what the eye sees as letters: a base letter and its combining mark make
// two, and each undecodable byte makes one.
int CharCount(std::string_view utf8) {
    int count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++count) decodeAt(utf8, i);
    return count;
}

double ToDouble(std::string_view text) {
    // Find the extent of the number first (sign, digits, point, exponent), so that only
    // digit-based numbers count: "inf" and "nan" read as no number at all.
    std::size_t i = skipBlanks(text);
    bool negative = false;
    // The sign is taken off here because std::from_chars accepts no '+'; it is applied again at
    // the very end, so saturation works alike on both sides of zero.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t start = i;
    int digits = 0;
    int leadingPlaces = 0;  // decimal places of the first non-zero digit, for overflow
    bool seenNonZero = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
            if (c != '0') seenNonZero = true;
            // Together with the count below, this places the first non-zero digit: "123" gives 3,
            // "0.5" gives 0 and "0.001" gives -2.
            if (!seenNonZero && seenPoint) --leadingPlaces;
            if (!seenNonZero || seenPoint) continue;
            ++leadingPlaces;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // A lone sign or point is no number.
    if (digits == 0) return 0;
    std::size_t end = i;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // A separate index looks ahead, so the exponent joins the number only if it has a digit:
        // "2e" and "2e+" both read as 2.
        std::size_t k = i + 1;
        bool negativeExponent = false;
        if (k < text.size() && (text[k] == '+' || text[k] == '-'))
            negativeExponent = text[k++] == '-';
        if (k < text.size() && isDigit(text[k])) {
            // The cap keeps a very long exponent from overflowing while its remaining digits are
            // still consumed.
            for (; k < text.size() && isDigit(text[k]); ++k)
                exponent = std::min(exponent * 10 + (text[k] - '0'), 1'000'000'000LL);
            if (negativeExponent) exponent = -exponent;
            end = k;
        }
    }
    double value = 0;
    const auto [ptr, ec] =
        std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::general);
    // from_chars reports both directions with the same code and leaves the value alone, so the
    // magnitude decides: "1e400" gives 1 + 400 > 0 and saturates, "1e-400" gives 1 - 400 and
    // becomes zero.
    if (ec == std::errc::result_out_of_range) {
        // Too large saturates, too small is zero.
        value =
            seenNonZero && leadingPlaces + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (ec != std::errc() || std::isnan(value)) {
        value = 0;
    }
    return negative ? -value : value;
}

float ToFloat(std::string_view text) {
    const double value = ToDouble(text);
    // Clamped before the cast, since converting a double outside float's range is undefined.
    // "1e300" gives the largest float.
    constexpr double most = std::numeric_limits<float>::max();
    return static_cast<float>(value > most ? most : value < -most ? -most : value);
}

// Reads decimal, '$' hexadecimal or '%' binary digits, with the sign before the prefix: "-$FF" is
// -255 and "%101" is 5. Reading stops at the first character that is no digit of the base, so
// "12.9" gives 12, and a prefix alone gives 0.
int ToInt(std::string_view text) {
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16, ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2, ++i;
    }
    const auto digitValue = [](char c) {
        if (isDigit(c)) return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        // Larger than every base used here, so any other character ends the number.
        return 99;
    };
    constexpr std::int64_t kCap = std::int64_t{1} << 40;  // far past the int range
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i]);
        if (d >= base) break;
        // Capping after each digit keeps the next multiplication within 64 bits however long the
        // text is; saturatedInt then brings the result down to the int range.
        value = std::min(value * base + d, kCap);
    }
    return saturatedInt(negative ? -value : value);
}

// Drops the fraction towards zero, so -2.7 gives -2. NaN and the limits are handled first because
// casting them would be undefined.
int Truncate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string FormatG9(float value) {
    // C's "%#g" with precision 9: the exponent of the value rounded to nine significant
    // digits picks fixed or exponent form; "#" keeps the point and the trailing zeros.
    constexpr int kDigits = 9;
    // Widening is exact, so the nine digits are those of the float's true value: 0.1f prints as
    // 0.100000001.
    const double v = value;
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific,
                                   kDigits - 1);
    std::string scientific(buffer, end);
    if (!std::isfinite(v)) return scientific;  // "inf", "-inf", "nan"
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    if (exponent < -4 || exponent >= kDigits) return scientific;
    // Leaves nine significant digits in total: 1.5 has exponent 0 and eight places, "1.50000000",
    // while exponent 8 leaves none and needs the point added below.
    const int places = kDigits - 1 - exponent;
    auto [fixedEnd, fixedEc] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, places);
    std::string fixed(buffer, fixedEnd);
    if (places == 0) fixed += '.';
    return fixed;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position without moving forward, and the loop would
    // never end.
    if (from.empty()) return text;
    std::string out;
    std::size_t pos = 0;
    // Searches the original text from behind each hit, so inserted text is never searched again:
    // replacing "a" with "aa" ends, and "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos;
         pos = hit + from.size()) {
        out.append(text, pos, hit - pos);
        out.append(to);
    }
    out.append(text, pos);
    return out;
}

}  // namespace plat
