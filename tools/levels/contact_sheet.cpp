// Five pictures a row, each in a square frame of the same size whatever its board.

#include "contact_sheet.h"

#include <algorithm>
#include <sstream>

namespace levels {

namespace {

// Builds one SVG as text: a title, then a grid of frames, each holding a picture drawn as one
// square per coloured cell, with two caption lines below. contactSheet works out the sheet's size
// from the number of entries, then places each entry by its index, so the sheet keeps the order it
// is given. Cell colours are looked up by id in the ArtTables, and titles, names and facts pass
// through escaped before they enter the markup.
constexpr int kPerRow = 5;
constexpr int kFrame = 180;   // the square a picture is drawn in
constexpr int kCaption = 44;  // room for two lines of text under it
constexpr int kGap = 16;
constexpr int kTitle = 48;
// Empty cells and the background of Fill pictures, in the dark of the level summary's window,
// where players see the finished picture.
const char* const kGround = "#15202b";
const char* const kPaper = "#2b2622";
const char* const kInk = "#f3ecdc";

// Replaces the characters that XML gives a meaning, so that a name such as "Salt & Sea" leaves the
// document well formed. Other bytes, those of UTF-8 included, pass unchanged.
std::string escaped(const std::string& text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

}  // namespace

std::string contactSheet(const std::string& title, const std::vector<SheetEntry>& entries,
                         const ArtTables& art) {
    // At least one column, and below one row, are allowed for, so a sheet without entries still
    // has a size. Three entries give a width of 16 + 3 * 196 = 604.
    const int columns = std::max(1, std::min<int>(kPerRow, static_cast<int>(entries.size())));
    // Rounds up: ten entries give 14 / 5 = 2 rows, eleven give 15 / 5 = 3.
    const int rowsOfPictures = (static_cast<int>(entries.size()) + kPerRow - 1) / kPerRow;
    const int width = kGap + columns * (kFrame + kGap);
    const int height = kTitle + std::max(1, rowsOfPictures) * (kFrame + kCaption + kGap);

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" font-family=\"sans-serif\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"" << kPaper << "\"/>\n"
        << "<text x=\"" << kGap << "\" y=\"32\" font-size=\"22\" fill=\"" << kInk << "\">"
        << escaped(title) << "</text>\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Picture& picture = entries[i].picture;
        const LevelInfo& info = entries[i].info;
        const int x0 = kGap + static_cast<int>(i % kPerRow) * (kFrame + kGap);
        const int y0 = kTitle + static_cast<int>(i / kPerRow) * (kFrame + kCaption + kGap);
        // Cells are whole pixels, so the board may not fill its frame, and the offset centres what
        // is left over: a side of 25 gives cells of 7, a board of 175 and an offset of 2. The side
        // must be at least 1.
        const int cell = kFrame / picture.side;
        const int offset = (kFrame - cell * picture.side) / 2;
        svg << "<g transform=\"translate(" << x0 + offset << "," << y0 + offset << ")\">\n"
            << "<rect width=\"" << cell * picture.side << "\" height=\"" << cell * picture.side
            << "\" fill=\"" << kGround << "\"/>\n";
        for (int r = 0; r < picture.side; ++r) {
            for (int c = 0; c < picture.side; ++c) {
                const ArtColour* colour = art.byId(picture.campaign, picture.at(r, c));
                // An id that the campaign's table lacks is left as bare ground, like an empty
                // cell.
                if (picture.at(r, c) == 0 || !colour) continue;
                svg << "<rect x=\"" << c * cell << "\" y=\"" << r * cell << "\" width=\"" << cell
                    << "\" height=\"" << cell << "\" fill=\"" << htmlColour(colour->rgb)
                    << "\"/>\n";
            }
        }
        svg << "</g>\n";
        // The number comes from the entry's index and not from info.place, so a stage's entries
        // must already be in their final order.
        std::string place = info.tutorial > 0 ? "Tutorial " + std::to_string(info.tutorial)
                                              : std::to_string(i + 1) + ".";
        std::string facts = std::to_string(picture.side) + "x" + std::to_string(picture.side) +
                            " " + std::to_string(picture.colours().size()) +
                            (picture.campaign == Campaign::Fill ? " paints" : " tesserae") +
                            " effort " + std::to_string(info.effort);
        if (picture.campaign == Campaign::Fill) {
            facts += " clues " + std::to_string(info.clues);
            if (info.needsPairs) facts += " pairs";
        }
        // Captions start from x0 and y0 without the offset, so they line up along a row whatever
        // the boards' sides. Their baselines, 18 and 36 below the frame, lie within the 44 of
        // kCaption.
        svg << "<text x=\"" << x0 << "\" y=\"" << y0 + kFrame + 18 << "\" font-size=\"15\" fill=\""
            << kInk << "\">" << escaped(place + " " + info.name) << "</text>\n"
            << "<text x=\"" << x0 << "\" y=\"" << y0 + kFrame + 36
            << "\" font-size=\"11\" fill=\"#b9ae98\">" << escaped(facts) << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace levels
