#pragma once
// One player's profile. So far only the fields that the puzzle model reads; the profile
// code adds the rest (name, progress, levels in progress, saving).

#include <string>

class TProfile {
public:
    int tryb = 0;                ///< mode: 1 Picross, 0 Fill ("tryb" is Polish for mode)
    int actStageId_Picross = 0;  ///< current Picross stage; 0 is the tutorial stage
    int actStageId_Fill = 0;     ///< current Fill stage; 0 is the tutorial stage
    /// The Fill painting rules in use; the left button paints only under "NORMAL".
    std::string gameType = "NORMAL";
};
