#pragma once
// What a player of the whole game needs to know ahead of each board, read from the built
// resource folder: each campaign's stages in order, with the place of each stage's flag on
// the map, and each level's solution and its allowance of mistakes.

#include <string>
#include <vector>

namespace playthrough {

/// One level file of a campaign.
struct LevelFile {
    std::string path;  ///< relative to the resource folder
    int tryb = 0;
    int rows = 0, cols = 0;
    int maxMistakes = 5;
    int sizeClass = 0;  ///< 0 (the largest cells) to 4
    /// [row][column]: in Picross the picture fragment (0 for an empty cell), in Fill the
    /// solution colour (0 for a background cell).
    std::vector<std::vector<int>> solution;

    bool filled(int r, int c) const { return solution[r][c] != 0; }
};

/// One stage of a campaign's stage list.
struct StageFile {
    int id = 0;
    int x = 0, y = 0;  ///< the flag's foot on the map
    std::vector<LevelFile> levels;
};

/// The campaign of a kind (kTrybPicross or kTrybFill) in campaign order, with every level
/// file it names read.
std::vector<StageFile> ReadCampaign(int tryb);

/// The cells of one row that belong to runs of `value` (any non-zero value when 0), each
/// run as its first and last column.
std::vector<std::pair<int, int>> RunsOf(const LevelFile& level, int row, int value = 0);

}  // namespace playthrough
