#pragma once
// The two campaigns as the stage lists of the resource folder give them: the Fill
// campaign "data/stagesNormal.dat" and the Picross campaign "data/stagesA.dat", each an
// ordered list of stages with their levels. The tutorial stage 0 of each mode is not part
// of them: the profile loads tutorial levels from fixed paths.

#include <memory>
#include <string>
#include <vector>

#include "campaign/stage.h"

class TLevel;
class TTxtFile;

class TLevelManager {
public:
    /// Reads both campaigns; the stage titles come from "txt/#LANG#/story.txt". Once, while
    /// the game loads.
    void setup();
    void _setupNormalStages(const TTxtFile& titles);
    void _setupKestravaStages(const TTxtFile& titles);

    /// The campaign of a mode: 0 Fill, 1 Picross; null for any other mode.
    const std::vector<TStage>* campaign(int tryb) const;
    std::vector<TStage>* campaign(int tryb);
    /// The first stage with the id in the mode's campaign, or null.
    TStage* getStageById(int id, int tryb);
    const TStage* getStageById(int id, int tryb) const;
    /// The number of levels of the first stage with the id; 0 when there is none.
    int CountLevelsForStage(int id, int tryb) const;
    /// A new level read from the file of the level: every stage with the id is searched,
    /// in list order. Fill levels start with every hint charged, Picross levels with the
    /// charges of their file. Null when the campaign has no such level.
    std::unique_ptr<TLevel> LoadLevelByStageAndLevelId(int levelId, int stageId, int tryb) const;

    std::vector<TStage> stagesNormal;    ///< Fill (mode 0); "normal" is the Fill rules' name
    std::vector<TStage> stagesKestrava;  ///< Picross (mode 1)
};

extern std::unique_ptr<TLevelManager> levelManager;
