#pragma once
// The game's nested key/value text files: settings, saves, levels and most resource
// lists. A file is a tree of named groups holding entries (a key with values) and
// further groups; a value is addressed by a key path ("profile::data::name") and an
// index. Names compare without regard to letter case; the first match wins.
//
// The text form, as written:
//     level {
//     	score = 120
//     	name = "Lake", "Shore"
//     }
// Reading is forgiving (a missing or damaged file reads as empty, so every value gets
// its default); writing replaces the whole file safely.

#include <memory>
#include <string>
#include <vector>

/// Value kinds of an entry; all values of one entry share its kind.
inline constexpr int _RCM_string = 0;  ///< written in double quotes
inline constexpr int _RCM_number = 1;  ///< written bare

/// One key with its values (`_value`, from index 0).
class TRCMEntry {
public:
    std::string _id;
    std::vector<std::string> _value;
    int _type = _RCM_string;

    /// The entry's line in the file, without indentation and line feed.
    std::string toTxt() const;
    /// Stores the value at the index, growing the list with empty values as needed.
    void setValue(const std::string& value, int index);
};

/// One named group. Sub-groups and entries keep their insertion (file) order.
class TRCMGroup {
public:
    std::string _id;
    int _pos = 0;  ///< after reading: the position just past this group's "}"
    std::vector<std::unique_ptr<TRCMGroup>> _listaGrup;    ///< "list of groups"
    std::vector<std::unique_ptr<TRCMEntry>> _listaWpisow;  ///< "list of entries"

    /// The group's text, indented by the prefix.
    std::string save(const std::string& indent) const;
    /// Lists the group on the console.
    void showGroup(const std::string& indent) const;
    TRCMGroup* getGroup(const std::string& name) const;
    TRCMEntry* getEntry(const std::string& name) const;
    void setStringEntry(const std::string& name, const std::string& value, int index);
    void setFloatEntry(const std::string& name, float value, int index);
    TRCMEntry* _addEntry(const std::string& name, const std::string& value, int index);
};

/// One file in memory. Make it with `createRCMFile` or `loadRCMFile`.
class TRCMFile {
public:
    TRCMFile();

    std::unique_ptr<TRCMGroup> _grupa;  ///< "the group": the root; "MAINGROUP" once read
    std::string _path;
    std::string _realPath;
    std::string _txt;

    /// Writes the tree, replacing the file through a temporary file beside it. On failure
    /// the old file stays, the console names the path and the reason, the first failure
    /// of the run also raises a notification, and false comes back.
    bool save(const std::string& path) const;
    /// Reads the file into the tree; a missing, unreadable, empty or unpaired-brace file
    /// leaves it as it was (after a console line for all but the empty one).
    void Load(const std::string& path);

    void setString(const std::string& keyPath, const std::string& value, int index);
    void setFloat(const std::string& keyPath, float value, int index);
    /// The value text, or "" when there is none.
    std::string getString(const std::string& keyPath, int index) const;
    /// The value read as a number, or 0 when there is none.
    float getFloat(const std::string& keyPath, int index, int debug = 0) const;
    /// Shortcut for the common case: the value at index 0, truncated to an integer.
    int getInt(const std::string& keyPath) const;

    TRCMGroup* getGroupSet(const std::vector<std::string>& parts);
    TRCMGroup* getGroup(const std::vector<std::string>& parts) const;

    void printAll() const;
    static void errorMsg(const std::string& message);

    // Steps of reading, public for tests.
    int checkTxt();
    int checkGroups();
    std::unique_ptr<TRCMGroup> readAll(const std::string& text, const std::string& name);
    std::unique_ptr<TRCMEntry> readEntry(const std::string& line);
    static std::string myTrim(const std::string& text);
};

/// A new, empty file to be filled and written.
std::unique_ptr<TRCMFile> createRCMFile();
/// A file read from disk; never null, empty when the file was missing or damaged.
std::unique_ptr<TRCMFile> loadRCMFile(const std::string& path);
