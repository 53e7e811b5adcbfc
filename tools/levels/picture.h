#pragma once
// A picture: the small text file under content/levels/ from which one level is made. It
// has a name, a legend of letters and a square grid of them, for example
//
//     name: Owl
//     legend:
//       b brown
//       y yellow
//     grid:
//       ..b..b..
//       .bbbbbb.
//       ...
//
// "." is an empty cell (Picross) or the background (Fill); a legend names a tessera
// (Picross) or a paint (Fill) by name or id. The folder says the campaign and the stage:
// content/levels/picross/stage03/ or content/levels/fill/tutorial/. Optional lines:
//     tutorial: 2      a tutorial level (in a tutorial/ folder), with its number
//     class: 1         a tutorial board's own size class
//     clues:           Fill only: a second grid of the clues to show, instead of the
//                      ones the tool would choose: a legend letter for a clue of that
//                      paint, "0" for a zero clue, "." for none

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "art_tables.h"

namespace levels {

/// A picture that the tool refuses; the message names the file and the reason.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The colour id of the Fill X marker, which is also the colour of a zero clue.
inline constexpr int kXMarkerId = 1;

/// A clue written in a picture's clues grid: a paint id, or kXMarkerId for a zero clue.
struct ShownClue {
    int cell = 0;
    int colour = 0;
};

struct Picture {
    std::string source;  ///< the file, as messages name it
    Campaign campaign = Campaign::Picross;
    int stage = 0;     ///< 1 to 10; 0 for a tutorial level
    int tutorial = 0;  ///< a tutorial level's number, from 1; 0 for a campaign level
    std::optional<int> sizeClass;
    std::string name;
    int side = 0;
    std::vector<int> cells;     ///< colour id of each cell, row by row; 0 for empty
    std::vector<char> letters;  ///< the grid as written, for messages
    int gridLine = 0;           ///< file line of the grid's first row
    std::optional<std::vector<ShownClue>> shownClues;

    int at(int row, int col) const { return cells[row * side + col]; }
    /// The distinct colour ids of the picture, in order of first appearance.
    std::vector<int> colours() const;
};

/// Where a picture belongs, from its folders: ".../picross/stage03/x.pic" is Picross
/// stage 3, ".../fill/tutorial/x.pic" a Fill tutorial level (stage 0).
struct PicturePlace {
    Campaign campaign = Campaign::Picross;
    int stage = 0;
};
PicturePlace placeOf(const std::filesystem::path& file);

/// Reads and checks a picture file; throws PictureError.
Picture readPicture(const std::filesystem::path& file, const ArtTables& art);
/// The same from the file's text.
Picture parsePicture(std::string_view text, const std::string& source, PicturePlace place,
                     const ArtTables& art);

std::string campaignName(Campaign campaign);

}  // namespace levels
