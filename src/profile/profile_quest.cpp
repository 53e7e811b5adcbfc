// The profile's roads of play: starting a run, loading the current level, moving on after
// a won level, restarting and continuing.

#include "campaign/level_manager.h"
#include "campaign/stage_screen.h"
#include "frame/folders.h"
#include "frame/screen_ids.h"
#include "game/main_game.h"
#include "platform/system.h"
#include "profile/profile.h"
#include "puzzle/level.h"

namespace {

using screen_id::kMainGame;
using screen_id::kMapScreen;

int tutorialLevels(int tryb) {
    return tryb == kTrybPicross ? kPicrossTutorialLevels : kFillTutorialLevels;
}

std::string tutorialPath(int tryb, int level) {
    const std::string n = std::to_string(level);
    if (tryb == kTrybPicross) return bDir + "data/levelSA/level-tutorial-" + n + ".lvl";
    return bDir + "data/levels/l-tutorial" + n + ".lvl";
}

/// Hands the level to the game screen.
void play(TLevel* level) {
    if (mainGame) mainGame->setLevel(level);
}

}  // namespace

void TProfile::replaceLevel(std::unique_ptr<TLevel>& slot, std::unique_ptr<TLevel> level) {
    // The game screen keeps no level that is gone, even for the moment until it gets the
    // next one.
    if (mainGame && slot && mainGame->level == slot.get()) mainGame->level = nullptr;
    slot = std::move(level);
}

bool TProfile::positionExists(const Mode& m) const {
    if (!m) return false;
    if (*m.stage == 0) return *m.level >= 1 && *m.level <= tutorialLevels(m.tryb);
    const TStage* stage = levelManager ? levelManager->getStageById(*m.stage, m.tryb) : nullptr;
    return stage && *m.level >= 1 && *m.level <= static_cast<int>(stage->levels.size());
}

std::unique_ptr<TLevel> TProfile::loadLevelOf(const Mode& m) const {
    if (*m.stage == 0) return LoadLevel(tutorialPath(m.tryb, *m.level), 0);
    if (!levelManager) return nullptr;
    return levelManager->LoadLevelByStageAndLevelId(*m.level, *m.stage, m.tryb);
}

void TProfile::QUEST_LoadActLevel() {
    // Any mode but Picross loads as Fill.
    const Mode m = mode(tryb == kTrybPicross ? kTrybPicross : kTrybFill);
    if (!positionExists(m)) {
        plat::Print("Profile " + name + ": stage " + std::to_string(*m.stage) + ", level " +
                    std::to_string(*m.level) + " names no level; playing stage 1, level 1");
        *m.stage = 1;
        *m.level = 1;
    }
    replaceLevel(*m.inProgress, loadLevelOf(m));
    tool = 0;
}

std::string TProfile::startNewRun(int newTryb) {
    tryb = newTryb;
    const Mode m = mode(tryb);
    *m.level = 1;
    *m.stage = 0;
    *m.finished = false;
    // The mode's progress goes; the other mode's records and level stay.
    m.records->clear();
    // Every tip of both modes is pending again.
    lekcjeTutoriala.clear();
    if (tutorialLink.clearActTip) tutorialLink.clearActTip();
    if (tutorialLink.tipsList) {
        for (const TTipInfo& tip : tutorialLink.tipsList()) lekcjeTutoriala.push_back(tip.id);
    }
    QUEST_LoadActLevel();
    play(m.inProgress->get());
    // The screen to resume with stays: the game screen records its own as it opens.
    return screen_id::kIntro;
}

std::string TProfile::QUEST_StartNewPicross() {
    return startNewRun(kTrybPicross);
}

std::string TProfile::QUEST_StartNewFill() {
    return startNewRun(kTrybFill);
}

std::string TProfile::QUEST_RestartLevel() {
    QUEST_LoadActLevel();
    if (const Mode m = mode(tryb)) play(m.inProgress->get());
    tool = 0;
    return kMainGame;
}

std::string TProfile::QUEST_Continue() {
    const std::string screen = GetActScreen();
    const Mode m = mode(tryb == kTrybFill ? kTrybFill : kTrybPicross);
    if (!*m.inProgress) return screen;
    if (*m.stage == 0) {
        // A tutorial level starts again from its file, with its tips pending again.
        QUEST_PrepareTutorialForActLevel();
        QUEST_LoadActLevel();
    }
    play(m.inProgress->get());
    return screen;
}

std::string TProfile::QUEST_NextLevel() {
    // The tutorial: any mode but Picross counts as Fill here.
    const Mode tutorialMode = mode(tryb == kTrybPicross ? kTrybPicross : kTrybFill);
    if (*tutorialMode.stage == 0) {
        const Mode& m = tutorialMode;
        if (*m.level >= tutorialLevels(m.tryb)) {
            // The finished tutorial level stays the level in progress; no record is made.
            *m.stage = 1;
            *m.level = 1;
            return kMapScreen;
        }
        *m.level += 1;
        replaceLevel(*m.inProgress, LoadLevel(tutorialPath(m.tryb, *m.level), 0));
        play(m.inProgress->get());
        return kMainGame;
    }

    const Mode m = mode(tryb);
    if (!m) return "";
    int& stage = *m.stage;
    int& level = *m.level;
    if (!positionExists(m)) {
        // Only a damaged save gets here: the map shows what there is to play.
        plat::Print("Profile " + name + ": stage " + std::to_string(stage) + ", level " +
                    std::to_string(level) + " names no level; back to the map");
        stage = 1;
        level = 1;
        return kMapScreen;
    }
    const int stageLevels = levelManager->CountLevelsForStage(stage, tryb);
    if (level != stageLevels) {
        level += 1;
        QUEST_GetLevelData(stage, level)->unlocked = true;
        if (stageScreen) stageScreen->noPrepare = true;
        return screen_id::kStageScreen;
    }

    QUEST_GetStageData(stage)->played = true;
    stage += 1;
    if (stage > static_cast<int>(levelManager->campaign(tryb)->size())) {
        *m.finished = true;
        stage = 1;
        level = 1;
        SetActScreen(kMapScreen);
        replaceLevel(*m.inProgress, nullptr);
        return screen_id::kOutro;
    }
    // The won level stays the level in progress until the stage screen loads another.
    QUEST_GetStageData(stage)->unlocked = true;
    level = 1;
    QUEST_GetLevelData(stage, 1)->unlocked = true;
    return kMapScreen;
}
