#include "frame/control.h"

#include "campaign/main_menu.h"
#include "frame/program.h"

std::unique_ptr<TControl> control;

std::string TControl::runScreen(const std::string& screenId) {
    if (screenId == "MAIN-MENU") return mainMenu->mainLoop();
    if (screenId == "INTRO") return "MAIN-GAME";
    if (screenId == "OUTRO") return "END-OF-GAME";
    if (screenId == "END") EndProgram();
    // An id outside the table (a damaged profile can bring any string) leads back to the
    // title screen.
    return "MAIN-MENU";
}

void TControl::mainLoop() {
    where = "MAIN-MENU";
    for (;;) where = runScreen(where);
}
