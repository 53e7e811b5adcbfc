/*
 * Drives the game as a chain of string ids: each pass hands the current id to a screen's blocking
 * loop or to a step of the current profile, and the string that comes back selects the next pass.
 * Ids with nothing to run are simply forwarded to another id. The loop has no exit of its own, so
 * leaving the game goes through EndProgram.
 */
#include "frame/control.h"

#include "campaign/credits.h"
#include "campaign/main_menu.h"
#include "campaign/outro_screen.h"
#include "campaign/stage_screen.h"
#include "frame/program.h"
#include "frame/screen_ids.h"
#include "game/main_game.h"
#include "map/map_screen.h"
#include "platform/system.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "promo/more_games.h"

std::unique_ptr<TControl> control;

std::string TControl::runScreen(const std::string& screenId) {
    using namespace screen_id;
    // Looked up anew on each pass, so the steps below act on whichever profile is current now; it
    // may be null.
    TProfile* profile = profileManager->profile;
    if (screenId == kMainMenu) return mainMenu->mainLoop();
    if (screenId == kMainGame) return mainGame->mainloop();
    if (screenId == kMapScreen) return mapScreen->mainloop();
    if (screenId == kMoreGames) return moreGames->mainLoop();
    if (screenId == kIntro) return kMainGame;
    // A finished campaign chains on from here: OUTRO gives END-OF-GAME, which plays the outro and
    // then the credits and gives MAIN-MENU.
    if (screenId == kOutro) return kEndOfGame;
    if (screenId == kEndOfGame) {
        outroScreen->mainloop();
        credits->mainLoop(nullptr);
        return kMainMenu;
    }
    // EndProgram never returns, so this row needs no id to hand back.
    if (screenId == kEnd) EndProgram();
    // The profile's rows: every road to them runs with a current profile.
    const bool profileRow = screenId == kNewGamePicross || screenId == kNewGameFill ||
                            screenId == kNextLevel || screenId == kRestartLevel ||
                            screenId == kStageScreen;
    // Without a profile these ids drop through to the message below instead of dereferencing null.
    if (profile) {
        if (screenId == kNewGamePicross) return profile->QUEST_StartNewPicross();
        if (screenId == kNewGameFill) return profile->QUEST_StartNewFill();
        if (screenId == kNextLevel) return profile->QUEST_NextLevel();
        if (screenId == kRestartLevel) return profile->QUEST_RestartLevel();
        if (screenId == kStageScreen) return stageScreen->mainloop(profile->QUEST_GetActStage());
    }
    // An id outside the table (a damaged profile can bring any string) leads back to the
    // title screen.
    plat::Print((profileRow ? "Screen \"" + screenId + "\" needs a current profile"
                            : "Unknown screen \"" + screenId + "\"") +
                ": back to the title screen");
    return kMainMenu;
}

void TControl::mainLoop() {
    where = screen_id::kMainMenu;
    for (;;) where = runScreen(where);
}
