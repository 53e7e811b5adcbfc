// A running tip's queue of actions. In each frame the actions run in queue order until
// one has to wait: a WAIT until its time is up, a row demonstration until it has shown
// every pattern. Every other action is done at once.
//
// SHOW-ME and HIDE-ME fade the tip in and out; WAIT ms; ARROW (or DOUBLE-ARROW) x y
// rotation. On a Picross board: LIGHT-UP r c; SET-ZADANIE r c task after (the cell's
// task, UNCOVER or BROKE, and LIGHT-DOWN to switch its light off when it is done);
// TURN-OFF, TURN-ON and TURN-ON-WITH-LIGHT with ALL or r c (the input lock);
// SHOW-ROW-POSIBILITY. An action about a cell that is not there does nothing.

#include "platform/clock.h"
#include "platform/text.h"
#include "puzzle/level.h"
#include "tutorial/tutorial_tip.h"

namespace {

/// The cell that words 1 and 2 name on the Picross board being played, or null.
TATile* namedCell(const TTipCommand& words) {
    const TLevel* level = tutorialPicrossLevel();
    return level ? level->picrossCell(tipNumber(words, 1), tipNumber(words, 2)) : nullptr;
}

/// TURN-OFF, TURN-ON, TURN-ON-WITH-LIGHT.
void lock(const TTipCommand& words, bool locked, bool light) {
    TLevel* level = tutorialPicrossLevel();
    if (!level) return;
    if (plat::UpperCase(tipWord(words, 1)) == "ALL") {
        // Unlocking the whole board lights nothing.
        locked ? level->turnOffAll() : level->turnOnAll();
        return;
    }
    TATile* cell = namedCell(words);
    if (!cell) return;
    cell->turnOff = locked;
    if (light) cell->lightMeUp();
}

}  // namespace

void TTutorialTip::compileActions(const std::vector<std::string>& lines) {
    actions.clear();
    allActions.clear();
    for (const std::string& line : lines) allActions.push_back(splitTipLine(line));
}

void TTutorialTip::resetAction(TEkran& /*screen*/) {
    if (!actAction.empty() && plat::UpperCase(actAction[0]) == "WAIT") {
        time = plat::Millisecs() + tipNumber(actAction, 1);
    }
}

void TTutorialTip::getNextAction(TEkran& screen) {
    if (actions.empty()) return;
    actAction = std::move(actions.front());
    actions.pop_front();
    resetAction(screen);
}

void TTutorialTip::_updateActions(TEkran& screen) {
    if (actAction.empty()) getNextAction(screen);
    // A command without words (an empty line) ends this frame's run.
    while (!actAction.empty()) {
        if (runAction(screen)) return;
        actAction.clear();
        getNextAction(screen);
    }
}

bool TTutorialTip::runAction(TEkran& /*screen*/) {
    const std::string word = plat::UpperCase(actAction[0]);
    if (word == "WAIT") return plat::Millisecs() <= time;
    if (word == "SHOW-ME") dA = 1;
    if (word == "HIDE-ME") dA = 0;
    if (word == "ARROW" || word == "DOUBLE-ARROW") createArrow(actAction);
    if (word == "LIGHT-UP") {
        if (TATile* cell = namedCell(actAction)) cell->lightMeUp();
    }
    if (word == "SET-ZADANIE") {
        if (TATile* cell = namedCell(actAction)) {
            cell->setZadanie(tipWord(actAction, 3), tipWord(actAction, 4));
        }
    }
    if (word == "TURN-OFF") lock(actAction, true, false);
    if (word == "TURN-ON") lock(actAction, false, false);
    if (word == "TURN-ON-WITH-LIGHT") lock(actAction, false, true);
    if (word == "SHOW-ROW-POSIBILITY") {
        // Waits while its demonstration runs; the demonstration moves the queue on.
        if (!actPosibility) compileRowPosibility(actAction);
        return true;
    }
    return false;  // GUI-OFF and words the queue does not know do nothing
}
