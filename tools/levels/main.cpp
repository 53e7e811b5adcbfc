// The level authoring tool: turns the pictures under content/levels/ into the game's level
// files. The build runs it once per picture, once per stage and once per campaign:
//
//   tessarin-levels level PICTURE --art DIR --out LEVEL --info INFO
//       builds one level, or refuses the picture with the cells a player could not decide
//   tessarin-levels stage --resources DIR --summary OUT INFO...
//       orders a stage's levels by effort and puts them at their places in DIR
//   tessarin-levels lists --names OUT [--base STAGES --stages OUT] SUMMARY...
//       the campaign's level-name list, and its stage list merged into a hand-written one
//   tessarin-levels sheet --art DIR --out SVG SUMMARY
//       a stage's contact sheet
//   tessarin-levels check --art DIR PICTURE...
//       tries pictures without writing anything, for a person drawing one

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "art_tables.h"
#include "campaign.h"
#include "contact_sheet.h"
#include "level_build.h"
#include "picture.h"

namespace fs = std::filesystem;
using namespace levels;

namespace {

/// The command line: options "--name VALUE" and the plain arguments.
struct Arguments {
    std::map<std::string, std::string> options;
    std::vector<std::string> plain;

    Arguments(int argc, char** argv, int from) {
        for (int i = from; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg.rfind("--", 0) == 0 && i + 1 < argc) {
                options[arg.substr(2)] = argv[++i];
            } else {
                plain.push_back(arg);
            }
        }
    }
    const std::string& need(const std::string& name) const {
        const auto it = options.find(name);
        if (it == options.end()) throw std::runtime_error("--" + name + " is missing");
        return it->second;
    }
    std::string get(const std::string& name) const {
        const auto it = options.find(name);
        return it == options.end() ? std::string() : it->second;
    }
};

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Writes a whole file through a temporary beside it, so that a failed run leaves no half
/// of one.
void writeText(const fs::path& path, const std::string& text) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw std::runtime_error(path.string() + ": cannot be written");
    }
    fs::rename(temporary, path);
}

LevelInfo infoOf(const Picture& picture, const BuiltLevel& level) {
    LevelInfo info;
    info.source = picture.source;
    info.name = picture.name;
    info.campaign = picture.campaign;
    info.stage = picture.stage;
    info.tutorial = picture.tutorial;
    info.side = picture.side;
    info.paints = static_cast<int>(picture.colours().size());
    info.effort = level.effort;
    info.clues = level.clues;
    info.needsPairs = level.needsPairs;
    return info;
}

int levelCommand(const Arguments& args) {
    if (args.plain.size() != 1) throw std::runtime_error("level wants one picture");
    const ArtTables art = ArtTables::load(args.need("art"));
    const Picture picture = readPicture(args.plain[0], art);
    const BuiltLevel level = buildLevel(picture);
    LevelInfo info = infoOf(picture, level);
    info.built = fs::absolute(args.need("out")).string();
    writeText(args.need("out"), level.text);
    writeText(args.need("info"), infoText(info));
    return 0;
}

int stageCommand(const Arguments& args) {
    std::vector<LevelInfo> levels;
    for (const std::string& file : args.plain) levels.push_back(parseInfo(readText(file), file));
    levels = orderStage(std::move(levels));
    const fs::path resources = args.need("resources");
    for (const LevelInfo& level : levels) writeText(resources / level.place, readText(level.built));
    writeText(args.need("summary"), stageSummary(levels));
    return 0;
}

int listsCommand(const Arguments& args) {
    std::vector<LevelInfo> levels;
    for (const std::string& file : args.plain) {
        for (LevelInfo& level : parseStageSummary(readText(file), file)) {
            if (level.stage > 0) levels.push_back(std::move(level));
        }
    }
    std::stable_sort(levels.begin(), levels.end(),
                     [](const LevelInfo& a, const LevelInfo& b) { return a.stage < b.stage; });
    std::vector<std::string> names;
    if (const std::string base = args.get("base"); !base.empty()) {
        writeText(args.need("stages"), mergeStageList(readText(base), levels, names));
    } else {
        for (const LevelInfo& level : levels) names.push_back(level.name);
    }
    writeText(args.need("names"), nameList(names));
    return 0;
}

int sheetCommand(const Arguments& args) {
    if (args.plain.size() != 1) throw std::runtime_error("sheet wants one stage summary");
    const ArtTables art = ArtTables::load(args.need("art"));
    std::vector<SheetEntry> entries;
    for (LevelInfo& info : parseStageSummary(readText(args.plain[0]), args.plain[0])) {
        Picture picture = readPicture(info.source, art);
        entries.push_back({std::move(picture), std::move(info)});
    }
    std::string title = "Nothing yet";
    if (!entries.empty()) {
        const LevelInfo& first = entries[0].info;
        title = std::string(first.campaign == Campaign::Picross ? "Picross" : "Fill") +
                (first.stage == 0 ? ", tutorial" : ", stage " + std::to_string(first.stage));
    }
    writeText(args.need("out"), contactSheet(title, entries, art));
    return 0;
}

int checkCommand(const Arguments& args) {
    const ArtTables art = ArtTables::load(args.need("art"));
    int refused = 0;
    for (const std::string& file : args.plain) {
        try {
            const auto start = std::chrono::steady_clock::now();
            const Picture picture = readPicture(file, art);
            const BuiltLevel level = buildLevel(picture);
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
            std::cout << file << ": " << picture.name << ", " << picture.side << "x" << picture.side
                      << ", effort " << level.effort;
            if (picture.campaign == Campaign::Fill) {
                std::cout << ", " << level.clues << " clues" << (level.needsPairs ? ", pairs" : "");
            }
            std::cout << " (" << ms << " ms)\n";
        } catch (const PictureError& error) {
            std::cerr << error.what() << "\n";
            ++refused;
        }
    }
    return refused == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        const Arguments args(argc, argv, 2);
        if (command == "level") return levelCommand(args);
        if (command == "stage") return stageCommand(args);
        if (command == "lists") return listsCommand(args);
        if (command == "sheet") return sheetCommand(args);
        if (command == "check") return checkCommand(args);
        std::cerr << "usage: tessarin-levels level|stage|lists|sheet|check ...\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
