#include "frame/control.h"

#include "campaign/credits.h"
#include "campaign/main_menu.h"
#include "campaign/outro_screen.h"
#include "campaign/stage_screen.h"
#include "frame/program.h"
#include "game/main_game.h"
#include "map/map_screen.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "promo/more_games.h"

std::unique_ptr<TControl> control;

std::string TControl::runScreen(const std::string& screenId) {
    TProfile* profile = profileManager->profile;
    if (screenId == "MAIN-MENU") return mainMenu->mainLoop();
    if (screenId == "MAIN-GAME") return mainGame->mainloop();
    if (screenId == "MAP-SCREEN") return mapScreen->mainloop();
    if (screenId == "MORE-GAMES") return moreGames->mainLoop();
    if (screenId == "INTRO") return "MAIN-GAME";
    if (screenId == "OUTRO") return "END-OF-GAME";
    if (screenId == "END-OF-GAME") {
        outroScreen->mainloop();
        credits->mainLoop(nullptr);
        return "MAIN-MENU";
    }
    if (screenId == "END") EndProgram();
    // The profile's rows: every road to them runs with a current profile.
    if (profile) {
        if (screenId == "NEW-GAME-PICROSS") return profile->QUEST_StartNewPicross();
        if (screenId == "NEW-GAME-FILL") return profile->QUEST_StartNewFill();
        if (screenId == "NEXT-LEVEL") return profile->QUEST_NextLevel();
        if (screenId == "RESTART-LEVEL") return profile->QUEST_RestartLevel();
        if (screenId == "STAGE-SCREEN") return stageScreen->mainloop(profile->QUEST_GetActStage());
    }
    // An id outside the table (a damaged profile can bring any string) leads back to the
    // title screen.
    return "MAIN-MENU";
}

void TControl::mainLoop() {
    where = "MAIN-MENU";
    for (;;) where = runScreen(where);
}
