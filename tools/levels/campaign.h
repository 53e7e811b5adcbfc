#pragma once
// Putting built levels in their places: each stage orders its levels from the easiest to
// the hardest and numbers them, the tutorial levels keep their own numbers, and the
// campaign's level-name list and stage list follow from the stages.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "picture.h"

namespace levels {

/// What the tool learnt of one picture, kept beside its built level for the stage step.
struct LevelInfo {
    std::string source;
    std::string name;
    Campaign campaign = Campaign::Picross;
    int stage = 0;
    int tutorial = 0;
    int side = 0;
    int paints = 0;  ///< the paints or tesserae that the picture uses
    int effort = 0;
    int clues = 0;
    bool needsPairs = false;
    std::string built;  ///< the built level file
    std::string place;  ///< its path in the resource folder, once the stage step placed it
};

std::string infoText(const LevelInfo& info);
/// Throws std::runtime_error naming `source` when the text is not an info file.
LevelInfo parseInfo(std::string_view text, const std::string& source);

/// The level file's path in the resource folder.
std::string levelPath(Campaign campaign, int stage, int position);
std::string tutorialPath(Campaign campaign, int number);

/// Checks that the levels make a stage (one campaign and stage, at most ten levels, the
/// stage's mix of board sides, distinct tutorial numbers) and puts them in order: smaller
/// boards first, then (in the first Fill stage) fewer paints, then by effort, then by file
/// name; tutorial levels by number. Sets each level's place. Throws PictureError.
std::vector<LevelInfo> orderStage(std::vector<LevelInfo> levels);

/// A stage's summary: one line per placed level, in order.
std::string stageSummary(const std::vector<LevelInfo>& levels);
std::vector<LevelInfo> parseStageSummary(std::string_view text, const std::string& source);

/// The level-name list: line n names the campaign's level n, padded to 100 lines. Starts
/// with a byte-order mark when a name is not plain ASCII.
std::string nameList(const std::vector<std::string>& names);

/// The stage list `base` with the level entries of every stage that has placed levels
/// replaced by them; other stages keep theirs. `names` receives the name of each level in
/// the list's order (empty for a level that no picture made). Throws std::runtime_error
/// when a stage of the levels is missing from the list.
std::string mergeStageList(std::string_view base, const std::vector<LevelInfo>& levels,
                           std::vector<std::string>& names);

}  // namespace levels
