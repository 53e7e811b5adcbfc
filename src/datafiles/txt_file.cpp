/*
 * Fetches single lines from localised text files, reading the file from disk again for each
 * reference and returning a fixed marker text when the line does not exist.
 */
#include "datafiles/txt_file.h"

#include "datafiles/split.h"
#include "datafiles/utf8_steps.h"
#include "frame/folders.h"
#include "platform/files.h"
#include "platform/text.h"

std::string lang = "en";

namespace {
const std::string kBeyondText = "(BEYOND TEXT ARRAY LENGTH!)";
}

TTxtFile loadTxtFile(const std::string& path) {
    TTxtFile file;
    file.txt = splitString(plat::ReadTextFile(plat::ReplaceAll(path, "#LANG#", lang)));
    return file;
}

std::string readTxtData(const TTxtFile& file, int n) {
    if (n < 1 || n > file.lines()) return kBeyondText;
    return file.txt[n - 1];
}

std::string ReadTextFromFile(const std::string& reference) {
    // "[path|line]": the brackets have been checked by the caller.
    const auto parts = rozbijTekst(std::string(datafiles::dropChars(reference, 1, 1)), "|");
    if (parts.size() < 2) return kBeyondText;  // no line number at all
    // "[a.txt|3]" has become "a.txt" and "3" here, which selects element 2 of the lines. A
    // "#LANG#" in the path is replaced inside loadTxtFile.
    return readTxtData(loadTxtFile(bDir + parts[0]), plat::ToInt(parts[1]));
}
