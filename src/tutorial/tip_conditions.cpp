// When a tip may start and when it is over.
//
// Start conditions, all of which must hold: FADE n (the screen's fade is n: 0 once it has
// faded in), LEVEL n (the profile's level of the tip's kind), TIP-EXECUTED id (no tip of
// that id is pending). A tip tied to a level starts only on that level.
//
// End conditions, all of which must hold, and never while a WAIT is the current action:
// MOUSE [LEFT|RIGHT] (a press since the last frame, consumed), LEVEL-FINISHED (the level
// is won); on a Picross board ROW-CLEAR r, COL-CLEAR c, CLEARED r c (decided cells); on a
// Fill board 6-DONE and 9-DONE (the clues of rows 0-2 in columns 0-1, or 0-2, are met) and
// REFUSED (a clue cell blinks: it has just refused another colour's paint).
// A condition about cells that are not there never holds.

#include "frame/mouse.h"
#include "frame/screen.h"
#include "game/main_game.h"
#include "platform/input.h"
#include "platform/text.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_tip.h"

namespace {

std::vector<TTipCommand> compileLines(const std::vector<std::string>& lines) {
    std::vector<TTipCommand> commands;
    for (const std::string& line : lines) commands.push_back(splitTipLine(line));
    return commands;
}

}  // namespace

void TTutorialTip::compileConditions(const std::vector<std::string>& lines) {
    conditions = compileLines(lines);
}

void TTutorialTip::compileEraseConditions(const std::vector<std::string>& lines) {
    eraseConds = compileLines(lines);
}

// ---- Start -----------------------------------------------------------------------------

bool TTutorialTip::check(TEkran& screen) const {
    for (const TTipCommand& condition : conditions) {
        if (!checkCondition(condition, screen)) return false;
    }
    return true;
}

bool TTutorialTip::checkCondition(const TTipCommand& words, TEkran& screen) const {
    if (words.empty()) return true;
    const TProfile* profile = profileManager ? profileManager->profile : nullptr;
    if (!profile || (tryb != 0 && tryb != 1)) return false;
    const int level = tryb == 1 ? profile->actLevelId_Picross : profile->actLevelId_Fill;
    if (numerLevelu != 0 && level != numerLevelu) return false;

    const std::string word = plat::UpperCase(words[0]);
    if (word == "FADE") return screen.fade == static_cast<float>(tipNumber(words, 1));
    if (word == "LEVEL") return level == tipNumber(words, 1);
    if (word == "TIP-EXECUTED") return tutorial && tutorial->bylTutorial(tipWord(words, 1));
    return false;
}

// ---- End -------------------------------------------------------------------------------

void TTutorialTip::_updateErase(TEkran& screen) {
    // Every condition is asked, so a MOUSE condition takes its press whatever the others say.
    bool hold = true;
    for (const TTipCommand& condition : eraseConds) {
        if (!checkEraseCond(condition, screen)) hold = false;
    }
    if (!hold) return;
    // Only the word as the script should write it, in upper case, keeps the tip open.
    if (!actAction.empty() && actAction[0] == "WAIT") return;
    eraseMe();
}

bool TTutorialTip::checkEraseCond(const TTipCommand& words, TEkran& screen) {
    if (words.empty()) return true;
    const std::string word = plat::UpperCase(words[0]);
    if (word == "MOUSE") return checkEraseCond_Mouse(words, screen);
    if (word == "LEVEL-FINISHED") return mainGame && mainGame->levelFinished();
    if (word == "6-DONE") return mainGame && mainGame->is6Done();
    if (word == "9-DONE") return mainGame && mainGame->is9Done();
    if (word == "REFUSED") return mainGame && mainGame->refusalShows();

    const TLevel* level = tutorialPicrossLevel();
    if (!level) return false;
    const int first = tipNumber(words, 1);
    if (word == "ROW-CLEAR") return first >= 0 && first < level->rows && level->rowClear(first);
    if (word == "COL-CLEAR") return first >= 0 && first < level->cols && level->colClear(first);
    if (word == "CLEARED") {
        const TATile* cell = level->picrossCell(first, tipNumber(words, 2));
        return cell && cell->isDone();
    }
    return false;
}

bool TTutorialTip::checkEraseCond_Mouse(const TTipCommand& words, TEkran& /*screen*/) {
    if (!mouse) return false;
    bool pressed = false;
    if (words.size() < 2) {
        pressed = mouse->leftPressed != 0 || mouse->rightPressed != 0;
    } else {
        const std::string button = plat::UpperCase(words[1]);
        if (button == "LEFT") pressed = mouse->leftPressed != 0;
        if (button == "RIGHT") pressed = mouse->rightPressed != 0;
    }
    if (!pressed) return false;
    // Nothing later in the frame sees the press, and no button reads as held until one
    // goes down again.
    mouse->clear();
    plat::FlushMouse();
    return true;
}

void TTutorialTip::eraseMe() {
    erase = true;
    for (TArrow& arrow : arrows) arrow.dA = 0;
    if (profileManager && profileManager->profile) profileManager->profile->TipDone(id);
}
