// The shipped tutorial as content: every tip can start, show and end; its text fits the
// screen left of the side panel; its arrows stay left of the panel (which is drawn over
// them); its cells are on its level's board; a level's tips form one chain; and every
// tutorial level can be solved by the reasoning the tips teach, with hints to spend.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "game/main_game.h"
#include "platform/text.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"
#include "puzzle/tile_catalogue.h"
#include "rig/game.h"
#include "rig/rig.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_tip.h"

namespace {

constexpr int kPanelLeft = 844;  // the side panel is drawn over everything right of it
constexpr int kTextCentre = 420;
constexpr int kMargin = 16;
constexpr int kArrowHalf = 40;  // the arrow picture is 64 x 80, centred
constexpr int kArrowReach = 25;
// The gilt part of the arrow picture round its centre, the point included: the rest of the
// picture is clear and may lie over a cell.
constexpr float kArrowGiltHalfLength = 35, kArrowGiltHalfWidth = 23;

std::string levelPath(int tryb, int level) {
    const std::string n = std::to_string(level);
    return rig::Resources() + (tryb == kTrybPicross ? "data/levelSA/level-tutorial-" + n + ".lvl"
                                                    : "data/levels/l-tutorial" + n + ".lvl");
}

class ShippedTutorial : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rig::BootGame(1024, 768);
        setupTiles();
        setupColors();
        mainGame->setup();
        tutorial->setup();
    }
    static std::vector<TTutorialTip*> tips() {
        std::vector<TTutorialTip*> all;
        for (const auto& tip : tutorial->tipsList) all.push_back(tip.get());
        return all;
    }
    static bool has(const std::vector<TTipCommand>& list, const std::string& word) {
        return std::any_of(list.begin(), list.end(),
                           [&](const TTipCommand& c) { return !c.empty() && c[0] == word; });
    }
};

TEST_F(ShippedTutorial, HasTheTipsOfBothKindsAndNoSpecialOnes) {
    EXPECT_TRUE(tutorial->specialTipsList.empty());
    std::set<std::string> ids;
    for (const TTutorialTip* tip : tips()) {
        EXPECT_TRUE(ids.insert(tip->id).second) << "two tips are called " << tip->id;
        EXPECT_EQ(tip->screen, "MAIN-GAME") << tip->id;
        const int levels = tip->tryb == kTrybPicross ? kPicrossTutorialLevels : kFillTutorialLevels;
        EXPECT_TRUE(tip->numerLevelu >= 1 && tip->numerLevelu <= levels) << tip->id;
    }
    const std::vector<TTutorialTip*> all = tips();
    for (int tryb : {kTrybPicross, kTrybFill}) {
        const int levels = tryb == kTrybPicross ? kPicrossTutorialLevels : kFillTutorialLevels;
        for (int level = 1; level <= levels; ++level) {
            EXPECT_TRUE(std::any_of(
                all.begin(), all.end(),
                [&](const TTutorialTip* t) { return t->tryb == tryb && t->numerLevelu == level; }))
                << "no tip on level " << level << " of kind " << tryb;
        }
    }
}

TEST_F(ShippedTutorial, EveryTipStartsShowsAndEnds) {
    for (const TTutorialTip* tip : tips()) {
        SCOPED_TRACE(tip->id);
        ASSERT_FALSE(tip->conditions.empty());
        EXPECT_EQ(tip->conditions[0], (TTipCommand{"FADE", "0"}));
        EXPECT_TRUE(has(tip->allActions, "SHOW-ME"));
        EXPECT_FALSE(has(tip->allActions, "HIDE-ME"));
        EXPECT_FALSE(tip->eraseConds.empty());
        // A click is the only way on when nothing on the board can tell the tip is done.
        for (const TTipCommand& end : tip->eraseConds) {
            ASSERT_FALSE(end.empty());
            static const std::set<std::string> picross = {"ROW-CLEAR", "COL-CLEAR", "CLEARED"};
            static const std::set<std::string> fill = {"6-DONE", "9-DONE", "REFUSED"};
            const auto& otherKind = tip->tryb == kTrybFill ? picross : fill;
            EXPECT_EQ(otherKind.count(end[0]), 0u) << end[0];
        }
        // A demonstration is the last action: the ones after it would wait for its end.
        for (std::size_t i = 0; i + 1 < tip->allActions.size(); ++i) {
            EXPECT_NE(tip->allActions[i][0], "SHOW-ROW-POSIBILITY");
        }
    }
}

TEST_F(ShippedTutorial, TheTipsOfALevelFormOneChain) {
    // Continue puts a level's finished tips back behind the unfinished ones: only the
    // chain keeps their order. A chain across levels would wait for good on a tip that a
    // quick win left pending.
    const TTutorialTip* previous = nullptr;
    for (const TTutorialTip* tip : tips()) {
        SCOPED_TRACE(tip->id);
        const bool sameLevel =
            previous && previous->tryb == tip->tryb && previous->numerLevelu == tip->numerLevelu;
        std::vector<std::string> after;
        for (const TTipCommand& c : tip->conditions) {
            if (c[0] == "TIP-EXECUTED") after.push_back(tipWord(c, 1));
        }
        if (sameLevel) {
            EXPECT_EQ(after, std::vector<std::string>{previous->id});
        } else {
            EXPECT_TRUE(after.empty());
        }
        previous = tip;
    }
}

TEST_F(ShippedTutorial, TextFitsLeftOfThePanelAndOnTheScreen) {
    for (const TTutorialTip* tip : tips()) {
        SCOPED_TRACE(tip->id);
        ASSERT_FALSE(tip->txts.empty());
        EXPECT_EQ(tip->txt.find("BEYOND"), std::string::npos);
        plat::SetImageFont(tip->font);
        const int lineHeight = plat::TextHeight("") + 2;
        for (const std::string& line : tip->txts) {
            const int w = plat::TextWidth(line);
            EXPECT_GE(kTextCentre - w / 2, kMargin) << line;
            EXPECT_LE(kTextCentre + w - w / 2, kPanelLeft - kMargin) << line;
        }
        const float bandTop = tip->dim.y - 10;
        const float bandBottom = bandTop + static_cast<float>(tip->txts.size() * lineHeight) + 20;
        EXPECT_GE(bandTop, 0);
        EXPECT_LE(bandBottom, 768);
    }
}

TEST_F(ShippedTutorial, DovodTipsUpUntilTheWinKeepTheirTextAboveTheStrayBand) {
    // With every clue met and stray cells painted, the game screen lays a help band over
    // the screen's foot; a tip that lasts until the win is still up then, under that band.
    constexpr int kStrayBandTop = 668;
    for (const TTutorialTip* tip : tips()) {
        if (tip->tryb != kTrybFill || !has(tip->eraseConds, "LEVEL-FINISHED")) continue;
        SCOPED_TRACE(tip->id);
        plat::SetImageFont(tip->font);
        const int lineHeight = plat::TextHeight("");
        const float textBottom =
            tip->dim.y + static_cast<float>((tip->txts.size() - 1) * (lineHeight + 2) + lineHeight);
        EXPECT_LE(textBottom, kStrayBandTop);
    }
}

TEST_F(ShippedTutorial, ArrowsStayLeftOfThePanel) {
    for (const TTutorialTip* tip : tips()) {
        for (const TTipCommand& action : tip->allActions) {
            if (action[0] != "ARROW") continue;
            SCOPED_TRACE(tip->id + ": " + plat::UpperCase(action[1] + " " + action[2]));
            const int x = tipNumber(action, 1), y = tipNumber(action, 2),
                      rot = tipNumber(action, 3);
            // Pointing right, it reaches toward the panel as it swings.
            const int right = x + kArrowHalf + (rot == 270 ? kArrowReach : 0);
            EXPECT_LE(right, kPanelLeft + 8);
            EXPECT_GE(x - kArrowHalf, 0);
            EXPECT_GE(y - kArrowHalf, 0);
            EXPECT_LE(y + kArrowHalf, 768);
        }
    }
}

/// The centre of every cell of the level's board, whichever kind it is.
template <class Visit>
void forEachCell(const TLevel& level, Visit visit) {
    const auto walk = [&](const auto& board) {
        for (const auto& row : board) {
            for (const auto& cell : row) {
                visit(static_cast<float>(cell->x), static_cast<float>(cell->y), cell->r, cell->c);
            }
        }
    };
    walk(level.tile);
    walk(level.atiles);
}

TEST_F(ShippedTutorial, ArrowsPointFromBesideTheBoard) {
    // An arrow over a cell hides it: every cell of a Dovod board is open to the brush while
    // a tip shows, and on a Kestrava board the gilt would lie over the lit cell or over the
    // line the tip asks the player to read.
    for (const TTutorialTip* tip : tips()) {
        const auto level = LoadLevel(levelPath(tip->tryb, tip->numerLevelu), 0);
        ASSERT_TRUE(level->hasBoard());
        const float half = level->tileW * level->scale / 2;
        for (const TTipCommand& action : tip->allActions) {
            if (action[0] != "ARROW") continue;
            SCOPED_TRACE(tip->id + ": ARROW " + action[1] + " " + tipWord(action, 2) + " " +
                         tipWord(action, 3));
            const float x = static_cast<float>(tipNumber(action, 1));
            const float y = static_cast<float>(tipNumber(action, 2));
            const int rot = tipNumber(action, 3);
            ASSERT_EQ(rot % 90, 0) << "an arrow along the screen's axes";
            // Where it points, and the box its gilt sweeps over a whole swing.
            const float dx = std::round(std::cos((rot + 90) * 3.14159265f / 180));
            const float dy = std::round(std::sin((rot + 90) * 3.14159265f / 180));
            const float back = -kArrowGiltHalfLength, front = kArrowReach + kArrowGiltHalfLength;
            const float acrossX = dx == 0 ? kArrowGiltHalfWidth : 0;
            const float acrossY = dy == 0 ? kArrowGiltHalfWidth : 0;
            const float left = x + std::min(dx * back, dx * front) - acrossX;
            const float right = x + std::max(dx * back, dx * front) + acrossX;
            const float top = y + std::min(dy * back, dy * front) - acrossY;
            const float bottom = y + std::max(dy * back, dy * front) + acrossY;
            forEachCell(*level, [&](float cx, float cy, int r, int c) {
                const bool over =
                    left < cx + half && cx - half < right && top < cy + half && cy - half < bottom;
                EXPECT_FALSE(over) << "over the cell at row " << r << ", column " << c;
            });
        }
    }
}

TEST_F(ShippedTutorial, ArrowsIntoTheSidePanelPointAtWhatTheirTipNames) {
    // An arrow from beside the panel meets the first thing at its height: the tip must
    // name it. Only the left-hand column of the panel can be reached, so a palette arrow
    // can show the X marker alone.
    struct Place {
        int tryb;
        float top, bottom;
        const char* name;
    };
    static const std::vector<Place> places = {
        {kTrybPicross, 185, 235, "HAND"},  {kTrybPicross, 360, 410, "COUNTER"},
        {kTrybPicross, 515, 565, "HINT"},  {kTrybFill, 180, 230, "SHOW ME"},
        {kTrybFill, 254, 306, "X MARKER"}, {kTrybFill, 515, 565, "HINT"},
    };
    for (const TTutorialTip* tip : tips()) {
        std::string words;
        for (const std::string& line : tip->txts) words += plat::UpperCase(line) + " ";
        for (const TTipCommand& action : tip->allActions) {
            if (action[0] != "ARROW") continue;
            const int x = tipNumber(action, 1), y = tipNumber(action, 2);
            const int rot = tipNumber(action, 3);
            if (rot != 270 || x + kArrowHalf + kArrowReach < kPanelLeft - kMargin) continue;
            SCOPED_TRACE(tip->id + ": ARROW " + action[1] + " " + tipWord(action, 2));
            const auto place = std::find_if(places.begin(), places.end(), [&](const Place& p) {
                return p.tryb == tip->tryb && p.top <= y && y <= p.bottom;
            });
            ASSERT_NE(place, places.end()) << "an arrow at nothing a tip can name";
            EXPECT_NE(words.find(place->name), std::string::npos)
                << "the arrow meets the " << place->name << ": " << words;
        }
    }
}

TEST_F(ShippedTutorial, DovodTeachesStrayCellsOnceByTheNameOfTheirButton) {
    // With every clue met and a painted cell outside the picture the game offers a button
    // that shows such cells; the player should have heard of them, by that name, before.
    // Its help band waits for that tip, which the game screen knows by its id.
    int teaching = 0;
    for (const TTutorialTip* tip : tips()) {
        const std::string text = plat::UpperCase(tip->txt);
        if (text.find("STRAY CELL") == std::string::npos) continue;
        EXPECT_EQ(tip->tryb, kTrybFill) << tip->id;
        EXPECT_EQ(tip->id, TMainGame::kStrayCellsTip);
        ++teaching;
    }
    EXPECT_EQ(teaching, 1);
    EXPECT_NE(plat::UpperCase(mainGame->txtShowBadTiles).find("STRAY"), std::string::npos)
        << mainGame->txtShowBadTiles;
}

/// The cell of the board that the arrow points at: the nearest one straight ahead of it.
const TTile* fillCellPointedAt(const TLevel& level, const TTipCommand& arrow) {
    const float x = static_cast<float>(tipNumber(arrow, 1));
    const float y = static_cast<float>(tipNumber(arrow, 2));
    const int rot = tipNumber(arrow, 3);
    const float dx = std::round(std::cos((rot + 90) * 3.14159265f / 180));
    const float dy = std::round(std::sin((rot + 90) * 3.14159265f / 180));
    const float half = level.tileW * level.scale / 2;
    const TTile* nearest = nullptr;
    float nearestAhead = 0;
    for (const auto& row : level.tile) {
        for (const auto& cell : row) {
            const float ahead = (cell->x - x) * dx + (cell->y - y) * dy;
            const float across = std::abs((cell->x - x) * dy - (cell->y - y) * dx);
            if (ahead <= 0 || across >= half) continue;
            if (!nearest || ahead < nearestAhead) {
                nearest = cell.get();
                nearestAhead = ahead;
            }
        }
    }
    return nearest;
}

TEST_F(ShippedTutorial, TheStrayTipShowsACellThatNoNumberCounts) {
    // Its example is on the board as the player reads it: the arrow points at a cell that
    // lies in no number's block, so paint there would be a stray that no number counts.
    const TTutorialTip* strays = tutorial->getTipById(TMainGame::kStrayCellsTip);
    ASSERT_NE(strays, nullptr);
    const auto level = LoadLevel(levelPath(kTrybFill, strays->numerLevelu), 0);
    int arrows = 0;
    for (const TTipCommand& action : strays->allActions) {
        if (action[0] != "ARROW") continue;
        ++arrows;
        const TTile* shown = fillCellPointedAt(*level, action);
        ASSERT_NE(shown, nullptr) << "the arrow points beside the board";
        EXPECT_EQ(shown->color, nullptr) << "a cell of the picture";
        for (const auto& row : level->tile) {
            for (const auto& cell : row) {
                if (!cell->number) continue;
                EXPECT_FALSE(std::abs(cell->r - shown->r) <= 1 && std::abs(cell->c - shown->c) <= 1)
                    << "the number at " << cell->r << "," << cell->c << " counts the cell at "
                    << shown->r << "," << shown->c;
            }
        }
    }
    EXPECT_EQ(arrows, 1);
}

TEST_F(ShippedTutorial, DovodTeachesANumbersOwnCellOnItsFirstBoardOfTwoColours) {
    // A number's own cell takes only that number's colour: it first matters when a board
    // has a second paint, so a tip says it there before any tip asks for paint.
    int first = 0;
    for (int n = 1; n <= kFillTutorialLevels && !first; ++n) {
        const auto level = LoadLevel(levelPath(kTrybFill, n), 0);
        if (level->availableColors.size() > 2) first = n;  // the X marker and two paints
    }
    ASSERT_NE(first, 0);
    bool taught = false;
    for (const TTutorialTip* tip : tips()) {
        if (tip->tryb != kTrybFill) continue;
        const std::string text = plat::UpperCase(tip->txt);
        const bool teaches = text.find("OWN CELL TAKES ONLY") != std::string::npos;
        if (teaches) {
            EXPECT_EQ(tip->numerLevelu, first) << tip->id;
            taught = true;
        }
        if (tip->numerLevelu == first && !teaches) {
            const bool asksForPaint = has(tip->eraseConds, "6-DONE") ||
                                      has(tip->eraseConds, "9-DONE") ||
                                      has(tip->eraseConds, "LEVEL-FINISHED");
            EXPECT_TRUE(taught || !asksForPaint) << tip->id << " asks for paint first";
        }
    }
    EXPECT_TRUE(taught);
}

TEST_F(ShippedTutorial, CellsNamedByATipAreOnItsBoard) {
    static const std::set<std::string> cellWords = {"LIGHT-UP", "SET-ZADANIE",        "TURN-OFF",
                                                    "TURN-ON",  "TURN-ON-WITH-LIGHT", "CLEARED"};
    for (const TTutorialTip* tip : tips()) {
        SCOPED_TRACE(tip->id);
        const auto level = LoadLevel(levelPath(tip->tryb, tip->numerLevelu), 0);
        ASSERT_TRUE(level->hasBoard());
        std::vector<TTipCommand> commands = tip->allActions;
        commands.insert(commands.end(), tip->eraseConds.begin(), tip->eraseConds.end());
        for (const TTipCommand& c : commands) {
            if (cellWords.count(c[0]) == 0 || tipWord(c, 1) == "ALL") continue;
            EXPECT_EQ(tip->tryb, kTrybPicross) << c[0];
            EXPECT_NE(level->picrossCell(tipNumber(c, 1), tipNumber(c, 2)), nullptr)
                << c[0] << " " << c[1] << " " << tipWord(c, 2);
        }
    }
}

// ---- The levels ---------------------------------------------------------------------

/// The lengths of the runs of picture cells along a line.
std::vector<int> runsOf(const std::vector<int>& line) {
    std::vector<int> runs;
    int n = 0;
    for (int cell : line) {
        if (cell) {
            ++n;
        } else if (n) {
            runs.push_back(n);
            n = 0;
        }
    }
    if (n) runs.push_back(n);
    return runs;
}

/// Every placement of the runs along a line of `length` cells.
void placements(const std::vector<int>& runs, std::size_t first, int from, std::vector<int> line,
                std::vector<std::vector<int>>& out) {
    if (first == runs.size()) {
        out.push_back(line);
        return;
    }
    int rest = 0;
    for (std::size_t i = first + 1; i < runs.size(); ++i) rest += runs[i] + 1;
    const int length = static_cast<int>(line.size());
    for (int start = from; start + runs[first] + rest <= length; ++start) {
        std::vector<int> placed = line;
        for (int i = 0; i < runs[first]; ++i) placed[start + i] = 1;
        placements(runs, first + 1, start + runs[first] + 1, placed, out);
    }
}

/// Reasoning about one row or column at a time, again and again: true when it decides
/// every cell.
bool picrossFair(const std::vector<std::vector<int>>& board) {
    const int rows = static_cast<int>(board.size()), cols = static_cast<int>(board[0].size());
    std::vector<std::vector<int>> known(rows, std::vector<int>(cols, -1));
    const auto solveLine = [](const std::vector<int>& runs, std::vector<int*> cells) {
        std::vector<std::vector<int>> all;
        placements(runs, 0, 0, std::vector<int>(cells.size(), 0), all);
        bool learnt = false;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (*cells[i] != -1) continue;
            int agreed = -2;
            for (const auto& p : all) {
                bool fits = true;
                for (std::size_t j = 0; j < cells.size(); ++j)
                    fits &= *cells[j] == -1 || *cells[j] == p[j];
                if (!fits) continue;
                agreed = agreed == -2 ? p[i] : (agreed == p[i] ? agreed : -3);
            }
            if (agreed >= 0) {
                *cells[i] = agreed;
                learnt = true;
            }
        }
        return learnt;
    };
    for (bool learnt = true; learnt;) {
        learnt = false;
        for (int r = 0; r < rows; ++r) {
            std::vector<int*> cells;
            for (int c = 0; c < cols; ++c) cells.push_back(&known[r][c]);
            learnt |= solveLine(runsOf(board[r]), cells);
        }
        for (int c = 0; c < cols; ++c) {
            std::vector<int> line;
            std::vector<int*> cells;
            for (int r = 0; r < rows; ++r) {
                line.push_back(board[r][c]);
                cells.push_back(&known[r][c]);
            }
            learnt |= solveLine(runsOf(line), cells);
        }
    }
    for (const auto& row : known) {
        if (std::count(row.begin(), row.end(), -1) != 0) return false;
    }
    return true;
}

/// A Fill board as its player sees it: the clues; and as its file solves it.
struct FillBoard {
    struct Clue {
        int r, c, colour, count;
    };
    int rows = 0, cols = 0;
    std::vector<std::vector<int>> solution;  ///< colour id, 0 for none
    std::vector<Clue> clues;

    std::vector<std::pair<int, int>> block(int r, int c) const {
        std::vector<std::pair<int, int>> cells;
        for (int i = r - 1; i <= r + 1; ++i) {
            for (int j = c - 1; j <= c + 1; ++j) {
                if (i >= 0 && j >= 0 && i < rows && j < cols) cells.push_back({i, j});
            }
        }
        return cells;
    }
};

/// The reasoning the tips teach: a clue at a time, and two overlapping clues of one
/// paint together. True when it paints every cell of the picture in its colour.
bool fillFair(const FillBoard& board) {
    // What each cell may still be: a set of colour ids, 0 for none. A cell may take a
    // paint only where a clue of that paint sees it.
    std::vector<std::vector<std::set<int>>> may(board.rows,
                                                std::vector<std::set<int>>(board.cols, {0}));
    for (const auto& clue : board.clues) {
        if (clue.colour == kXMarkerId) continue;
        for (const auto& [r, c] : board.block(clue.r, clue.c)) may[r][c].insert(clue.colour);
    }
    for (const auto& clue : board.clues) {
        if (clue.colour == kXMarkerId) {
            for (const auto& [r, c] : board.block(clue.r, clue.c)) may[r][c] = {0};
        } else {
            std::set<int>& own = may[clue.r][clue.c];
            std::erase_if(own, [&](int colour) { return colour != 0 && colour != clue.colour; });
        }
    }
    const auto narrow = [&](const std::vector<FillBoard::Clue>& group) {
        std::vector<std::pair<int, int>> open;
        for (const auto& clue : group) {
            for (const auto& cell : board.block(clue.r, clue.c)) {
                if (may[cell.first][cell.second].size() > 1 &&
                    std::find(open.begin(), open.end(), cell) == open.end()) {
                    open.push_back(cell);
                }
            }
        }
        std::vector<std::set<int>> seen(open.size());
        std::vector<int> pick(open.size());
        const auto valueAt = [&](int r, int c) {
            const auto at = std::find(open.begin(), open.end(), std::pair{r, c});
            return at == open.end() ? *may[r][c].begin() : pick[at - open.begin()];
        };
        std::function<void(std::size_t)> walk = [&](std::size_t i) {
            if (i == open.size()) {
                for (const auto& clue : group) {
                    int n = 0;
                    for (const auto& [r, c] : board.block(clue.r, clue.c))
                        n += valueAt(r, c) == clue.colour;
                    if (n != clue.count) return;
                }
                for (std::size_t k = 0; k < open.size(); ++k) seen[k].insert(pick[k]);
                return;
            }
            for (int colour : may[open[i].first][open[i].second]) {
                pick[i] = colour;
                walk(i + 1);
            }
        };
        walk(0);
        bool learnt = false;
        for (std::size_t k = 0; k < open.size(); ++k) {
            if (seen[k] != may[open[k].first][open[k].second]) {
                may[open[k].first][open[k].second] = seen[k];
                learnt = true;
            }
        }
        return learnt;
    };
    std::vector<FillBoard::Clue> painted;
    for (const auto& clue : board.clues) {
        if (clue.colour != kXMarkerId) painted.push_back(clue);
    }
    for (bool learnt = true; learnt;) {
        learnt = false;
        for (const auto& clue : painted) learnt |= narrow({clue});
        if (learnt) continue;
        for (std::size_t i = 0; i < painted.size() && !learnt; ++i) {
            for (std::size_t j = i + 1; j < painted.size() && !learnt; ++j) {
                const auto& a = painted[i];
                const auto& b = painted[j];
                if (std::abs(a.r - b.r) <= 2 && std::abs(a.c - b.c) <= 2) learnt = narrow({a, b});
            }
        }
    }
    for (int r = 0; r < board.rows; ++r) {
        for (int c = 0; c < board.cols; ++c) {
            if (board.solution[r][c] && may[r][c] != std::set<int>{board.solution[r][c]})
                return false;
        }
    }
    return true;
}

TEST_F(ShippedTutorial, KestravaLevelsAreSolvedLineByLine) {
    for (int n = 1; n <= kPicrossTutorialLevels; ++n) {
        SCOPED_TRACE("Picross tutorial level " + std::to_string(n));
        const auto level = LoadLevel(levelPath(kTrybPicross, n), 0);
        ASSERT_TRUE(level->hasBoard());
        EXPECT_EQ(level->tryb, kTrybPicross);
        EXPECT_GT(level->hintsCount, 0);
        EXPECT_EQ(level->hintsCount, level->maxHintsCount);
        std::vector<std::vector<int>> board;
        for (const auto& row : level->atiles) {
            board.emplace_back();
            for (const auto& cell : row) board.back().push_back(cell->td ? 1 : 0);
        }
        EXPECT_TRUE(picrossFair(board));
    }
}

TEST_F(ShippedTutorial, TheRowDemonstrationHasTheBoardItsArcsFit) {
    for (const TTutorialTip* tip : tips()) {
        if (!has(tip->allActions, "SHOW-ROW-POSIBILITY")) continue;
        SCOPED_TRACE(tip->id);
        const auto level = LoadLevel(levelPath(tip->tryb, tip->numerLevelu), 0);
        ASSERT_EQ(level->tryb, kTrybPicross);
        EXPECT_EQ(level->size, 1);
        ASSERT_EQ(level->rows, 5);
        ASSERT_EQ(level->cols, 5);
        const auto runs = [&](int r) {
            std::vector<int> line;
            for (const auto& cell : level->atiles[r]) line.push_back(cell->td ? 1 : 0);
            return runsOf(line);
        };
        EXPECT_EQ(runs(1), (std::vector<int>{2, 1}));
        EXPECT_EQ(runs(2), (std::vector<int>{3}));
        // Two clues to a row would still fit; two to a column would push the board down.
        for (int i = 0; i < 5; ++i) {
            std::vector<int> column;
            for (int r = 0; r < 5; ++r) column.push_back(level->atiles[r][i]->td ? 1 : 0);
            EXPECT_LE(runs(i).size(), 2u) << "row " << i;
            EXPECT_LE(runsOf(column).size(), 1u) << "column " << i;
        }
    }
}

TEST_F(ShippedTutorial, TheDemonstrationArcsLeaveTheirRowsCluesAndLandOnTheirRuns) {
    int demonstrations = 0;
    for (const TTutorialTip* tip : tips()) {
        for (const TTipCommand& action : tip->allActions) {
            if (action[0] != "SHOW-ROW-POSIBILITY") continue;
            ++demonstrations;
            SCOPED_TRACE(tip->id + ": " + tipWord(action, 2));
            const auto level = LoadLevel(levelPath(tip->tryb, tip->numerLevelu), 0);
            const int row = tipNumber(action, 1);
            ASSERT_NE(level->picrossCell(row, 0), nullptr);
            const float half = level->tileH * level->scale / 2;
            const float centreY = static_cast<float>(level->picrossCell(row, 0)->y);
            const float boardLeft = static_cast<float>(level->picrossCell(row, 0)->x) - half;
            const auto& steps = demonstrationArcs(plat::UpperCase(tipWord(action, 2)));
            ASSERT_FALSE(steps.empty());
            for (std::size_t step = 0; step < steps.size(); ++step) {
                ASSERT_LT(step + 5, action.size()) << "no pattern for step " << step;
                const std::string& pattern = action[step + 5];
                // The runs of the pattern, in order: arc k goes to run k.
                std::vector<std::pair<int, int>> runs;
                for (int c = 0; c < static_cast<int>(pattern.size()); ++c) {
                    if (pattern[c] == '0') continue;
                    if (runs.empty() || runs.back().second != c - 1) runs.push_back({c, c});
                    runs.back().second = c;
                }
                ASSERT_EQ(runs.size(), steps[step].size()) << pattern;
                for (std::size_t k = 0; k < runs.size(); ++k) {
                    const TDemonstrationArc& arc = steps[step][k];
                    const TATile* first = level->picrossCell(row, runs[k].first);
                    const TATile* last = level->picrossCell(row, runs[k].second);
                    EXPECT_GT(arc.x2, first->x - half) << pattern << " arc " << k;
                    EXPECT_LT(arc.x2, last->x + half) << pattern << " arc " << k;
                    EXPECT_LT(std::abs(arc.y2 - centreY), half) << pattern << " arc " << k;
                    // It leaves from the clues beside the row, not from the row above.
                    EXPECT_LT(arc.x1, boardLeft) << pattern << " arc " << k;
                    EXPECT_LT(std::abs(arc.y1 - centreY), half) << pattern << " arc " << k;
                }
            }
        }
    }
    EXPECT_GT(demonstrations, 0);
}

TEST_F(ShippedTutorial, DovodLevelsAreSolvedFromTheirClues) {
    for (int n = 1; n <= kFillTutorialLevels; ++n) {
        SCOPED_TRACE("Fill tutorial level " + std::to_string(n));
        const auto level = LoadLevel(levelPath(kTrybFill, n), 0);
        ASSERT_TRUE(level->hasBoard());
        EXPECT_EQ(level->tryb, kTrybFill);
        EXPECT_GT(level->hintsCount, 0);
        EXPECT_EQ(level->hintsCount, level->maxHintsCount);
        FillBoard board{level->rows, level->cols, {}, {}};
        for (const auto& row : level->tile) {
            board.solution.emplace_back();
            for (const auto& cell : row) {
                board.solution.back().push_back(cell->color ? cell->color->id : 0);
                if (!cell->number) continue;
                board.clues.push_back({cell->r, cell->c, cell->number->id, cell->count});
                // Every count is right, and no clue stands on a cell of another colour.
                int counted = 0;
                for (const auto& [r, c] : board.block(cell->r, cell->c)) {
                    const TTile* other = level->fillCell(r, c);
                    counted += cell->number->id == kXMarkerId ? other->color != nullptr
                                                              : other->color == cell->number;
                }
                EXPECT_EQ(counted, cell->count) << "clue at " << cell->r << "," << cell->c;
                EXPECT_TRUE(!cell->color || cell->color == cell->number)
                    << cell->r << "," << cell->c;
                EXPECT_EQ(cell->showCount, 1) << "a hidden clue at " << cell->r << "," << cell->c;
            }
        }
        EXPECT_TRUE(fillFair(board));
    }
}

}  // namespace
