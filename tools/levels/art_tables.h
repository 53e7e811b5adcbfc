#pragma once
// The colours a picture may use: the tesserae of the Picross pictures and the paints of
// the Fill pictures, as the art tables list them (tools/art/tesserae.txt and paints.txt).
// A picture's legend names them by id or by name; the contact sheets draw them in their
// glaze and paint colours.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace levels {

enum class Campaign { Picross, Fill };

/// One tessera or paint.
struct ArtColour {
    int id = 0;
    std::string name;
    std::uint32_t rgb = 0;        ///< 0xRRGGBB; the X marker has none and reads as white
    std::uint32_t digitTint = 0;  ///< a paint's clue digits, 0xRRGGBB; a tessera's is its rgb
};

class ArtTables {
public:
    /// Reads tesserae.txt and paints.txt from the art folder; throws std::runtime_error
    /// naming the file and line of anything it cannot read.
    static ArtTables load(const std::filesystem::path& artDir);
    /// The same from the two tables' text, for tests.
    static ArtTables parse(std::string_view tesserae, std::string_view paints);

    /// The colour that a legend entry names, by id ("12") or by name ("red"); null when
    /// the campaign has none such.
    const ArtColour* find(Campaign campaign, std::string_view idOrName) const;
    const ArtColour* byId(Campaign campaign, int id) const;

    std::vector<ArtColour> tesserae;
    std::vector<ArtColour> paints;
};

/// "#rrggbb" for SVG.
std::string htmlColour(std::uint32_t rgb);

}  // namespace levels
