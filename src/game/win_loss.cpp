// The end of a level. A win plays the "win" music, fades the play furniture out and zooms
// the board into the place where the level summary shows it; at least a second after the
// win the summary runs and its answer ends the screen. A Picross level with more mistakes
// than it allows is lost: every cell falls off the screen and after three seconds the lose
// dialog asks what next. Two developer keys win at once.

#include <cmath>
#include <numbers>

#include "campaign/level_summary.h"
#include "campaign/lose_screen.h"
#include "effects/flying_tiles.h"
#include "frame/screen_ids.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "puzzle/palette.h"
#include "sound/global_snd.h"

namespace {

constexpr int kSummaryDelayMs = 1000;
constexpr int kLoseDialogDelayMs = 3000;
constexpr float kZoomStep = 0.02f;        // per frame unit: the zoom takes 50 frames
constexpr float kZoomedSide = 340;        // the board's longer side at the end of the zoom
constexpr float kSmallBoardScale = 1.3f;  // boards already smaller end at this scale
// Where the Picross board's centre ends.
constexpr float kPicrossEndX = 512, kPicrossEndY = 350;

/// Where a Fill board's centre ends, by its row count.
struct FillZoomEnd {
    int rows;
    float x, y;
};
constexpr FillZoomEnd kFillZoomEnds[] = {
    {5, 490, 440}, {10, 590, 370}, {15, 670, 265}, {20, 670, 275}, {25, 640, 295}, {30, 640, 295},
};

// The fall of a lost board's cells.
constexpr float kFallDistance = 768;
constexpr int kFallLifeMs = 1500, kFallLifeSpreadMs = 500;
constexpr int kFallFirstDelayMs = 5, kFallStaggerMs = 10;
constexpr int kFallMaxTurnDegrees = 720;

float sinDeg(float degrees) {
    return std::sin(degrees * std::numbers::pi_v<float> / 180);
}

template <class Board, class Visit>
void forEachCell(Board& board, Visit&& visit) {
    for (auto& row : board) {
        for (auto& cell : row) visit(*cell);
    }
}

}  // namespace

void TMainGame::dropHover() {
    overTiles.clear();
    holdedTile = nullptr;
    holdedType = DragButton::None;
    overTile = nullptr;
    aOverTile = nullptr;
}

// ---- The win ----------------------------------------------------------------------------

void TMainGame::WIN() {
    if (globalSnd) globalSnd->playMyMusic("win");
    WINNormal();
}

void TMainGame::WINNormal() {
    state = PlayState::Win;
    badTiles.clear();
    dButA = 0;
    butA = 0;
    level->dNormalFrameAlpha = 0;
    TTile::dEAlpha = 0;
    if (level->tryb == kTrybFill) {
        // Clue digits and X marks fade out; the picture of paint stays.
        forEachCell(level->tile, [](TTile& cell) {
            if (cell.number || cell.isZero || !cell.xList.empty()) cell.dAlpha = 0;
            cell.stopShowMe();
        });
    } else {
        forEachCell(level->atiles, [](TATile& cell) {
            if (!cell.td) cell.dDrawAlpha = 0;
            cell.lightUPa = 0;
            cell.dLightUpA = 0;
        });
    }
    winTime = plat::Millisecs() + kSummaryDelayMs;

    const float w = level->COUNT_Standard_Width();
    const float h = level->COUNT_Standard_Height();
    dLS = kZoomedSide / (w > h ? w : h);
    if (dLS > 1) dLS = kSmallBoardScale;
    dlsx = level->x;
    dlsy = level->y;
    dlx = w - level->tileW;
    dly = h - level->tileH;
    level->stCX = level->centerX;
    level->stCY = level->centerY;
    if (level->tryb == kTrybFill) {
        for (const FillZoomEnd& end : kFillZoomEnds) {
            if (end.rows != level->rows) continue;
            level->centW = end.x - level->centerX;
            level->centH = end.y - level->centerY;
        }
    } else {
        level->centW = kPicrossEndX - level->centerX;
        level->centH = kPicrossEndY - level->centerY;
        level->COUNT_Dif();
    }
    dLSS = level->scale;
    dAlpha = 0;  // the GUI fades out
    wP = 0;
}

void TMainGame::_update_WIN() {
    dropHover();
    wP = std::min(wP + kZoomStep * delta, 1.0f);
    const float s = sinDeg(90 * wP);
    level->scale = dLSS + (dLS - dLSS) * s;
    level->x = dlsx + (dlx - dlsx) * s;
    level->y = dlsy + (dly - dlsy) * s;
    level->dEmptyA = 0;
    level->COUNT_Dims();
    if (level->tryb == kTrybPicross) {
        level->COUNT_Position2(wP);
        forEachCell(level->atiles, [](TATile& cell) { cell.Finish(); });
    } else {
        const float evenShift = level->cols % 2 == 0 ? level->tileW * 0.5f : 0;
        level->centerX = level->stCX + level->centW * s - evenShift;
        // The travel is subtracted: the board ends as far above its start as the table's
        // point lies below it.
        level->centerY = level->stCY - level->centH * s;
        level->COUNT_Position();
    }
    if (level->tryb == kTrybFill) {
        forEachCell(level->tile, [](TTile& cell) { cell._updateAlpha(); });
    } else {
        forEachCell(level->atiles, [](TATile& cell) { cell._updateAlpha(); });
    }
    level->updateAlpha();

    if (plat::Millisecs() > winTime && wP == 1) {
        wynik = levelSummary ? levelSummary->mainloop() : screen_id::kNextLevel;
        state = PlayState::Finished;
        _exit = 1;
    }
}

// ---- The loss ---------------------------------------------------------------------------

void TMainGame::_updateLoseKestrava() {
    // Mistakes count when their marks land; the level allows `maxMistakes` of them.
    if (level->mistakes > level->COUNT_MaxMistakes()) LOSE();
}

void TMainGame::LOSE() {
    state = PlayState::Lose;
    winTime = plat::Millisecs() + kLoseDialogDelayMs;
    flyingTiles.clear();  // cells still falling from an earlier loss are dropped
    int k = 0;
    for (auto& row : level->atiles) {
        for (auto& cell : row) {
            const float x = static_cast<float>(cell->x), y = static_cast<float>(cell->y);
            // About half the cells fall from rest, the others start fast and slow down.
            const bool fromRest = plat::Rand(0, 1) != 0;
            const float my = fromRest ? y : y + kFallDistance;
            const int turn = plat::Rand(1, kFallMaxTurnDegrees);
            const int life = kFallLifeMs + plat::Rand(0, kFallLifeSpreadMs);
            CreateFlyingATile(cell, x, y, x, y + kFallDistance, x, my, 1, 0, 1, 0, 0,
                              static_cast<float>(turn), life,
                              kFallFirstDelayMs + kFallStaggerMs * k);
            ++k;
        }
    }
    level->dEmptyA = 0;
}

void TMainGame::_update_LOSE() {
    dropHover();
    level->updateAlpha();
    if (plat::Millisecs() <= winTime) return;
    const int answer = loseScreen ? loseScreen->mainLoop() : TLoseScreen::kRestart;
    if (answer == TLoseScreen::kRestart) {
        state = PlayState::Finished;
        _exit = 1;
        wynik = screen_id::kRestartLevel;
    } else if (answer == TLoseScreen::kMainMenu) {
        state = PlayState::Finished;
        wynik = screen_id::kMainMenu;
        // The next continue opens the stage screen of the stage.
        if (profileManager && profileManager->profile) {
            profileManager->profile->SetActScreen(screen_id::kStageScreen);
        }
        _exit = 1;
    }
}

// ---- Developer keys ---------------------------------------------------------------------

void TMainGame::WIN_CHEAT() {
    if (level->tryb == kTrybFill) {
        forEachCell(level->tile, [](TTile& cell) {
            if (cell.color) cell.putColor = cell.color;
        });
        level->COUNT_UserPutColorNumber();
    } else {
        // No sound, score, marks or pickups.
        forEachCell(level->atiles, [](TATile& cell) { cell.odkryte = true; });
    }
    WIN();
}

void TMainGame::WIN_CHEAT_FULL() {
    state = PlayState::Finished;
    _exit = 1;
    fade = 1;
    dFade = 1;
    wynik = screen_id::kNextLevel;
    if (profileManager && profileManager->profile) profileManager->profile->QUEST_PutData(1);
}
