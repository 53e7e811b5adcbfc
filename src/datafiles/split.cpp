/*
 * Cuts and filters text for the data-file readers. Two private walks do the character-wise work:
 * one gathers segments between separators, the other sorts characters into those inside and those
 * outside a pair of marks, and the public functions choose a flag or pass callbacks. Both step by
 * whole UTF-8 characters, so separators and marks need not be ASCII. The simpler functions go byte
 * by byte, which is enough because they look for ASCII characters, whose bytes do not occur inside
 * longer UTF-8 sequences.
 */
#include "datafiles/split.h"

#include <string_view>

#include "datafiles/utf8_steps.h"
#include "platform/text.h"

namespace {

using datafiles::nextChar;

/// The one walk behind rozbijTekst and rozbijTekstQ. With `quotes`, a separator inside
/// double quotes does not split.
std::vector<std::string> split(const std::string& text, const std::string& separator,
                               const std::string& openMark, const std::string& closeMark,
                               bool quotes) {
    std::vector<std::string> segments;
    if (separator.empty()) {  // no caller splits at nothing; the text stays whole
        if (!text.empty()) segments.push_back(text);
        return segments;
    }
    const int separatorChars = plat::CharCount(separator);
    int charsLeft = plat::CharCount(text);
    const bool regions = !openMark.empty() && !closeMark.empty();
    bool inRegion = false;
    bool inQuotes = false;
    std::string current;

    for (std::size_t i = 0; i < text.size(); --charsLeft) {
        const std::size_t next = nextChar(text, i);
        const std::string_view ch(text.data() + i, next - i);
        // Quotes are copied into the segment as well as counted: `"a,b",c` split at "," gives
        // `"a,b"` and `c`. After an unclosed quote the rest stays in one segment.
        if (quotes && ch == "\"") inQuotes = !inQuotes;
        if (separatorChars > charsLeft) {  // the separator would reach past the end
            current += ch;
            i = next;
            continue;
        }
        const bool tried = !(regions && inRegion) && !inQuotes;
        if (tried && text.compare(i, separator.size(), separator) == 0) {
            // Pushed even when empty, so "a,,b" gives three segments and positions stay
            // meaningful. The clear() is needed because a moved-from string has unspecified
            // content.
            segments.push_back(std::move(current));
            current.clear();
            i += separator.size();
            // charsLeft counts the characters from i to the end. The loop header takes off one and
            // this line the rest: in "a::b" it goes from 3 at the separator to 1 at "b".
            charsLeft -= separatorChars - 1;
            continue;
        }
        // Marks are matched against one character and left out of the segment. Testing for the
        // open mark first, and only outside a region, lets one character serve as both marks.
        if (!openMark.empty() && ch == openMark && !inRegion) {
            inRegion = true;
        } else if (!openMark.empty() && ch == closeMark) {
            inRegion = false;
        } else {
            current += ch;
        }
        i = next;
    }
    // An empty text therefore gives no segments at all, and callers must check before taking the
    // first or last one.
    if (!current.empty()) segments.push_back(std::move(current));
    return segments;
}

bool isBlank(const std::string& text) {
    return plat::Trim(text).empty();
}

/// The walk behind wyciagnijZnaczniki and usunZnaczniki: hands every character that
/// stands inside an enclosed text to `inside` (with `closed` when the text ends there)
/// and every one outside to `outside`; marks and double quotes go to neither.
template <class Inside, class Closed, class Outside>
void walkMarks(const std::string& text, const std::string& openMark, const std::string& closeMark,
               int quoteMode, Inside inside, Closed closed, Outside outside) {
    bool enclosed = false;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t next = nextChar(text, i);
        const std::string_view ch(text.data() + i, next - i);
        i = next;
        const bool isMark = ch == openMark || ch == closeMark;
        if (ch == "\"") {
            if (quoteMode == 1) inQuotes = !inQuotes;
        } else if (isMark && inQuotes) {
            // marks have no effect inside quotes, and are dropped
        } else if (enclosed && ch == closeMark) {
            // Closing is tested before opening, so equal marks alternate: "a|b|c" encloses b.
            // Regions do not nest: in "[a[b]c]" the second "[" is dropped, "ab" is enclosed, c is
            // outside and the last "]" is dropped.
            enclosed = false;
            closed();
        } else if (!enclosed && ch == openMark) {
            enclosed = true;
        } else if (!isMark) {
            if (enclosed) {
                inside(ch);
            } else {
                outside(ch);
            }
        }
    }
}

}  // namespace

std::vector<std::string> rozbijTekst(const std::string& text, const std::string& separator,
                                     const std::string& openMark, const std::string& closeMark) {
    return split(text, separator, openMark, closeMark, false);
}

std::vector<std::string> rozbijTekstQ(const std::string& text, const std::string& separator,
                                      const std::string& openMark, const std::string& closeMark) {
    return split(text, separator, openMark, closeMark, true);
}

std::vector<std::string> splitString(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (const char c : text) {
        if (c == '\n') {
            // Blank lines are kept, since texts are addressed by line number: "a\n\nb\n" gives
            // "a", "" and "b", with no extra line after the last line feed.
            lines.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

std::vector<std::string> splitSpaceString(const std::string& text) {
    std::vector<std::string> words;
    std::string current;
    for (const char c : text) {
        if (c != ' ') {
            // In a run of spaces nothing has been gathered after the first, so "a  b" gives two
            // words.
            current += c;
        } else if (!isBlank(current)) {
            words.push_back(std::move(current));
            current.clear();
        }
    }
    if (!isBlank(current)) words.push_back(std::move(current));
    return words;
}

std::string usunCytat(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != '"') out += c;
    return out;
}

int jestCalkowita(const std::string& text) {
    // A sign, point or blank also counts as a non-digit: "-5" and "1.5" give 0, "007" gives 1.
    for (const char c : text)
        if (c < '0' || c > '9') return 0;
    return 1;
}

std::vector<std::string> wyciagnijZnaczniki(const std::string& text, const std::string& openMark,
                                            const std::string& closeMark, int quoteMode) {
    std::vector<std::string> found;
    std::string current;
    // The callbacks share `current`: one fills it, the other stores it at each close mark, so
    // "[a][]" gives "a" and an empty text.
    walkMarks(
        text, openMark, closeMark, quoteMode, [&](std::string_view ch) { current += ch; },
        [&] {
            found.push_back(std::move(current));
            current.clear();
        },
        [](std::string_view) {});
    return found;
}

std::string usunZnaczniki(const std::string& text, const std::string& openMark,
                          const std::string& closeMark, int quoteMode) {
    std::string out;
    // The outside pieces are joined without a gap: "a[b]c" gives "ac". An open mark that is never
    // closed drops everything after it.
    walkMarks(
        text, openMark, closeMark, quoteMode, [](std::string_view) {}, [] {},
        [&](std::string_view ch) { out += ch; });
    return out;
}

std::vector<std::string> usunPuste(const std::vector<std::string>& items) {
    std::vector<std::string> kept;
    for (const auto& item : items)
        if (!isBlank(item)) kept.push_back(item);
    return kept;
}
