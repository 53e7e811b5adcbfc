#pragma once
// Pictures for the level tool's tests: the real art tables, and pictures written in a few
// lines (a grid drawn at the top left of the board, the rest background).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art_tables.h"
#include "level_build.h"
#include "picture.h"

namespace levelstest {

using namespace levels;

inline const ArtTables& art() {
    static const ArtTables tables = ArtTables::load(TESSARIN_SOURCE_DIR "tools/art");
    return tables;
}

/// The text of a picture: its legend ("r red" lines) and its grid, padded with "." to a
/// square of `side` cells.
inline std::string pictureText(const std::string& name, const std::vector<std::string>& legend,
                               std::vector<std::string> grid, int side,
                               const std::string& more = "") {
    std::string text = "name: " + name + "\n" + more + "legend:\n";
    for (const std::string& entry : legend) text += "  " + entry + "\n";
    text += "grid:\n";
    grid.resize(side);
    for (std::string& row : grid) text += "  " + row + std::string(side - row.size(), '.') + "\n";
    return text;
}

inline Picture picture(Campaign campaign, int stage, const std::string& text,
                       const std::string& source = "test.pic") {
    return parsePicture(text, source, {campaign, stage}, art());
}

/// The message with which the tool refuses a picture; empty when it builds.
inline std::string refusal(const Picture& picture) {
    try {
        buildLevel(picture);
        return {};
    } catch (const PictureError& error) {
        return error.what();
    }
}

}  // namespace levelstest
