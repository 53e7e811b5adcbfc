// Reading a picture file: header lines "key: value", the legend, the grid and the optional
// clues grid. Every refusal names the file and line.

#include "picture.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace levels {

namespace {

// Turns the text of a picture file into a checked Picture or throws PictureError. readPicture()
// loads the bytes and lets placeOf() derive campaign and stage from the folders, while
// parsePicture() takes both from its caller and runs one Reader over the text. The Reader first
// sorts lines into header values, legend entries and raw rows; finish() then resolves the rows
// through the legend, so the blocks may come in any order. The checks in finish() build on one
// another: size before cells, cells before clues.
constexpr int kMaxSide = 30;
constexpr std::size_t kMaxNameLength = 40;
constexpr int kMaxTutorial = 9;
constexpr int kSizeClasses = 5;
constexpr char kEmpty = '.';
constexpr char kZeroClue = '0';

// Counts "\r" as blank, because files are read in binary and getline() leaves it at the end of a
// CRLF line.
std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// The whole text must be the number: "7" gives 7, while "7x", "+7", an empty text and a value too
// large for int give nullopt. A minus sign passes, so callers check the lower bound too.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Good for one text only: read() moves the picture out at the end, and the rows and legend are not
// reset.
class Reader {
public:
    Reader(const std::string& source, PicturePlace place, const ArtTables& art) : art_(art) {
        picture_.source = source;
        picture_.campaign = place.campaign;
        picture_.stage = place.stage;
    }

    Picture read(std::string_view text) {
        std::istringstream lines{std::string(text)};
        std::string line;
        while (std::getline(lines, line)) {
            // Skipped lines count as well, so that a refusal shows the number an editor shows.
            ++lineNumber_;
            const std::string content = trim(line);
            if (content.empty() || content[0] == '#') continue;
            const auto colon = content.find(':');
            // Tested before the header case, which would otherwise take "r: red" for an unknown
            // key "r". A longer key such as "grid:" has its colon further on and still ends the
            // legend.
            if (colon == 1 && section_ == Section::Legend) {
                legendEntry(content.substr(0, 1) + " " + trim(content.substr(2)));  // "r: red"
            } else if (colon != std::string::npos) {
                header(trim(content.substr(0, colon)), trim(content.substr(colon + 1)));
            } else if (section_ == Section::Legend) {
                legendEntry(content);
            } else if (section_ == Section::Grid) {
                // Rows are only collected here; their letters may belong to a legend that comes
                // later.
                if (gridRows_.empty()) picture_.gridLine = lineNumber_;
                gridRows_.push_back(content);
            } else if (section_ == Section::Clues) {
                if (clueRows_.empty()) cluesLine_ = lineNumber_;
                clueRows_.push_back(content);
            } else {
                fail("expected \"key: value\", a legend or a grid");
            }
        }
        finish();
        return std::move(picture_);
    }

private:
    enum class Section { None, Legend, Grid, Clues };

    // Neither function returns, so callers go on to use a value such as *n or found without a
    // further test.
    [[noreturn]] void fail(const std::string& why) const { failAt(lineNumber_, why); }
    [[noreturn]] void failAt(int line, const std::string& why) const {
        throw PictureError(picture_.source + ":" + std::to_string(line) + ": " + why);
    }

    void header(const std::string& key, const std::string& value) {
        // Any header closes the open block, so a bare row after "name: Cat" is refused until a new
        // block starts.
        section_ = Section::None;
        if (key == "name") {
            picture_.name = value;
        } else if (key == "tutorial") {
            const auto n = number(value);
            // 0 is refused because finish() reads a tutorial number of 0 as "none given".
            if (!n || *n < 1 || *n > kMaxTutorial) fail("tutorial wants a number from 1 to 9");
            picture_.tutorial = *n;
        } else if (key == "class") {
            const auto n = number(value);
            if (!n || *n < 0 || *n >= kSizeClasses) fail("class wants a size class from 0 to 4");
            picture_.sizeClass = *n;
        } else if (key == "legend" || key == "grid" || key == "clues") {
            if (!value.empty()) fail(key + ": starts a block; put its lines below it");
            section_ = key == "legend" ? Section::Legend
                       : key == "grid" ? Section::Grid
                                       : Section::Clues;
            if (section_ == Section::Clues && picture_.campaign != Campaign::Fill) {
                fail("only Fill pictures have clues");
            }
        } else {
            fail("unknown key \"" + key + "\"");
        }
    }

    void legendEntry(const std::string& content) {
        std::istringstream words(content);
        // Accepts "r red" and "r = red"; read() has already turned "r: red" into the first form. A
        // third word is refused.
        std::string letter, colour, extra;
        words >> letter >> colour;
        if (colour == "=") words >> colour;
        words >> extra;
        if (letter.size() != 1 || colour.empty() || !extra.empty()) {
            fail("a legend line is a letter and a colour, such as \"r red\"");
        }
        const char ch = letter[0];
        // These four have a meaning elsewhere: "." is an empty cell, "0" a clue, a leading "#" a
        // comment, and a ":" would make a grid row look like a header.
        if (ch == kEmpty || ch == kZeroClue || ch == '#' || ch == ':') {
            fail(std::string("\"") + ch + "\" cannot stand for a colour");
        }
        // Only the letter must be new. Two letters may name the same colour, since cells and clues
        // are compared by id.
        if (legend_.count(ch)) fail(std::string("\"") + ch + "\" is in the legend twice");
        const ArtColour* found = art_.find(picture_.campaign, colour);
        if (!found) {
            fail("no " + std::string(picture_.campaign == Campaign::Picross ? "tessera" : "paint") +
                 " is called \"" + colour + "\"");
        }
        if (picture_.campaign == Campaign::Fill && found->id == kXMarkerId) {
            fail("the X marker is no paint of a picture");
        }
        legend_[ch] = found->id;
    }

    void finish() {
        if (picture_.name.empty()) failAt(1, "the picture has no name");
        if (picture_.name.size() > kMaxNameLength) failAt(1, "the name is longer than 40 letters");
        // unsigned char matters: where char is signed, the bytes of a UTF-8 letter are negative
        // and would pass for control characters.
        for (unsigned char ch : picture_.name) {
            if (ch < 0x20) failAt(1, "the name holds a control character");
        }
        if (picture_.stage == 0 && picture_.tutorial == 0) {
            failAt(1, "a picture in a tutorial folder needs \"tutorial: N\"");
        }
        if (picture_.stage != 0 && picture_.tutorial != 0) {
            failAt(1, "a tutorial picture belongs in a tutorial folder");
        }
        if (picture_.sizeClass && picture_.tutorial == 0) {
            failAt(1, "only tutorial boards choose their size class");
        }
        // No grid line is known here, so the message points at the last line read.
        if (gridRows_.empty()) fail("the picture has no grid");

        // The row count sets the side and each row must match it: with 10 rows, a third row of 9
        // letters is refused as row 3, at gridLine + 2.
        const int side = static_cast<int>(gridRows_.size());
        if (side > kMaxSide) failAt(picture_.gridLine, "the grid has more than 30 rows");
        picture_.side = side;
        for (int r = 0; r < side; ++r) {
            const int line = picture_.gridLine + r;
            if (static_cast<int>(gridRows_[r].size()) != side) {
                failAt(line, "row " + std::to_string(r + 1) + " has " +
                                 std::to_string(gridRows_[r].size()) + " cells; a " +
                                 std::to_string(side) + "-row grid is square");
            }
            for (char ch : gridRows_[r]) {
                // letters and cells grow in step, so one index finds both the drawn letter and its
                // colour id.
                picture_.letters.push_back(ch);
                if (ch == kEmpty) {
                    picture_.cells.push_back(0);
                } else if (const auto it = legend_.find(ch); it != legend_.end()) {
                    picture_.cells.push_back(it->second);
                } else {
                    failAt(line, std::string("\"") + ch + "\" is not in the legend");
                }
            }
        }
        if (std::all_of(picture_.cells.begin(), picture_.cells.end(),
                        [](int id) { return id == 0; })) {
            failAt(picture_.gridLine, "the picture has no coloured cell");
        }
        constexpr std::size_t kMaxFillColours = 11;
        if (picture_.campaign == Campaign::Fill && picture_.colours().size() > kMaxFillColours) {
            failAt(picture_.gridLine, "a Fill picture has at most 11 paints");
        }
        // Comes last because readClues() needs the side and the finished cells. A "clues:" block
        // without rows counts as no clues.
        if (!clueRows_.empty()) readClues();
    }

    void readClues() {
        const int side = picture_.side;
        if (static_cast<int>(clueRows_.size()) != side) {
            failAt(cluesLine_, "the clues grid has " + std::to_string(clueRows_.size()) +
                                   " rows, the picture " + std::to_string(side));
        }
        std::vector<ShownClue> clues;
        for (int r = 0; r < side; ++r) {
            const int line = cluesLine_ + r;
            if (static_cast<int>(clueRows_[r].size()) != side) {
                failAt(line, "clue row " + std::to_string(r + 1) + " is not " +
                                 std::to_string(side) + " wide");
            }
            for (int c = 0; c < side; ++c) {
                const char ch = clueRows_[r][c];
                // Same row-by-row index as in cells: on a board of side 5, row 1 and column 2
                // (from 0) give 7.
                const int cell = r * side + c;
                if (ch == kEmpty) continue;
                // Handled before the lookup, as legendEntry() never lets "0" into the legend.
                if (ch == kZeroClue) {
                    clues.push_back({cell, kXMarkerId});
                    continue;
                }
                const auto it = legend_.find(ch);
                if (it == legend_.end()) failAt(line, std::string("\"") + ch + "\" is no clue");
                const int own = picture_.cells[cell];
                // A paint clue on a coloured cell must carry that cell's id; on an empty cell any
                // paint of the legend is accepted.
                if (own != 0 && own != it->second) {
                    failAt(line, "the clue in column " + std::to_string(c + 1) +
                                     " stands on a cell of another paint");
                }
                clues.push_back({cell, it->second});
            }
        }
        picture_.shownClues = std::move(clues);
    }

    const ArtTables& art_;
    Picture picture_;
    int lineNumber_ = 0;
    Section section_ = Section::None;
    std::map<char, int> legend_;
    std::vector<std::string> gridRows_;
    std::vector<std::string> clueRows_;
    int cluesLine_ = 0;
};

}  // namespace

// Lists each id once, in order of first appearance: cells 0 3 3 5 3 give 3, 5.
std::vector<int> Picture::colours() const {
    std::vector<int> seen;
    for (int id : cells) {
        if (id != 0 && std::find(seen.begin(), seen.end(), id) == seen.end()) seen.push_back(id);
    }
    return seen;
}

PicturePlace placeOf(const std::filesystem::path& file) {
    // Made absolute first, so that a bare file name still has parent folders to look at. The path
    // is normalised as text, without resolving links.
    const auto full = std::filesystem::absolute(file).lexically_normal();
    const std::string folder = full.parent_path().filename().string();
    const std::string campaign = full.parent_path().parent_path().filename().string();
    PicturePlace place;
    if (campaign == "picross") {
        place.campaign = Campaign::Picross;
    } else if (campaign == "fill") {
        place.campaign = Campaign::Fill;
    } else {
        throw PictureError(file.string() + ": a picture lives in picross/ or fill/");
    }
    constexpr int kStages = 10;
    if (folder == "tutorial") return place;
    // "stage01" to "stage10": always two digits, as the level paths have them.
    const bool stageFolder = folder.size() == 7 && folder.rfind("stage", 0) == 0;
    // The folder test also guards substr(5), which throws on a name shorter than five letters.
    // "stage1" fails on length, "stage00" and "stage11" on range.
    const auto stage = stageFolder ? number(folder.substr(5)) : std::nullopt;
    if (!stage || *stage < 1 || *stage > kStages) {
        throw PictureError(file.string() + ": a picture lives in a folder stage01 to stage10 " +
                           "or tutorial");
    }
    place.stage = *stage;
    return place;
}

Picture readPicture(const std::filesystem::path& file, const ArtTables& art) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PictureError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // The path goes in as given, both for messages and as the picture's source.
    return parsePicture(text.str(), file.string(), placeOf(file), art);
}

Picture parsePicture(std::string_view text, const std::string& source, PicturePlace place,
                     const ArtTables& art) {
    return Reader(source, place, art).read(text);
}

// The same words that placeOf() expects as folder names, so the two must change together.
std::string campaignName(Campaign campaign) {
    return campaign == Campaign::Picross ? "picross" : "fill";
}

}  // namespace levels
