#pragma once
// From a picture to a level file: the stage's board rules, the fairness test of its kind,
// the Fill clues, and the level file's text as the game reads it.

#include <string>
#include <vector>

#include "fill_clues.h"
#include "picture.h"

namespace levels {

/// The board sides that a stage's levels may have; a tutorial (stage 0) may take any
/// side of its campaign.
std::vector<int> boardSides(Campaign campaign, int stage);
/// The size class of a square board: it picks the cell size on screen.
int sizeClassOf(Campaign campaign, int side);
/// Hint buttons by board side, all of them charged when the level starts.
int hintButtons(int side);
/// What a Fill stage asks of its levels (stage 0 is the tutorial).
FillRules fillRulesOf(int stage);

struct BuiltLevel {
    std::string text;  ///< the level file
    int effort = 0;    ///< the solver's effort, by which a stage orders its levels
    int clues = 0;     ///< Fill: clues shown
    bool needsPairs = false;
};

/// Builds the level of a picture; throws PictureError naming the file, the reason and
/// the cells left open.
BuiltLevel buildLevel(const Picture& picture);

std::string picrossLevelText(const Picture& picture, int sizeClass);
std::string fillLevelText(const Picture& picture, int sizeClass,
                          const std::vector<FillClue>& clues);

/// The picture's grid with the open cells drawn as "?", row numbers beside it, and the
/// open cells listed by row and column (counted from 1, as in the file).
std::string openCellsReport(const Picture& picture, const std::vector<int>& open);

}  // namespace levels
