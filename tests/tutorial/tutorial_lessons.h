/*
 * Builds, for each of the two tutorials, a table from tip id to a function that plays the pupil's
 * input on the Pupil it is handed. Both tables come back by value, so a test can swap single
 * entries in its own copy before it makes a Pupil from it. The map sorts by id and holds no play
 * order. Cells are (row, column) pairs counted from 0, and a drag lists them in stroke order.
 */
#pragma once
// What the pupil does at each tip of the two tutorials, shared by the tutorial tests and
// the whole-game playthrough.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tutorial_fixture.h"

namespace tutorialtest {

using Cells = std::vector<std::pair<int, int>>;

inline std::map<std::string, Pupil::Lesson> kestravaLessons() {
    return {
        {"K1-WELCOME", [](Pupil& p) { p.clickToGoOn(); }},
        {"K1-CLUES", [](Pupil& p) { p.clickToGoOn(); }},
        {"K1-UNCOVER",
         [](Pupil& p) {
             p.clickCells({{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}});
         }},
        {"K1-DRAG",
         [](Pupil& p) {
             p.drag({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
         }},
        {"K1-BREAK",
         [](Pupil& p) {
             p.drag({{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}, plat::kRightButton);
         }},
        {"K1-ALONE", [](Pupil& p) { p.finishAlone(); }},
        {"K2-TWO-RUNS", [](Pupil& p) { p.clickToGoOn(); }},
        {"K2-THREE-WAYS",
         [](Pupil& p) {
             p.player.wait(200);  // the three ways, once over
             p.clickToGoOn();
         }},
        {"K2-OVERLAP",
         [](Pupil& p) {
             p.clickCells({{1, 1}});
         }},
        {"K2-THREE",
         [](Pupil& p) {
             p.clickCells({{2, 2}});
         }},
        {"K2-ALONE", [](Pupil& p) { p.finishAlone(); }},
        {"K3-ROWS",
         [](Pupil& p) {
             // Row 1 goes left to right and row 2 right to left, so one lesson covers strokes in
             // both directions.
             p.drag({{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}});
             p.drag({{2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}});
         }},
        {"K3-MISTAKE",
         [](Pupil& p) {
             p.clickCells({{4, 0}});
         }},
        {"K3-MISTAKES", [](Pupil& p) { p.clickToGoOn(); }},
        {"K3-TICK",
         [](Pupil& p) {
             // The tool is picked before the cells, since the clicks on (0, 0) and (3, 0) are
             // meant for it; K3-HAND keeps the same order.
             p.clickAt(kTickX, kToolsY);
             p.clickCells({{0, 0}, {3, 0}});
         }},
        {"K3-HAND",
         [](Pupil& p) {
             p.clickAt(kHandX, kToolsY);
             p.clickCells({{3, 1}});
         }},
        {"K3-HINT", [](Pupil& p) { p.clickAt(kFirstHintX, kFirstHintY); }},
        {"K3-ALONE", [](Pupil& p) { p.finishAlone(); }},
    };
}

inline std::map<std::string, Pupil::Lesson> dovodLessons() {
    // Lists a rectangle's cells in a snake, so each cell shares a side with the one before and a
    // single stroke can cover them. Rows at an odd distance from r0 run backwards: block(0, 0, 3,
    // 2) gives (0, 0), (0, 1), (1, 1), (1, 0), (2, 0), (2, 1).
    const auto block = [](int r0, int c0, int rows, int cols) {
        Cells cells;
        for (int r = r0; r < r0 + rows; ++r) {
            for (int c = 0; c < cols; ++c)
                cells.push_back({r, (r - r0) % 2 ? c0 + cols - 1 - c : c0 + c});
        }
        return cells;
    };
    // The lambdas outlive this call inside the returned map, so they must hold block by copy; a
    // reference to it would dangle.
    return {
        {"D1-WELCOME", [](Pupil& p) { p.clickToGoOn(); }},
        {"D1-NINE", [block](Pupil& p) { p.drag(block(0, 0, 3, 3)); }},
        {"D1-ALONE", [](Pupil& p) { p.finishAlone(); }},
        {"D2-EDGE", [block](Pupil& p) { p.drag(block(0, 0, 3, 2)); }},
        {"D2-CORNER", [](Pupil& p) { p.finishAlone(); }},
        {"D3-ZERO", [](Pupil& p) { p.clickToGoOn(); }},
        {"D3-SIX", [block](Pupil& p) { p.drag(block(0, 0, 3, 2)); }},
        {"D3-ALONE", [](Pupil& p) { p.finishAlone(); }},
        {"D4-PAIR", [](Pupil& p) { p.clickToGoOn(); }},
        {"D4-XMARK",
         [](Pupil& p) {
             // Two one-cell strokes, because a single one from column 0 to column 2 would run over
             // the clue between them.
             p.drag({{2, 0}}, plat::kRightButton);  // the cells beside the 3, not the clue
             p.drag({{2, 2}}, plat::kRightButton);
             p.clickToGoOn();
         }},
        {"D4-MIDDLE",
         [](Pupil& p) {
             p.drag({{1, 0}, {1, 1}, {1, 2}});
         }},
        {"D4-ALONE", [](Pupil& p) { p.finishAlone(); }},
        {"D5-COLOURS", [](Pupil& p) { p.clickToGoOn(); }},
        // Red is picked: the green 3's own cell refuses it, and the click goes on.
        {"D5-OWN-CELL", [](Pupil& p) { p.player.moveTo(fillAt(3, 2)).wait(1).tap(); }},
        {"D5-RED", [block](Pupil& p) { p.drag(block(0, 0, 3, 3)); }},
        {"D5-STRAYS", [](Pupil& p) { p.clickToGoOn(); }},
        {"D5-GREEN", [](Pupil& p) { p.finishAlone(); }},
        {"D6-SHOW", [](Pupil& p) { p.clickAt(kShowX, kShowY); }},
        {"D6-ALONE", [](Pupil& p) { p.finishAlone(); }},
        {"D7-HINT",
         [](Pupil& p) {
             p.clickAt(kFirstHintX, kFirstHintY);
             p.player.moveTo(fillAt(1, 1)).wait(2).tap();
         }},
        {"D7-ALONE", [](Pupil& p) { p.finishAlone(); }},
    };
}

}  // namespace tutorialtest
