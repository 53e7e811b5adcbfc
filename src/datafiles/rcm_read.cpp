// Reading a key/value file's text back into its tree. The reader is forgiving: it
// reports a missing, unreadable or unbalanced file and otherwise reads whatever it finds,
// quirks included, since the game's files have been written to rely on them.

#include <algorithm>
#include <string_view>

#include "datafiles/rcm.h"
#include "datafiles/split.h"
#include "datafiles/utf8_steps.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

/// Groups nested deeper than this are no real file's; past it a "{" is read as plain text,
/// so a damaged file cannot build a tree too deep to write or free.
constexpr std::size_t kDeepestGroup = 256;

}  // namespace

void TRCMFile::Load(const std::string& path) {
    _path = path;
    _realPath = plat::RealPath(path);
    if (!plat::Exists(path)) {
        errorMsg("Nie znaleziono pliku : " + path);  // "file not found"
        return;
    }
    try {
        _txt = plat::ReadTextFile(path);
    } catch (const plat::ReadError& error) {
        errorMsg(error.what());
        _txt.clear();
        return;
    }
    if (_txt.empty()) return;
    if (checkTxt() != 0) _grupa = readAll(_txt, "MAINGROUP");
}

int TRCMFile::checkTxt() {
    // Each group's text ends one character before its parent's, so a last "}" needs a
    // character after it to be seen.
    if (!_txt.empty() && _txt.back() == '}') _txt += '\n';
    return checkGroups();
}

int TRCMFile::checkGroups() {
    int opening = 0;
    int closing = 0;
    bool inQuotes = false;
    for (const char c : _txt) {
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && c == '{') {
            ++opening;
        } else if (!inQuotes && c == '}') {
            ++closing;
        }
    }
    if (opening == closing) return 1;
    // "brace error"
    errorMsg("Blad nawiasow klamrowych! \"{\" - " + std::to_string(opening) + " \"}\" - " +
             std::to_string(closing));
    return 0;
}

std::unique_ptr<TRCMGroup> TRCMFile::readAll(const std::string& text, const std::string& name) {
    auto root = std::make_unique<TRCMGroup>();
    root->_id = name;

    // The groups being read, innermost last. Each reads the characters [start, end) of
    // the text; a sub-group's text stops one character before its parent's does.
    struct OpenGroup {
        TRCMGroup* group;
        std::size_t start;
        std::size_t end;
    };
    std::vector<OpenGroup> open{{root.get(), 0, text.size()}};
    std::string pending;  // what was gathered for the next group name or entry
    bool equals = false;  // pending holds an "="

    for (std::size_t i = 0;;) {
        const OpenGroup top = open.back();
        if (i >= top.end) {
            // The group's text ended before its "}": the group ends there, and its parent
            // goes on with what lies past that text.
            if (open.size() == 1) break;
            open.pop_back();
            i = std::max(top.end, top.start);
            pending.clear();
            equals = false;
            continue;
        }
        const char c = text[i];
        if (c == '{' && open.size() <= kDeepestGroup) {
            auto sub = std::make_unique<TRCMGroup>();
            sub->_id = plat::Trim(pending);
            open.push_back({sub.get(), i + 1, top.end - 1});
            top.group->_listaGrup.push_back(std::move(sub));
            pending.clear();
            equals = false;
            ++i;
        } else if (c == '}') {
            top.group->_pos = static_cast<int>(i + 1 - top.start);
            if (open.size() == 1) break;  // a "}" that closes no group ends the reading
            open.pop_back();
            pending.clear();
            equals = false;
            ++i;
        } else if (c == '\n') {
            // A line without "=" is kept: it runs into the next name or entry.
            if (equals) {
                top.group->_listaWpisow.push_back(readEntry(plat::Trim(pending)));
                pending.clear();
                equals = false;
            }
            ++i;
        } else {
            if (c == '=') equals = true;
            pending += c;
            ++i;
        }
    }
    return root;
}

std::unique_ptr<TRCMEntry> TRCMFile::readEntry(const std::string& line) {
    auto entry = std::make_unique<TRCMEntry>();
    const auto parts = rozbijTekst(line, "=");
    if (!parts.empty()) entry->_id = plat::Trim(parts[0]);
    // Only the text between the first and a second "=" counts.
    const std::string valueText = parts.size() > 1 ? parts[1] : std::string();

    const std::string trimmed = plat::Trim(valueText);
    const char first = trimmed.empty() ? '\0' : trimmed[0];
    const bool number = (first >= '0' && first <= '9') || first == '-';
    entry->_type = number ? _RCM_number : _RCM_string;

    for (const auto& segment : rozbijTekstQ(valueText, ",")) {
        // A string segment is written as a blank, a quote, the text and a quote.
        entry->_value.push_back(number ? segment
                                       : std::string(datafiles::dropChars(segment, 2, 1)));
    }
    return entry;
}

std::string TRCMFile::myTrim(const std::string& text) {
    return plat::ReplaceAll(plat::Trim(text), "*", "0");
}
