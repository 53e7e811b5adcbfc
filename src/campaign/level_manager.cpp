#include "campaign/level_manager.h"

#include <utility>

#include "datafiles/rcm.h"
#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "platform/text.h"
#include "puzzle/level.h"

std::unique_ptr<TLevelManager> levelManager;

namespace {

/// One stage list file. A missing or empty file gives an empty campaign; missing keys read
/// as 0 or empty, so a stage without "levels" has no levels.
std::vector<TStage> readCampaign(const std::string& path, const TTxtFile& titles) {
    const auto file = loadRCMFile(path);
    std::vector<TStage> stages;
    // Counts every level of the campaign in file order, across its stages.
    int numer = 1;
    const int count = file->getInt("stages::i");
    for (int k = 1; k <= count; ++k) {
        const std::string key = "stages::stage" + std::to_string(k) + "::";
        TStage stage;
        stage.id = file->getInt(key + "id");
        stage.x = plat::Truncate(file->getFloat(key + "position", 0));
        stage.y = plat::Truncate(file->getFloat(key + "position", 1));
        stage.titleAddY = file->getInt(key + "titleAddY");
        // The titles file holds a title and a story per stage: stage n's title is line 2n - 1.
        stage.title = readTxtData(titles, (stage.id - 1) * 2 + 1);
        stage.preview = plat::LoadImage(bDir + file->getString(key + "preview", 0));
        const int levels = file->getInt(key + "levels");
        for (int j = 1; j <= levels; ++j) {
            TLevelData level;
            level.id = j;
            level.url = file->getString(key + "level" + std::to_string(j), 0);
            level.numer = numer++;
            stage.levels.push_back(std::move(level));
        }
        stages.push_back(std::move(stage));
    }
    return stages;
}

}  // namespace

void TLevelManager::setup() {
    const TTxtFile titles = loadTxtFile(bDir + "txt/#LANG#/story.txt");
    _setupNormalStages(titles);
    _setupKestravaStages(titles);
}

void TLevelManager::_setupNormalStages(const TTxtFile& titles) {
    stagesNormal = readCampaign(bDir + "data/stagesNormal.dat", titles);
}

void TLevelManager::_setupKestravaStages(const TTxtFile& titles) {
    stagesKestrava = readCampaign(bDir + "data/stagesA.dat", titles);
}

const std::vector<TStage>* TLevelManager::campaign(int tryb) const {
    if (tryb == kTrybFill) return &stagesNormal;
    if (tryb == kTrybPicross) return &stagesKestrava;
    return nullptr;
}

std::vector<TStage>* TLevelManager::campaign(int tryb) {
    return const_cast<std::vector<TStage>*>(std::as_const(*this).campaign(tryb));
}

const TStage* TLevelManager::getStageById(int id, int tryb) const {
    const auto* stages = campaign(tryb);
    if (!stages) return nullptr;
    for (const TStage& stage : *stages) {
        if (stage.id == id) return &stage;
    }
    return nullptr;
}

TStage* TLevelManager::getStageById(int id, int tryb) {
    return const_cast<TStage*>(std::as_const(*this).getStageById(id, tryb));
}

int TLevelManager::CountLevelsForStage(int id, int tryb) const {
    const TStage* stage = getStageById(id, tryb);
    return stage ? static_cast<int>(stage->levels.size()) : 0;
}

std::unique_ptr<TLevel> TLevelManager::LoadLevelByStageAndLevelId(int levelId, int stageId,
                                                                  int tryb) const {
    const auto* stages = campaign(tryb);
    if (!stages) return nullptr;
    // Fill campaign levels start fully charged; Picross levels keep their file's charges.
    const int fresh = tryb == kTrybFill ? 1 : 0;
    for (const TStage& stage : *stages) {
        if (stage.id != stageId) continue;
        for (const TLevelData& level : stage.levels) {
            if (level.id == levelId) return LoadLevel(bDir + level.url, fresh);
        }
    }
    return nullptr;
}
