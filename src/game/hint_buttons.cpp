// The hint buttons of the side panel and the game screen's hint logic. A charged button is
// used by a left click: in Picross it sends two flying hints to the board; in Fill it arms
// the area hint, which glitters over the 3 x 3 block around the hovered cell and resolves
// that block at the next left click on a cell. A click on a hint button or any right click
// disarms it and gives the charge back.

#include <algorithm>

#include "frame/mouse.h"
#include "frame/timing.h"
#include "game/hints.h"
#include "game/main_game.h"
#include "platform/input.h"
#include "sound/global_snd.h"

std::array<THImagePtr, 2> THint::img;

namespace {

constexpr float kChargeRiseStep = 0.01f;  // a quarter rises over 25 frames
constexpr float kFlashFadeStep = 0.02f;   // the flash after a use lasts 50 frames
constexpr float kHoverLightAlpha = 0.3f;
constexpr int kCharged = 0;
constexpr int kUsed = 1;

}  // namespace

// ---- The button ---------------------------------------------------------------------------

void THint::Draw() const {
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetScale(1, 1);
    plat::SetRotation(0);
    DrawHImage(img[t], x, y);
    if (mainGame && mainGame->overHint == this && t == kCharged) {
        plat::SetAlpha(kHoverLightAlpha);
        plat::SetBlend(plat::Blend::Light);
        DrawHImage(img[t], x, y);
        plat::SetAlpha(1);
        plat::SetBlend(plat::Blend::Alpha);
    }
    if (a != 0) {
        // The charged look fades out over the used one after a use.
        plat::SetAlpha(a);
        DrawHImage(img[kCharged], x, y);
    }
    if (myLoad != 0 && t == kUsed) {
        // The charge so far: the lower share of the charged look over the used one.
        const THImagePtr& full = img[kCharged];
        const int w = ImageHWidth(full), h = ImageHHeight(full);
        const int halfW = w / 2, halfH = h / 2;
        const float pw = static_cast<float>(ImageHWidthBase(full));
        const float ph = static_cast<float>(ImageHHeightBase(full));
        const float left = static_cast<float>(static_cast<int>(x - halfW));
        const float top = y + (1 - myLoad) * h - halfH;
        DrawSubHImageRect(full, left, top, pw, myLoad * ph, 0, (1 - myLoad) * ph, pw, myLoad * ph,
                          0, 0);
    }
}

bool THint::over() {
    if (myLoad < dMyLoad) myLoad = std::min(myLoad + kChargeRiseStep * delta, dMyLoad);
    a = std::max(a - kFlashFadeStep * delta, 0.0f);
    const int w = ImageHWidth(img[kCharged]), h = ImageHHeight(img[kCharged]);
    const int halfW = w / 2, halfH = h / 2;
    return mouse && mouse->inRect(x - halfW, y - halfH, w, h) != 0;
}

void THint::use() {
    a = 1;
    t = kUsed;
    myLoad = 0;
    dMyLoad = 0;
    const TProfile* profile = profileManager ? profileManager->profile : nullptr;
    if (profile && profile->tryb != kTrybFill && globalSnd) globalSnd->playMySound("hint");
}

void THint::Reuse() {
    a = 0;
    t = kCharged;
}

// ---- The game screen's hint logic ---------------------------------------------------------

void TMainGame::_updateHintsOver() {
    overHint = nullptr;
    for (const auto& button : level->hints) {
        if (button->over()) overHint = button.get();  // the last one in the list wins
    }
    // The wrong-cells button lies over the first hint row: a click on it is its own.
    if (pointerOnPomButton()) overHint = nullptr;

    if (profileTryb() == kTrybFill) {
        if (dovodActionType && ((overHint && mouse->leftPressed) || mouse->rightPressed)) {
            // The click that disarms uses no button.
            if (lastPickedHint) lastPickedHint->Reuse();
            dovodActionType = false;
            return;
        }
        if (!dovodActionType && overHint && overHint->t == kUsed) overHint = nullptr;
    }
    if (overHint && mouse->leftPressed && overHint->t != kUsed) {
        overHint->use();
        lastPickedHint = overHint;
        if (level->tryb == kTrybFill) {
            dovodActionType = true;
        } else {
            overHint->Fly(*level);
        }
    }
}

void TMainGame::_updateGameTryb() {
    if (dovodActionType) _updateDovodHint();
}

void TMainGame::_updateDovodHint() {
    if (!overTile) return;  // off the board the hint stays armed
    for (int r = overTile->r - 1; r <= overTile->r + 1; ++r) {
        for (int c = overTile->c - 1; c <= overTile->c + 1; ++c) _updateHintParticles(r, c);
    }
    if (!mouse->leftPressed) return;
    if (globalSnd) globalSnd->playMySound("hint");
    level->ResolveDovodTiles(overTile->r - 1, overTile->c - 1, 3, 3);
    // The click that placed the hint paints nothing.
    mouse->clear();
    plat::FlushMouse();
    dovodActionType = false;
}

void TMainGame::_updateHintParticles(int r, int c) {
    if (r < 0 || r > level->rows - 1 || c < 0 || c > level->cols - 1) return;
    if (level->tryb != kTrybFill) {
        if (TATile* cell = level->picrossCell(r, c)) cell->_updateHintParticles();
    } else {
        if (TTile* cell = level->fillCell(r, c)) cell->_updateHintParticles();
    }
}
