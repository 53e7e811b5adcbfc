#pragma once
// A small game for the profile tests: the resource folder tests/data/profile/ with both
// tutorials and two short campaigns (Picross stages of 3 and 2 levels, Fill stages of 2
// and 2), a fresh home with its save folders, the stage lists read, an empty game screen
// and a tutorial script of a few tips.
//
// Every fixture level tells which file it came from by its maxMistakes: Picross tutorial
// level n gives 10 + n, Fill tutorial level n 20 + n, Picross stage s level l
// 100 + 10s + l, Fill stage s level l 200 + 10s + l. Level 2 of the first stage of each
// campaign and of the Picross tutorial has a board of its own; the others share one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/level_manager.h"
#include "campaign/stage_screen.h"
#include "frame/folders.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "platform/text.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"
#include "puzzle/tile_catalogue.h"
#include "rig/rig.h"

namespace profiletest {

/// The tips of the test script that belong to a level, in script order.
inline const std::vector<TTipInfo> kLevelTips = {
    {"P1-UNCOVER", 1}, {"P1-BREAK", 1}, {"P2-ROWS", 2}, {"F1-PAINT", 1}};
/// A tip of the script without a level.
inline const std::string kSpecialTip = "HINT-BUTTON";

inline int label(const TLevel* level) {
    return level ? level->maxMistakes : 0;
}

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig::EnsurePlatform();
        home = rig::FreshHome();
        myFolderName = "Tessarin";
        GetDataFolders();
        bDir = rig::TestData("profile/");
        setupTiles();
        setupColors();
        delta = 1;
        levelManager = std::make_unique<TLevelManager>();
        levelManager->setup();
        profileManager = std::make_unique<TProfileManager>();
        profileManager->txtPlayer = "Player";  // the profile screen's texts
        mainGame = std::make_unique<TMainGame>();
        stageScreen = std::make_unique<TStageScreen>();
        tutorialLink.tipsList = [] { return kLevelTips; };
        tutorialLink.hasTip = [](const std::string& id) {
            const std::string wanted = plat::UpperCase(id);
            if (wanted == kSpecialTip) return true;
            for (const TTipInfo& tip : kLevelTips) {
                if (tip.id == wanted) return true;
            }
            return false;
        };
        tutorialLink.clearActTip = [this] { ++actTipCleared; };
    }

    void TearDown() override {
        tutorialLink = {};
        stageScreen.reset();
        mainGame.reset();
        profileManager.reset();
        levelManager.reset();
    }

    /// A new current profile, as the title screen makes the first one.
    TProfile& newProfile(const std::string& name = "BOB") {
        return *profileManager->CreateNewProfile(name);
    }

    /// The level summary's and the controller's steps after a won level.
    static std::string win(TProfile& profile) {
        profile.QUEST_PutData(1);
        return profile.QUEST_NextLevel();
    }

    /// Puts the profile on a campaign level of its mode with that level loaded, as the
    /// stage screen's PLAY does.
    static void playLevel(TProfile& profile, int stage, int level) {
        profile.QUEST_SetLevelAndStage(stage, level);
        profile.QUEST_LoadActLevel();
    }

    std::string profilesFolder() const { return myDocsFolder + "/Profiles"; }
    std::string folderOf(const std::string& id) const { return profilesFolder() + "/" + id; }

    std::string home;
    int actTipCleared = 0;
};

}  // namespace profiletest
