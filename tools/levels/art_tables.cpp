// Reading the art tables: one colour a line, "id name #rrggbb ...", "#" starting a comment;
// in the paints' table the next word is the paint's digit tint.

#include "art_tables.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace levels {

namespace {

// Turns the two art tables' text into lists of ArtColour and looks colours up in them. load and
// parse both go through parseTable, which splits each line into words, skips blank and comment
// lines, throws on a malformed id or a missing name, and keeps the entries in table order. find
// takes an id or a name and hands ids to byId; both scan the campaign's list from the front, so
// the first of two equal entries wins. The pointers they return lead into the ArtTables' own
// vectors and last only while those are unchanged.
bool isHtmlColour(const std::string& word) {
    return word.size() == 7 && word[0] == '#';
}

std::uint32_t hexValue(const std::string& word) {
    return static_cast<std::uint32_t>(std::stoul(word.substr(1), nullptr, 16));
}

std::vector<ArtColour> parseTable(std::string_view text, const std::string& source) {
    std::vector<ArtColour> colours;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string id, name, colour, tint;
        // A blank line yields no word, and the test for that comes first so that id[0] is looked
        // at only when a word was read.
        if (!(words >> id) || id[0] == '#') continue;
        words >> name >> colour >> tint;
        ArtColour entry;
        const auto [idEnd, idError] = std::from_chars(id.data(), id.data() + id.size(), entry.id);
        // The id must be a number to its last character: "12a" stops at the "a", short of the end,
        // and is refused.
        if (idError != std::errc() || idEnd != id.data() + id.size() || name.empty()) {
            throw std::runtime_error(source + ":" + std::to_string(lineNumber) +
                                     ": expected an id, a name and a colour");
        }
        entry.name = name;
        if (isHtmlColour(colour)) {
            entry.rgb = hexValue(colour);
        } else {
            entry.rgb = 0xffffff;  // the X marker: no paint of its own
        }
        // Needs entry.rgb set above, as a line without a "#rrggbb" fourth word takes its own
        // colour for the tint.
        entry.digitTint = isHtmlColour(tint) ? hexValue(tint) : entry.rgb;
        colours.push_back(std::move(entry));
    }
    return colours;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ArtTables ArtTables::load(const std::filesystem::path& artDir) {
    ArtTables tables;
    const auto tesserae = artDir / "tesserae.txt";
    const auto paints = artDir / "paints.txt";
    tables.tesserae = parseTable(readFile(tesserae), tesserae.string());
    tables.paints = parseTable(readFile(paints), paints.string());
    return tables;
}

ArtTables ArtTables::parse(std::string_view tesserae, std::string_view paints) {
    ArtTables tables;
    tables.tesserae = parseTable(tesserae, "tesserae.txt");
    tables.paints = parseTable(paints, "paints.txt");
    return tables;
}

const ArtColour* ArtTables::find(Campaign campaign, std::string_view idOrName) const {
    int id = 0;
    const auto [end, error] =
        std::from_chars(idOrName.data(), idOrName.data() + idOrName.size(), id);
    // Text that is a number throughout goes by id alone, so a colour named "12" could not be found
    // by its name; "12b" and "red" are compared with the names.
    if (error == std::errc() && end == idOrName.data() + idOrName.size()) return byId(campaign, id);
    for (const ArtColour& colour : campaign == Campaign::Picross ? tesserae : paints) {
        if (colour.name == idOrName) return &colour;
    }
    return nullptr;
}

const ArtColour* ArtTables::byId(Campaign campaign, int id) const {
    for (const ArtColour& colour : campaign == Campaign::Picross ? tesserae : paints) {
        if (colour.id == id) return &colour;
    }
    return nullptr;
}

std::string htmlColour(std::uint32_t rgb) {
    char text[8];
    // The mask holds the number to six digits, which with the "#" and the closing zero fill the
    // eight bytes of text exactly.
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xffffff));
    return text;
}

}  // namespace levels
