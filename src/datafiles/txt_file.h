#pragma once
// Localised text files: one text per line, addressed from 1. Paths may hold "#LANG#",
// which stands for the language code `lang`.

#include <string>
#include <vector>

/// The language code of every localised path ("en").
extern std::string lang;

/// The lines of one text file.
class TTxtFile {
public:
    std::vector<std::string> txt;
    int lines() const { return static_cast<int>(txt.size()); }
};

/// Reads the whole file. The text files are required: a file that cannot be read
/// raises plat::ReadError naming the path.
TTxtFile loadTxtFile(const std::string& path);
/// Line n counted from 1, or "(BEYOND TEXT ARRAY LENGTH!)".
std::string readTxtData(const TTxtFile& file, int n);
/// Resolves a text reference "[path|line]" (path relative to the resource folder).
std::string ReadTextFromFile(const std::string& reference);
