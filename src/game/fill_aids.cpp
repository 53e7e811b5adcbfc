// The Fill play aids: the palette pick, which remembers the colour that the X marker marks
// in; the wrong-cells button, offered when every clue is met but the level is not won
// because some cell that should stay empty is painted, which makes those cells blink (its
// help band waits until the tutorial has taught stray cells); and the "show" button, which
// points out the unmet clues one at a time. Also the tutorial's questions about the
// top-left corner of the board.

#include "frame/mouse.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "puzzle/palette.h"
#include "sound/global_snd.h"

namespace {

constexpr float kPomFadeStep = 0.05f;  // 20 frames for a full fade

}  // namespace

void TMainGame::pickColor(int n) {
    int number = 0;
    for (TColor* colour : level->availableColors) {
        if (!colour) continue;  // an entry that is no colour has no number
        if (++number == n) {
            pickColor2(colour);
            return;
        }
    }
}

void TMainGame::pickColor2(TColor* colour) {
    if (isXMarker(pickedColor) && isXMarker(colour)) return;
    if (isXMarker(colour)) {
        // The marks go on being made in the colour in use until now.
        if (!isXMarker(lastColor)) lastColor = pickedColor;
    } else {
        xColor = colour;
    }
    pickedColor = colour;
}

bool TMainGame::pointerOnPomButton() const {
    if (dButA == 0 || profileTryb() == kTrybPicross) return false;
    return mouse->inRect(kPomButtonSpot.x, kPomButtonSpot.y, ImgWidth(pomButton[0]),
                         ImgHeight(pomButton[0])) != 0;
}

void TMainGame::_updatePomButton() {
    if (profileTryb() == kTrybPicross) return;
    if (dButA == 0) badTiles.clear();
    pomButtonOver = false;
    butA = approach(butA, dButA, kPomFadeStep * delta);
    if (dButA == 0) return;
    pomButtonOver = pointerOnPomButton();
    if (pomButtonOver && mouse->leftPressed) ShowBadTiles();
}

bool TMainGame::strayBandShows() const {
    if (profileTryb() == kTrybPicross || butA <= 0) return false;
    const TProfile* profile = profileManager ? profileManager->profile : nullptr;
    return !isTutorialLevel() || !profile || !profile->HaveTip(kStrayCellsTip);
}

void TMainGame::ShowBadTiles() {
    badTiles.clear();
    for (auto& row : level->tile) {
        for (auto& cell : row) {
            if (!cell->color && cell->putColor) badTiles.push_back(cell.get());
        }
    }
}

void TMainGame::goShow() {
    if (level->tryb != kTrybFill) return;
    std::vector<TTile*> unmet;
    for (auto& row : level->tile) {
        for (auto& cell : row) {
            cell->showMeAlpha = 0;
            cell->dShowMeAlpha = 0;
            if (cell->number && cell->count != cell->userCount) unmet.push_back(cell.get());
        }
    }
    if (unmet.empty()) return;
    // The clue after the one shown last, in reading order; from the first again after the
    // last one, or when the last one shown is met by now.
    TTile* chosen = unmet.front();
    for (std::size_t i = 0; i + 1 < unmet.size(); ++i) {
        if (unmet[i] == lastShowTile) chosen = unmet[i + 1];
    }
    chosen->dShowMeAlpha = 1;
    lastShowTile = chosen;
    if (globalSnd) globalSnd->playMySound("show-number");
}

namespace {

bool cornerDone(const TLevel* level, int columns) {
    constexpr int kRows = 3;
    if (!level || level->tryb != kTrybFill) return false;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const TTile* cell = level->fillCell(r, c);
            if (!cell || !cell->isDone()) return false;
        }
    }
    return true;
}

}  // namespace

bool TMainGame::is6Done() const {
    return cornerDone(level, 2);
}

bool TMainGame::is9Done() const {
    return cornerDone(level, 3);
}

bool TMainGame::refusalShows() const {
    if (!level || level->tryb != kTrybFill) return false;
    for (int r = 0; r < level->rows; ++r) {
        for (int c = 0; c < level->cols; ++c) {
            const TTile* cell = level->fillCell(r, c);
            if (cell && cell->refusalBlink() > 0) return true;
        }
    }
    return false;
}
