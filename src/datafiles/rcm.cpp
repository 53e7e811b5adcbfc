// The tree of a key/value file and its text form: writing, key paths and values.
// Reading the text back is in rcm_read.cpp.

#include "datafiles/rcm.h"

#include <cstdint>
#include <limits>

#include "datafiles/split.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

/// The whole number a value text starts with: leading blanks skipped, an optional sign,
/// decimal digits; 0 when there are none. Wide enough for any digits a float can hold.
std::int64_t leadingWholeNumber(const std::string& text) {
    // A number read back from a file still carries the blank that followed "=" or a comma, so
    // blanks are skipped before the sign. The digits end at the first other character: " -12.7"
    // gives -12.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // The cap is 922337203685477570: ten times a smaller value plus 9 still fits in 64 bits. Once
    // the value has reached the cap, a further digit sets it to the cap instead of overflowing.
    constexpr std::int64_t kCap = std::numeric_limits<std::int64_t>::max() / 10 - 10;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value >= kCap ? kCap : value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

/// A number value as written: a whole number without point or exponent when the text
/// means one ("1.00000000" is written 1), else the text as it stands.
std::string numberText(const std::string& value) {
    const std::int64_t whole = leadingWholeNumber(value);
    // "3.000" equals its whole part and is written 3; "1.5" gives 1 against 1.5 and keeps its
    // text. The digits written come from the text, not from the float, so 16777217 is not rounded
    // to 16777216.
    if (static_cast<float>(whole) == plat::ToFloat(value)) return std::to_string(whole);
    return value;
}

/// The file's bytes: one per character when every character fits, else UTF-16 LE after
/// the mark FF FE.
std::string encodeForFile(const std::string& text) {
    if (plat::FitsLatin1(text)) return plat::Utf8ToLatin1(text);
    return "\xFF\xFE" + plat::Utf8ToUtf16LE(text);
}

}  // namespace

// ---- Entries ----------------------------------------------------------------------

std::string TRCMEntry::toTxt() const {
    std::string line = _id + " = ";
    for (std::size_t i = 0; i < _value.size(); ++i) {
        if (i > 0) line += ", ";
        // The reader cuts two characters off the front of each string segment and one off its end.
        // The blank after "=" and after each comma is therefore part of the format: without it,
        // "Lake" would come back as ake.
        line += _type == _RCM_number ? numberText(_value[i]) : "\"" + _value[i] + "\"";
    }
    return line;
}

void TRCMEntry::setValue(const std::string& value, int index) {
    // This must come before the cast below: for -1 the needed size would wrap round to 0, the
    // resize would be skipped and the write would land outside the list.
    if (index < 0) return;  // names no value
    if (_value.size() < static_cast<std::size_t>(index) + 1) _value.resize(index + 1);
    _value[index] = value;
}

// ---- Groups -----------------------------------------------------------------------

std::string TRCMGroup::save(const std::string& indent) const {
    std::string text;
    const bool named = !_id.empty();
    if (named) text += indent + _id + " {\n";
    if (_listaWpisow.empty()) text += '\n';
    // Entries go out before sub-groups, however the two were mixed when read. The line feed is
    // what makes the reader store an entry; one followed directly by "}" would be dropped.
    for (const auto& entry : _listaWpisow) text += indent + '\t' + entry->toTxt() + '\n';
    for (const auto& group : _listaGrup) text += group->save(indent + '\t');
    if (named) text += indent + "}\n\n";
    return text;
}

void TRCMGroup::showGroup(const std::string& indent) const {
    plat::Print(indent + _id + "{");
    if (_listaWpisow.empty()) plat::Print("");
    for (const auto& entry : _listaWpisow) plat::Print(indent + '\t' + entry->toTxt());
    for (const auto& group : _listaGrup) group->showGroup(indent + '\t');
    plat::Print(indent + "}");
}

// Searches direct children only; key paths are walked one level at a time by TRCMFile. The tree
// keeps ownership, and the pointer survives later additions because the list holds pointers, not
// groups.
TRCMGroup* TRCMGroup::getGroup(const std::string& name) const {
    const std::string wanted = plat::UpperCase(name);
    for (const auto& group : _listaGrup)
        if (plat::UpperCase(group->_id) == wanted) return group.get();
    return nullptr;
}

TRCMEntry* TRCMGroup::getEntry(const std::string& name) const {
    const std::string wanted = plat::UpperCase(name);
    for (const auto& entry : _listaWpisow)
        if (plat::UpperCase(entry->_id) == wanted) return entry.get();
    return nullptr;
}

void TRCMGroup::setStringEntry(const std::string& name, const std::string& value, int index) {
    // Checked before the lookup, since setValue ignores a negative index and _addEntry would still
    // append an entry without values.
    if (index < 0) return;
    if (TRCMEntry* entry = getEntry(name)) {
        entry->setValue(value, index);  // keeps its kind
    } else {
        _addEntry(name, value, index)->_type = _RCM_string;
    }
}

void TRCMGroup::setFloatEntry(const std::string& name, float value, int index) {
    if (index < 0) return;
    const std::string text = plat::FormatG9(value);
    if (TRCMEntry* entry = getEntry(name)) {
        entry->setValue(text, index);
    } else {
        _addEntry(name, text, index)->_type = _RCM_number;
    }
}

TRCMEntry* TRCMGroup::_addEntry(const std::string& name, const std::string& value, int index) {
    auto entry = std::make_unique<TRCMEntry>();
    entry->_id = name;
    entry->setValue(value, index);
    _listaWpisow.push_back(std::move(entry));
    // The local pointer is empty after the move, so the entry is fetched from the list. Its kind
    // is still the default here; the callers set it.
    return _listaWpisow.back().get();
}

// ---- Files ------------------------------------------------------------------------

TRCMFile::TRCMFile() : _grupa(std::make_unique<TRCMGroup>()) {}

bool TRCMFile::save(const std::string& path) const {
    std::string text;
    // The root is only a container: its name is not in the file, and writing it would add a level
    // at every save and load. Entries directly in the root are not written, so a value needs at
    // least one group in its path to reach the file.
    for (const auto& group : _grupa->_listaGrup) text += group->save("");

    std::string error;
    if (plat::WriteFileAtomic(path, encodeForFile(text), error)) return true;

    // Play goes on with the old file in place; the player hears of it once a run.
    static bool told = false;
    plat::Print("Could not save " + path + ": " + error);
    if (!told) {
        told = true;
        plat::Notify("Could not save " + path + "\n(" + error +
                     ").\nThe game goes on, but recent changes may be lost.");
    }
    return false;
}

TRCMGroup* TRCMFile::getGroupSet(const std::vector<std::string>& parts) {
    TRCMGroup* group = _grupa.get();
    // The last part is the entry's key and is not walked: "profile::data::name" returns the group
    // data, creating profile and data where missing. A single part returns the root. Writing i + 1
    // < size() also keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        TRCMGroup* sub = group->getGroup(parts[i]);
        if (!sub) {
            auto created = std::make_unique<TRCMGroup>();
            created->_id = parts[i];
            sub = created.get();
            group->_listaGrup.push_back(std::move(created));
        }
        group = sub;
    }
    return group;
}

TRCMGroup* TRCMFile::getGroup(const std::vector<std::string>& parts) const {
    TRCMGroup* group = _grupa.get();
    for (std::size_t i = 0; group && i + 1 < parts.size(); ++i) group = group->getGroup(parts[i]);
    return group;
}

void TRCMFile::setString(const std::string& keyPath, const std::string& value, int index) {
    const auto parts = rozbijTekst(keyPath, "::");
    // Both checks come before getGroupSet, so a rejected call leaves no new empty groups in the
    // tree. An empty path gives no parts, and back() needs at least one.
    if (parts.empty() || index < 0) return;
    getGroupSet(parts)->setStringEntry(parts.back(), value, index);
}

void TRCMFile::setFloat(const std::string& keyPath, float value, int index) {
    const auto parts = rozbijTekst(keyPath, "::");
    if (parts.empty() || index < 0) return;
    getGroupSet(parts)->setFloatEntry(parts.back(), value, index);
}

std::string TRCMFile::getString(const std::string& keyPath, int index) const {
    const auto parts = rozbijTekst(keyPath, "::");
    if (parts.empty() || index < 0) return {};
    const TRCMGroup* group = getGroup(parts);
    const TRCMEntry* entry = group ? group->getEntry(parts.back()) : nullptr;
    if (!entry || static_cast<std::size_t>(index) >= entry->_value.size()) return {};
    return entry->_value[index];
}

float TRCMFile::getFloat(const std::string& keyPath, int index, int debug) const {
    const auto parts = rozbijTekst(keyPath, "::");
    if (parts.empty()) return 0;
    const TRCMGroup* group = getGroup(parts);
    // The listing comes before the entry and index checks, so it also appears when the value
    // itself is missing.
    if (debug != 0 && group) group->showGroup("");
    const TRCMEntry* entry = group ? group->getEntry(parts.back()) : nullptr;
    if (!entry || index < 0 || static_cast<std::size_t>(index) >= entry->_value.size()) return 0;
    return plat::ToFloat(entry->_value[index]);
}

int TRCMFile::getInt(const std::string& keyPath) const {
    // The value passes through a float, so whole numbers beyond 16777216 can lose their last
    // digits: 16777217 arrives as 16777216.
    return plat::Truncate(getFloat(keyPath, 0));
}

void TRCMFile::printAll() const {
    _grupa->showGroup("");
}

void TRCMFile::errorMsg(const std::string& message) {
    plat::Print("Napotkano problem : " + message);
}

std::unique_ptr<TRCMFile> createRCMFile() {
    return std::make_unique<TRCMFile>();
}

std::unique_ptr<TRCMFile> loadRCMFile(const std::string& path) {
    // The constructor has already made an empty root, so when Load returns early the getters still
    // have a tree to search.
    auto file = std::make_unique<TRCMFile>();
    file->Load(path);
    return file;
}
