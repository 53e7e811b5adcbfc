#pragma once
// Walking UTF-8 text one character (code point) at a time, for the data-file code that
// counts characters. A byte that starts no sequence counts as a character of its own.

#include <cstddef>
#include <string_view>

namespace datafiles {

/// The byte position of the character after the one that starts at `i`.
inline std::size_t nextChar(std::string_view text, std::size_t i) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return i;
}

/// The text without its first `front` and its last `back` characters; empty when it has
/// no more characters than that.
inline std::string_view dropChars(std::string_view text, int front, int back) {
    std::size_t begin = 0;
    for (int k = 0; k < front && begin < text.size(); ++k) begin = nextChar(text, begin);
    std::size_t end = text.size();
    for (int k = 0; k < back && end > begin; ++k) {
        --end;
        while (end > begin && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

}  // namespace datafiles
