// Stage order, level paths, the name list and the stage list.

#include "campaign.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

namespace levels {

namespace {

// Writes built levels as "key = value" text and reads them back, orders one stage's levels, and
// carries their paths and names into the campaign's lists. infoText and parseInfo are a pair, on
// which stageSummary and parseStageSummary build. orderStage sets each level's place, which
// mergeStageList copies into the stage list, so levels go through orderStage first and must stay
// in its order. mergeStageList also gathers names in list order, the form that nameList takes.
// Levels that make no proper stage raise PictureError; text that cannot be read raises
// std::runtime_error.
constexpr int kLevelsPerStage = 10;
constexpr int kCampaignLevels = 100;

std::string twoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// std::from_chars skips no leading space, takes no plus sign and reports overflow, so only text
// that is one whole int gets through.
int toInt(const std::string& text, const std::string& source) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(source + ": \"" + text + "\" is not a number");
    }
    return value;
}

/// At most `most` of the stage's levels may have boards of `side`.
void limitSide(const std::vector<LevelInfo>& levels, int side, int most, const std::string& stage) {
    const auto count = std::count_if(levels.begin(), levels.end(),
                                     [&](const LevelInfo& level) { return level.side == side; });
    if (count <= most) return;
    throw PictureError(stage + " has " + std::to_string(count) + " boards of " +
                       std::to_string(side) + "x" + std::to_string(side) + "; it takes " +
                       std::to_string(most) + " at most");
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Text of nothing but spaces and tabs has no first position to cut from, and gives an empty
    // string.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string lowerCase(std::string text) {
    // std::tolower is undefined for most negative values, which a plain char above 127 can be;
    // hence the cast to unsigned char first.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

/// The key of a data file entry ("level3" of "level3 = ..."), in lower case, as the game
/// compares keys; empty for a line that is no entry.
std::string keyOf(const std::string& line) {
    const auto equals = line.find('=');
    return equals == std::string::npos ? std::string() : lowerCase(trimmed(line.substr(0, equals)));
}

// Takes what follows the first "=", quotes included. On a line without one, npos + 1 wraps to 0
// and the whole line comes back, so callers check the key with keyOf first.
std::string valueOf(const std::string& line) {
    return trimmed(line.substr(line.find('=') + 1));
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char ch) { return std::isdigit(ch) != 0; });
}

/// "level" and a number: an entry naming one of a stage's level files.
bool isLevelKey(const std::string& key) {
    // rfind from position 0 tests the start of the key only. "levels" fails because "s" is no
    // digit, and a bare "level" because allDigits refuses empty text.
    return key.rfind("level", 0) == 0 && allDigits(std::string_view(key).substr(5));
}

/// The line that opens a stage's group: "stage" and a number, then "{".
bool isStageOpening(const std::string& line) {
    const std::string text = lowerCase(trimmed(line));
    // Seven characters are the least that fit: "stage", one digit and "{". The check also keeps
    // the length below from wrapping under zero.
    if (text.size() < 7 || text.rfind("stage", 0) != 0 || text.back() != '{') return false;
    // Drops the five letters and the brace: "stage 12 {" has ten characters, so substr(5, 4) is "
    // 12 ", which trims to "12".
    return allDigits(trimmed(text.substr(5, text.size() - 6)));
}

}  // namespace

std::string infoText(const LevelInfo& info) {
    std::ostringstream text;
    text << "source = " << info.source << "\n"
         << "name = " << info.name << "\n"
         << "campaign = " << campaignName(info.campaign) << "\n"
         << "stage = " << info.stage << "\n"
         << "tutorial = " << info.tutorial << "\n"
         << "side = " << info.side << "\n"
         << "paints = " << info.paints << "\n"
         << "effort = " << info.effort << "\n"
         << "clues = " << info.clues << "\n"
         << "pairs = " << (info.needsPairs ? 1 : 0) << "\n"
         << "built = " << info.built << "\n";
    // A level that orderStage has not placed yet gets no place line, and parseInfo then leaves the
    // field empty.
    if (!info.place.empty()) text << "place = " << info.place << "\n";
    return text.str();
}

LevelInfo parseInfo(std::string_view text, const std::string& source) {
    LevelInfo info;
    std::istringstream lines{std::string(text)};
    std::string line;
    bool sawSource = false;
    while (std::getline(lines, line)) {
        // The separator is the "=" with a space on each side, as infoText writes it. The first one
        // splits the line, so "name = a = b" gives the name "a = b". Lines without it and unknown
        // keys are passed over.
        const auto equals = line.find(" = ");
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 3);
        if (key == "source") {
            info.source = value;
            sawSource = true;
        } else if (key == "name") {
            info.name = value;
        } else if (key == "campaign") {
            // Any value but exactly "fill" reads as Picross, so this word must match what
            // campaignName writes for the Fill campaign.
            info.campaign = value == "fill" ? Campaign::Fill : Campaign::Picross;
        } else if (key == "stage") {
            info.stage = toInt(value, source);
        } else if (key == "tutorial") {
            info.tutorial = toInt(value, source);
        } else if (key == "side") {
            info.side = toInt(value, source);
        } else if (key == "paints") {
            info.paints = toInt(value, source);
        } else if (key == "effort") {
            info.effort = toInt(value, source);
        } else if (key == "clues") {
            info.clues = toInt(value, source);
        } else if (key == "pairs") {
            info.needsPairs = value == "1";
        } else if (key == "built") {
            info.built = value;
        } else if (key == "place") {
            info.place = value;
        }
    }
    // The source line is what marks a summary. The other entries may be absent and keep the
    // defaults of LevelInfo.
    if (!sawSource) throw std::runtime_error(source + ": not a level summary");
    return info;
}

// Stage 3, position 7 of the Fill campaign gives "data/levels/stage03/level07.lvl".
std::string levelPath(Campaign campaign, int stage, int position) {
    const std::string folder = campaign == Campaign::Picross ? "data/levelsA/" : "data/levels/";
    return folder + "stage" + twoDigits(stage) + "/level" + twoDigits(position) + ".lvl";
}

std::string tutorialPath(Campaign campaign, int number) {
    return campaign == Campaign::Picross
               ? "data/levelSA/level-tutorial-" + std::to_string(number) + ".lvl"
               : "data/levels/l-tutorial" + std::to_string(number) + ".lvl";
}

// Works on its own copy of the levels and returns it, so the result must be used. The first level
// sets the campaign and stage that all the others must share.
std::vector<LevelInfo> orderStage(std::vector<LevelInfo> levels) {
    if (levels.empty()) return levels;
    const Campaign campaign = levels[0].campaign;
    const int stage = levels[0].stage;
    for (const LevelInfo& level : levels) {
        if (level.campaign != campaign || level.stage != stage) {
            throw PictureError(level.source + ": not of the stage of " + levels[0].source);
        }
    }
    const std::string name = std::string(campaign == Campaign::Picross ? "Picross" : "Fill") +
                             (stage == 0 ? " tutorial" : " stage " + std::to_string(stage));

    if (stage == 0) {
        std::sort(levels.begin(), levels.end(),
                  [](const LevelInfo& a, const LevelInfo& b) { return a.tutorial < b.tutorial; });
        // Once sorted, equal numbers are neighbours, so comparing each level with the one before
        // finds every duplicate. Two levels with one number would otherwise get the same path.
        for (std::size_t i = 1; i < levels.size(); ++i) {
            if (levels[i].tutorial == levels[i - 1].tutorial) {
                throw PictureError(levels[i].source + ": tutorial " +
                                   std::to_string(levels[i].tutorial) + " is also " +
                                   levels[i - 1].source);
            }
        }
        for (LevelInfo& level : levels) level.place = tutorialPath(campaign, level.tutorial);
        return levels;
    }

    if (levels.size() > kLevelsPerStage) {
        throw PictureError(name + " has " + std::to_string(levels.size()) +
                           " pictures; a stage holds ten");
    }
    // The mix of board sides of a full stage; fewer pictures may come of each.
    // Both first stages climb from the tutorials' 5x5 boards.
    if (stage == 1) {
        // Four and six add up to ten, so a full stage of just these two sides has exactly that
        // split, while a smaller one of two and three also passes.
        limitSide(levels, 5, 4, name);
        limitSide(levels, 10, 6, name);
    }
    if (campaign == Campaign::Fill && stage == 10) {
        limitSide(levels, 25, 7, name);
        limitSide(levels, 30, 3, name);
    }
    // The first Fill stage brings in its paints a few at a time, whatever the solver's
    // effort says.
    const bool fewerPaintsFirst = campaign == Campaign::Fill && stage == 1;
    // The first key that differs decides: a 5x5 board of effort 90 comes before a 10x10 of effort
    // 20. The source comes last because std::sort promises no order for equal elements, and the
    // numbering should not depend on the order in which the levels arrived.
    std::sort(levels.begin(), levels.end(), [&](const LevelInfo& a, const LevelInfo& b) {
        if (a.side != b.side) return a.side < b.side;
        if (fewerPaintsFirst && a.paints != b.paints) return a.paints < b.paints;
        if (a.effort != b.effort) return a.effort < b.effort;
        return a.source < b.source;
    });
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i].place = levelPath(campaign, stage, static_cast<int>(i) + 1);
    }
    return levels;
}

std::string stageSummary(const std::vector<LevelInfo>& levels) {
    std::string text;
    // infoText ends its last line itself, so the added newline makes an empty line, at which
    // parseStageSummary cuts the levels apart.
    for (const LevelInfo& level : levels) text += infoText(level) + "\n";
    return text;
}

std::vector<LevelInfo> parseStageSummary(std::string_view text, const std::string& source) {
    std::vector<LevelInfo> levels;
    std::string block;
    std::istringstream lines{std::string(text)};
    std::string line;
    const auto flush = [&] {
        // An empty block is no level, so leading or repeated blank lines do no harm.
        if (!block.empty()) levels.push_back(parseInfo(block, source));
        block.clear();
    };
    while (std::getline(lines, line)) {
        if (line.empty()) {
            flush();
        } else {
            block += line + "\n";
        }
    }
    // The last level may have no blank line after it and would be lost without this.
    flush();
    return levels;
}

std::string nameList(const std::vector<std::string>& names) {
    std::string text;
    bool plain = true;
    // Runs to the longer of the two counts: 30 names give 100 lines, the last 70 of them empty,
    // and 120 names give 120.
    for (int n = 0; n < std::max<int>(kCampaignLevels, static_cast<int>(names.size())); ++n) {
        const std::string name = n < static_cast<int>(names.size()) ? names[n] : "";
        // Every byte of a non-ASCII character in UTF-8 is 0x80 or above, and one such byte leaves
        // plain false for good. As a signed char it would be negative and pass the test.
        for (unsigned char ch : name) plain = plain && ch < 0x80;
        text += name + "\n";
    }
    return plain ? text : "\xEF\xBB\xBF" + text;
}

std::string mergeStageList(std::string_view base, const std::vector<LevelInfo>& levels,
                           std::vector<std::string>& names) {
    // Holds pointers into levels, in the order given, which becomes the numbering in the list. The
    // key is the stage number alone, so the levels must be of one campaign. Tutorial levels, with
    // stage 0, are left out.
    std::map<int, std::vector<const LevelInfo*>> byStage;
    for (const LevelInfo& level : levels) {
        if (level.stage > 0) byStage[level.stage].push_back(&level);
    }
    constexpr const char* kIndent = "\t\t";

    std::string merged;
    std::istringstream lines{std::string(base)};
    std::string line;
    std::vector<std::string> stageLines;
    bool inStage = false;
    int depth = 0;
    std::map<int, bool> placed;
    // Handles a stage's lines together once its end is reached, since the id decides what happens
    // to level entries that may stand before it. The "id" entry is matched with the levels' stage,
    // not the number in the opening line; a group without one keeps -1, which matches no stage.
    const auto closeStage = [&](const std::string& closing) {
        int id = -1;
        for (const std::string& kept : stageLines) {
            if (keyOf(kept) == "id") id = std::atoi(valueOf(kept).c_str());
        }
        const auto it = byStage.find(id);
        for (const std::string& kept : stageLines) {
            const std::string key = keyOf(kept);
            const bool levelEntry = key == "levels" || isLevelKey(key);
            if (it != byStage.end() && levelEntry) continue;
            // Keeps names in step with the list: ten old level entries ahead of a replaced stage
            // put ten empty names before its own. The "levels" count adds none.
            if (it == byStage.end() && isLevelKey(key)) names.emplace_back();  // no picture made it
            merged += kept + "\n";
        }
        // The new entries follow the lines that were kept, just before the closing brace. Three
        // levels give "levels = 3" and then level1 to level3.
        if (it != byStage.end()) {
            placed[id] = true;
            merged += kIndent + std::string("levels = ") + std::to_string(it->second.size()) + "\n";
            for (std::size_t j = 0; j < it->second.size(); ++j) {
                merged += kIndent + std::string("level") + std::to_string(j + 1) + " = \"" +
                          it->second[j]->place + "\"\n";
                names.push_back(it->second[j]->name);
            }
        }
        merged += closing + "\n";
    };
    while (std::getline(lines, line)) {
        // std::getline can leave the carriage return of a Windows line end, which would hide a
        // final "{" from isStageOpening. The merged list has bare newlines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (inStage) {
            // The first line with a "}" ends the stage, so a stage must hold no group of its own
            // and no brace within a value.
            if (line.find('}') != std::string::npos) {
                inStage = false;
                --depth;
                closeStage(line);
            } else {
                stageLines.push_back(line);
            }
            continue;
        }
        // Only a group directly inside the outermost one counts as a stage; at any other depth
        // such a line is copied like the rest.
        if (depth == 1 && isStageOpening(line)) {
            inStage = true;
            ++depth;
            stageLines.clear();
            merged += line + "\n";
            continue;
        }
        // Counts at most one brace of each kind in a line, so the list must not open or close two
        // groups on one.
        if (line.find('{') != std::string::npos) ++depth;
        if (line.find('}') != std::string::npos) --depth;
        merged += line + "\n";
    }
    // A stage that has levels but no matching id in the base stops the merge, so its levels are
    // not dropped silently. By then names may already have grown.
    for (const auto& [stage, placedLevels] : byStage) {
        if (!placed.count(stage)) {
            throw std::runtime_error("the stage list has no stage " + std::to_string(stage) +
                                     ", which " + placedLevels[0]->source + " belongs to");
        }
    }
    return merged;
}

}  // namespace levels
