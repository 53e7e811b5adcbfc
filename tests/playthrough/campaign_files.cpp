/*
 * Loads a campaign into plain structs and finds runs of cells in a solution row. ReadCampaign
 * picks the stage list by kind, walks its numbered keys and hands each level path to readLevel,
 * which takes one solution number from each cell string through fieldOf. A level without a board
 * throws, so a caller never gets a partial campaign. RunsOf works on a loaded LevelFile alone and
 * reads no file.
 */
#include "campaign_files.h"

#include <stdexcept>

#include "datafiles/rcm.h"
#include "puzzle/level.h"
#include "rig/rig.h"

namespace playthrough {

namespace {

/// The number in a cell string's field, 0 when the field is empty or missing.
int fieldOf(const std::string& cell, std::size_t field) {
    // For "4|7|2" and field 2, start moves from 0 to 2 to 4, leaving "2".
    std::size_t start = 0;
    for (std::size_t n = 0; n < field; ++n) {
        start = cell.find('|', start);
        if (start == std::string::npos) return 0;
        ++start;
    }
    // In the last field find returns npos, and the huge length makes substr run to the end of the
    // string.
    const std::string text = cell.substr(start, cell.find('|', start) - start);
    return text.empty() ? 0 : std::stoi(text);
}

LevelFile readLevel(const std::string& path) {
    const auto file = loadRCMFile(rig::Resources() + path);
    LevelFile level;
    level.path = path;
    level.tryb = file->getInt("level::data::tryb");
    level.rows = static_cast<int>(file->getFloat("level::data::dims", 0));
    level.cols = static_cast<int>(file->getFloat("level::data::dims", 1));
    level.sizeClass = file->getInt("level::data::size");
    // Zero or less keeps the struct's default of 5.
    if (const int allowed = file->getInt("level::data::maxMistakes"); allowed > 0) {
        level.maxMistakes = allowed;
    }
    if (level.rows <= 0 || level.cols <= 0) throw std::runtime_error(path + " has no board");
    // Picross "id|odkryte|zepsute"; Fill "count show resolved|clue|solution|paint|X ids".
    const std::size_t solutionField = level.tryb == kTrybPicross ? 0 : 2;
    for (int r = 0; r < level.rows; ++r) {
        const std::string key = "level::tiles::row" + std::to_string(r);
        std::vector<int> row;
        for (int c = 0; c < level.cols; ++c) {
            row.push_back(fieldOf(file->getString(key, c), solutionField));
        }
        level.solution.push_back(std::move(row));
    }
    return level;
}

}  // namespace

std::vector<StageFile> ReadCampaign(int tryb) {
    const std::string list = tryb == kTrybPicross ? "data/stagesA.dat" : "data/stagesNormal.dat";
    const auto file = loadRCMFile(rig::Resources() + list);
    std::vector<StageFile> stages;
    const int count = file->getInt("stages::i");
    // Stage and level keys count from 1, unlike the tile rows.
    for (int n = 1; n <= count; ++n) {
        const std::string key = "stages::stage" + std::to_string(n) + "::";
        StageFile stage;
        stage.id = file->getInt(key + "id");
        stage.x = static_cast<int>(file->getFloat(key + "position", 0));
        stage.y = static_cast<int>(file->getFloat(key + "position", 1));
        const int levels = file->getInt(key + "levels");
        for (int k = 1; k <= levels; ++k) {
            stage.levels.push_back(
                readLevel(file->getString(key + "level" + std::to_string(k), 0)));
        }
        stages.push_back(std::move(stage));
    }
    return stages;
}

std::vector<std::pair<int, int>> RunsOf(const LevelFile& level, int row, int value) {
    std::vector<std::pair<int, int>> runs;
    const auto belongs = [&](int c) {
        const int v = level.solution[row][c];
        // With value 0, neighbouring cells of different non-zero values join into one run: 3 4 0 5
        // gives {0,1} and {3,3}.
        return value == 0 ? v != 0 : v == value;
    };
    for (int c = 0; c < level.cols; ++c) {
        if (!belongs(c)) continue;
        int last = c;
        while (last + 1 < level.cols && belongs(last + 1)) ++last;
        runs.push_back({c, last});
        // The loop's ++c then skips the cell after the run, already known not to belong.
        c = last;
    }
    return runs;
}

}  // namespace playthrough
