#pragma once
// The story map on the real resources: the game booted on a 1024x768 desktop (a display
// pixel is a virtual unit), its sounds and particle images loaded, a Picross campaign of
// ten stages at the places the map's artist gave them, and a current profile, ANN, who
// plays Picross and has seen stage 1 on the map before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/level_manager.h"
#include "campaign/stage.h"
#include "datafiles/txt_file.h"
#include "effects/particles.h"
#include "frame/folders.h"
#include "map/map_screen.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "rig/game.h"
#include "rig/input_script.h"
#include "sound/global_snd.h"

namespace maptest {

struct Spot {
    float x, y;
};

/// Frames until a visit has faded in from black (20 steps of 0.05).
constexpr long kShown = 21;
/// A script that went wrong still ends the map: MENU this late.
constexpr long kGiveUp = 2400;
/// MENU's centre in the map's layout, and the stage screen's MAP button.
constexpr Spot kMenu{88, 730};
constexpr Spot kPlay{936, 730};
constexpr Spot kStageMap{58, 448};

/// The flag feet of the ten stages. Stage 4 stands left of the vents, clear of the
/// Shining Dome's plate.
constexpr Spot kFeet[] = {{185, 410}, {228, 585}, {480, 540}, {560, 500}, {735, 585},
                          {820, 410}, {790, 300}, {520, 150}, {140, 345}, {625, 440}};

inline std::string shot(const std::string& name) {
    return "/tmp/tessarin-map-" + name + ".png";
}

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig::BootGame(1024, 768);
        globalSnd->setup();
        setupParticles();
        const TTxtFile titles = loadTxtFile(bDir + "txt/#LANG#/story.txt");
        std::vector<TStage> campaign(std::size(kFeet));
        for (int k = 0; k < static_cast<int>(campaign.size()); ++k) {
            TStage& stage = campaign[k];
            stage.id = k + 1;
            stage.x = static_cast<int>(kFeet[k].x);
            stage.y = static_cast<int>(kFeet[k].y);
            stage.title = readTxtData(titles, 2 * stage.id - 1);
            for (int j = 1; j <= 2; ++j) {
                TLevelData level;
                level.id = j;
                level.url = "data/levelsA/stage01/level0" + std::to_string(j) + ".lvl";
                stage.levels.push_back(level);
            }
        }
        levelManager->stagesKestrava = campaign;
        levelManager->stagesNormal = {campaign[0], campaign[1]};

        profile = profileManager->CreateNewProfile("ANN");
        profile->tryb = 1;
        seen(1);
    }

    TStage& stage(int id) { return levelManager->stagesKestrava[id - 1]; }
    /// A point on the stage's flag cloth.
    Spot flagOf(int id) const { return {kFeet[id - 1].x + 10, kFeet[id - 1].y - 40}; }

    /// The profile has unlocked the stage (finishing the one before it).
    void unlock(int id) { profile->QUEST_GetStageData(id); }
    /// ... and the map has shown it its unlock.
    void seen(int id) { profile->QUEST_UnlockShowDone(id); }
    /// Every level of the stage played.
    void finish(int id) {
        for (const TLevelData& level : stage(id).levels) {
            profile->QUEST_GetLevelData(id, level.id)->played = true;
        }
    }

    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (const TStage* s : mapScreen->stages) ids.push_back(s->id);
        return ids;
    }

    /// One visit with the script, which presses MENU at kGiveUp at the latest.
    std::string visit() {
        script.click(kGiveUp, kMenu).start();
        return mapScreen->mainloop();
    }

    TProfile* profile = nullptr;
    rig::InputScript script;
};

}  // namespace maptest
