#include "platform/message_box.h"

#include <string_view>
#include <vector>

#include "platform/text.h"

namespace plat::detail {

namespace {

/// A longer run without a blank keeps a line of its start and the rest of this from its end.
constexpr int kBoxMaxWordChars = 3 * kBoxLineChars;
constexpr std::string_view kCut = "...";

/// The byte where the character `n` of the UTF-8 text begins (its size past the end).
std::size_t charOffset(std::string_view text, int n) {
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        if (starts && n-- == 0) break;
    }
    return at;
}

std::string shortenWord(std::string_view word) {
    const int chars = CharCount(word);
    if (chars <= kBoxMaxWordChars) return std::string(word);
    const int tail = kBoxMaxWordChars - kBoxLineChars - static_cast<int>(kCut.size());
    return std::string(word.substr(0, charOffset(word, kBoxLineChars))) + std::string(kCut) +
           std::string(word.substr(charOffset(word, chars - tail)));
}

/// One line of the text as lines of at most kBoxLineChars, broken at blanks where it can.
void wrapLine(std::string_view line, std::vector<std::string>& out) {
    std::string current;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const std::size_t blank = line.find(' ', start);
        const std::string word = shortenWord(line.substr(start, blank - start));
        if (first) {
            current = word;
        } else if (CharCount(current) + 1 + CharCount(word) <= kBoxLineChars) {
            current += ' ' + word;
        } else {
            out.push_back(current);
            current = word;
        }
        while (CharCount(current) > kBoxLineChars) {
            const std::size_t cut = charOffset(current, kBoxLineChars);
            out.push_back(current.substr(0, cut));
            current.erase(0, cut);
        }
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    out.push_back(current);
}

}  // namespace

std::string FitMessageBoxText(const std::string& message) {
    const std::string text = SanitizeUtf8(message);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = std::string_view(text).substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        wrapLine(line, lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (static_cast<int>(lines.size()) > kBoxMaxLines) {
        // The first lines say what happened and the last ones what follows: the middle goes.
        const int head = kBoxMaxLines / 2;
        const int tail = kBoxMaxLines - head - 1;
        lines.erase(lines.begin() + head, lines.end() - tail);
        lines.insert(lines.begin() + head, std::string(kCut));
    }
    std::string fitted = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) fitted += '\n' + lines[i];
    return fitted;
}

}  // namespace plat::detail
