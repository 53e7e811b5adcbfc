// The lines between the blocks of a board, seen in the pixels of the frame.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/board_lines.h"
#include "game_fixture.h"
#include "platform/gfx.h"

namespace gametest {
namespace {

using BoardLines = GameScreenTest;

/// An empty Picross board of side x side cells.
std::string blankBoard(int side) {
    std::string text = "level {\n\tdata {\n\t\tscale = 1\n\t\tsize = 2\n";
    text += "\t\tdims = " + std::to_string(side) + ", " + std::to_string(side) + "\n";
    text += "\t\ttryb = 1\n\t\thints = 0, 3\n\t}\n\ttiles {\n";
    for (int r = 0; r < side; ++r) {
        text += "\t\trow" + std::to_string(r) + " = ";
        for (int c = 0; c < side; ++c) text += c ? ", \"0|0|0\"" : "\"0|0|0\"";
        text += "\n";
    }
    return text + "\t}\n}\n";
}

/// The greys of the frame after the board's lines alone are drawn on white.
std::set<int> greysOfTheLines(TLevel& level) {
    mainGame->setLevel(&level);
    level.emptyA = 1;
    plat::SetClsColor(255, 255, 255);
    plat::Cls();
    rig::ResetDrawing();
    drawBoardLines(level.additionalFrames, 1);
    plat::Flip();
    const std::vector<std::uint8_t> rgba = plat::headless::FramePixels();
    std::set<int> greys;
    for (std::size_t i = 0; i < rgba.size(); i += 4) greys.insert(rgba[i]);
    return greys;
}

TEST_F(BoardLines, CrossingsAreNoDarkerThanTheDarkerLine) {
    // Black at 0.5 on white is 127 or 128, at 0.2 it is 204; two lines laid on each other
    // where they cross would give 64 or 102.
    const std::string folder = rig::MakeTempDir();
    for (const auto& [side, want] :
         {std::pair{15, std::set<int>{127, 255}}, std::pair{10, std::set<int>{127, 204, 255}}}) {
        SCOPED_TRACE(side);
        const std::string path = folder + "/blank" + std::to_string(side) + ".lvl";
        rig::WriteFile(path, blankBoard(side));
        std::unique_ptr<TLevel> level = LoadLevel(path, 0);
        ASSERT_TRUE(level);
        std::set<int> greys = greysOfTheLines(*level);
        if (greys.erase(128)) greys.insert(127);
        EXPECT_EQ(greys, want);
    }
}

}  // namespace
}  // namespace gametest
