// The game screen's set-up, the binding and opening of a level, the frame loop with the
// order of one frame's update, the play states, the level clock, the GUI buttons with the
// pause menu, and the developer keys.

#include "game/main_game.h"

#include "datafiles/txt_file.h"
#include "effects/flying_tiles.h"
#include "effects/mistake_marks.h"
#include "effects/particles.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/pause.h"
#include "frame/program.h"
#include "frame/screen_ids.h"
#include "frame/timing.h"
#include "game/hints.h"
#include "game/neighbours.h"
#include "gui/font_cache.h"
#include "gui/gui.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/system.h"
#include "profile/options.h"
#include "puzzle/clue_numbers.h"
#include "sound/global_snd.h"

namespace {

constexpr float kArtScale = 0.5f;  // art is stored at twice its size on screen
constexpr int kSecondMs = 1000;
constexpr float kFrameFadeStep = 0.05f;  // the Fill board frame, per frame unit
constexpr float kDeveloperZoomStep = 0.01f;
constexpr float kDeveloperMoveStep = 3;
constexpr int kTenRows = 10;  // boards of ten rows draw their cells one unit further left

// The fonts of the size-class tables, for size classes 0 to 4.
constexpr std::array<int, kSizeClasses> kClueFontSizes{32, 28, 24, 16, 14};
constexpr std::array<int, kSizeClasses> kPanelFontSizes{38, 32, 28, 24, 18};
constexpr std::array<int, kSizeClasses> kCountFontSizes{32, 28, 24, 18, 14};
constexpr int kPauseFontSize = 72;
constexpr int kMistakesFontSize = 26;
// The armed-hint band and the stray-cells band speak in the tutorial tips' face: the one at
// the tips' medium size, the other at their small size, so that its two lines fit the
// free stretch a board that reaches the foot of the screen leaves.
constexpr int kHintFontSize = 32;
constexpr int kHelpFontSize = 26;

/// The nine board-frame pieces, row by row, with the point of each that the frame's
/// corners and edges are drawn at.
struct FramePiece {
    const char* file;
    int hx, hy;
};
constexpr std::array<FramePiece, 9> kFramePieces{{
    {"okno_lg.png", 21, 20},  // top-left corner
    {"okno_g.png", 0, 20},    // top edge
    {"okno_pg.png", 0, 20},   // top-right corner
    {"okno_l.png", 21, 0},    // left edge
    {"okno_s.png", 0, 0},     // centre
    {"okno_p.png", 0, 0},     // right edge
    {"okno_ld.png", 21, 0},   // bottom-left corner
    {"okno_d.png", 0, 0},     // bottom edge
    {"okno_pd.png", 0, 0},    // bottom-right corner
}};

std::string gamePath(const std::string& file) {
    return bDir + "gfx/gui/game/" + file;
}

THImagePtr halfScale(const std::string& file) {
    return LoadHImage(gamePath(file), kArtScale, kArtScale);
}

plat::FontPtr font2(int size) {
    return myLoadImageFont(bDir + "gfx/fonts/font2.ttf", size);
}

plat::FontPtr font1(int size) {
    return myLoadImageFont(bDir + "gfx/fonts/font.ttf", size);
}

TProfile* currentProfile() {
    return profileManager ? profileManager->profile : nullptr;
}

}  // namespace

TMainGame::TMainGame() {
    id = screen_id::kMainGame;
}

TMainGame::~TMainGame() = default;

// ---- Set-up ---------------------------------------------------------------------------

void TMainGame::setup() {
    if (allreadyLoaded) return;
    allreadyLoaded = 1;
    setupFlyingAddHints();
    setupParticles();
    _setupGUI();
    _setupFrame();
    _setupGameGFX();
    _setupTexts();
}

void TMainGame::_setupGUI() {
    panel[0] = halfScale("panel-fill.png");
    panel[1] = halfScale("panel-pic.png");
    pauseFrame = halfScale("exit_frame.png");
    // Both hang from the screen's top-right corner.
    HandleRightUpHImage(pauseFrame);
    HandleRightUpHImage(panel[0]);
    HandleRightUpHImage(panel[1]);
    tick = halfScale("tick.png");
    pomButton[0] = LoadImg2(gamePath("button0.png"), plat::kDefaultImage);
    pomButton[1] = LoadImg2(gamePath("button1.png"), plat::kDefaultImage);
    pauseFont = font2(kPauseFontSize);
    mistakesFont = font2(kMistakesFontSize);
    hintFont2 = font1(kHelpFontSize);
    MidHandleHImage(tick);
    gui = LoadGui(bDir + "gfx/gui/game/" + lang + "/mainGame.gui");
    for (int s = 0; s < kSizeClasses; ++s) {
        TNumber::font[s] = font2(kClueFontSizes[s]);
        TATile::font[s] = font1(kPanelFontSizes[s]);
        TATile::font2[s] = font2(kCountFontSizes[s]);
    }
    hintFont = font1(kHintFontSize);
    reka[0] = halfScale("reka-normal.png");
    reka[1] = halfScale("reka-over.png");
    hak[0] = halfScale("hak-normal.png");
    hak[1] = halfScale("hak-over.png");
    toolFrame = LoadImg2(gamePath("frame.png"), plat::kDefaultImage);
    MidHandleImg(toolFrame);
    for (const THImagePtr& image : {reka[0], reka[1], hak[0], hak[1]}) MidHandleHImage(image);
    for (std::size_t i = 0; i < kFramePieces.size(); ++i) {
        aFrame[i] =
            LoadImg2(gamePath(std::string("frame/") + kFramePieces[i].file), plat::kDefaultImage);
    }
    for (std::size_t i = 0; i < kFramePieces.size(); ++i) {
        SetImgHandle(aFrame[i], kFramePieces[i].hx, kFramePieces[i].hy);
    }
    for (int s = 0; s < kSizeClasses; ++s) {
        gridPoint[s] =
            plat::LoadImage(bDir + "gfx/tiles/points/grid-" + std::to_string(s) + ".png");
        plat::MidHandleImage(gridPoint[s]);
    }
}

void TMainGame::_setupFrame() {
    gradient = plat::LoadImage(gamePath("gradient.png"));
    // Its opaque right end meets the band's inner edge.
    plat::SetImageHandle(gradient, 31, 0);
}

void TMainGame::_setupGameGFX() {
    checkedImg = halfScale("checked.png");
    THint::img[0] = halfScale("hint_0.png");
    THint::img[1] = halfScale("hint_1.png");
    MidHandleHImage(checkedImg);
    MidHandleHImage(THint::img[0]);
    MidHandleHImage(THint::img[1]);
    setupFlyingRocks();
}

void TMainGame::_setupTexts() {
    const TTxtFile texts = loadTxtFile(bDir + "txt/#LANG#/mainGame.txt");
    txtHintInfo = readTxtData(texts, 1);
    pauseText = readTxtData(texts, 2);
    txtSpecHint = readTxtData(texts, 3);
    txtShowBadTiles = readTxtData(texts, 4);

    // The wrapping routine measures by drawing; nothing of it may show.
    const float keptAlpha = plat::GetAlpha();
    plat::SetAlpha(0);
    plat::SetImageFont(hintFont2);
    helpTextH = layOutHelpText(0);
    plat::SetAlpha(keptAlpha);
}

// ---- Binding and opening a level ------------------------------------------------------

void TMainGame::setLevel(TLevel* newLevel) {
    const int serial = newLevel ? newLevel->serial : 0;
    if (serial != levelSerial_) {
        // What is still in the air belongs to the level played before.
        dropMistakesOfOtherLevels(newLevel);
        flyingHints.clear();
        flyingAddHints.clear();
        forgetPointerState();
        badTiles.clear();
        lastShowTile = nullptr;
        lastPickedHint = nullptr;
        levelSerial_ = serial;
    }
    level = newLevel;
    TATile::TileAdderX = level && level->rows == kTenRows ? -1 : 0;
    if (level) level->loadMyBackground();
}

void TMainGame::forgetPointerState() {
    aOverTile = nullptr;
    overTile = nullptr;
    oRow = oCol = -1;
    overHint = nullptr;
    overColor = nullptr;
    holdedTile = nullptr;
    holdedType = DragButton::None;
    overTiles.clear();
    butA = dButA = 0;
    pomButtonOver = false;
    // A button still down from the last level's stroke begins a new one where it is.
    lastMouseLeftHolded = lastMouseRightHolded = false;
}

bool TMainGame::playable() const {
    return level && level->hasBoard();
}

int TMainGame::profileTryb() const {
    if (const TProfile* profile = currentProfile()) return profile->tryb;
    return level ? level->tryb : kTrybPicross;
}

void TMainGame::prepare() {
    setup();
    plat::FlushKeys();
    plat::FlushMouse();
    _prepareSelf();
    _prepareLevelNumbers();
    if (globalSnd) globalSnd->playLevelMusic();
    if (profileManager) profileManager->saveProfiles();
    badTiles.clear();
    dovodActionType = false;
    forgetPointerState();
    _prepareBegin();
    _prepareDelta();
}

void TMainGame::_prepareSelf() {
    _exit = 0;
    wynik.clear();
    TTile::dEAlpha = 1;
    TTile::eAlpha = 1;
    dFade = 0;
    fade = 1;  // the screen fades in from black while its GUI fades in
    alpha = 0;
    dAlpha = 1;
    level->NormalFrameAlpha = 0;
    level->dNormalFrameAlpha = 0;
    lastPickedHint = nullptr;
    const bool fill = level->tryb == kTrybFill;
    if (fill) pickColor(2);  // the first solution colour, after the X marker
    if (gui) gui->setState("SHOW", fill ? 1 : 0, fill ? 1 : 0);
    lastColor = pickedColor;
    xColor = pickedColor;
    TProfile* profile = currentProfile();
    if (profile) profile->SetActScreen(screen_id::kMainGame);
    lastShowTile = nullptr;
    oldTool = profile ? static_cast<float>(profile->tool) : 0;
}

void TMainGame::_prepareLevelNumbers() {
    // A level in progress keeps its paint but not the counts of its clues.
    if (level->tryb == kTrybFill) level->COUNT_UserPutColorNumber();
}

void TMainGame::_prepareBegin() {
    if (profileTryb() == kTrybFill) {
        _prepareBeginNormal();
    } else {
        _prepareBeginKestrava();
    }
}

void TMainGame::_prepareBeginKestrava() {
    state = PlayState::Begin;  // with nothing in flight, play begins on the first frame
}

// ---- The loop -------------------------------------------------------------------------

std::string TMainGame::mainloop() {
    if (!playable()) {
        plat::Print("MAIN-GAME: no level with a board to play");
        return screen_id::kMainMenu;
    }
    prepare();
    do {
        plat::Cls();
        update();
        draw();
        FlipFrame(0);
        CONTROL_KEYBOARD();
        CONTROL_GUI();
    } while (!(fade == 1 && dFade == 1) && _exit == 0);

    if (tutorialLink.clearActTip) tutorialLink.clearActTip();
    if (wynik == screen_id::kNextLevel || wynik == screen_id::kRestartLevel) {
        // A level that is over takes no more mistakes or charges.
        flyingRocksList.clear();
        flyingAddHints.clear();
    }
    return wynik;
}

void TMainGame::update() {
    _updateSystem();
    _updateFrameAlpha();
    _updateState();
    _updateAlpha();
    // The flights, the GUI and the runners over the screen go on in every state.
    _updateFlyingTiles();
    _updateFlyingRocks();
    _updateFlyingHints();
    _updateFlyingAddHint();
    _updateGui();
    _updatePomButton();
    _updateFade();
    if (game::tutorialStepHook) game::tutorialStepHook(*this, profileTryb());
    if (game::newsletterStepHook) game::newsletterStepHook(*this);
}

void TMainGame::_updateFrameAlpha() {
    level->NormalFrameAlpha =
        approach(level->NormalFrameAlpha, level->dNormalFrameAlpha, kFrameFadeStep * delta);
}

void TMainGame::_updateState() {
    if (state != PlayState::Play) aOverTile = nullptr;
    switch (state) {
        case PlayState::Begin:
            _update_BEGIN();
            break;
        case PlayState::Play:
            _update_NORMAL();
            break;
        case PlayState::Win:
            _update_WIN();
            break;
        case PlayState::Lose:
            _update_LOSE();
            break;
        default:
            break;
    }
}

void TMainGame::_update_BEGIN() {
    // The Fill cells fly in first; a lost level's falling cells hold the start up too.
    if (!flyingTiles.empty()) return;
    state = PlayState::Play;
    level->dNormalFrameAlpha = 1;
}

void TMainGame::_update_NORMAL() {
    // A step that wins or loses does not stop the steps after it in the same frame.
    if (level->tryb != kTrybFill) {
        _updateTilesOverKestrava();
        _updateNumbers();
        _updateLoseKestrava();
        _updateHintsOver();
        _updateTools();
    } else {
        _updateTilesOver();
        _updateColorsOver();
        _updateHintsOver();
        _updateGameTryb();
    }
    _updateTime();
}

void TMainGame::_updateTime() {
    // Only play frames tick; the first one after a pause (or a new level) may tick at once.
    const int now = plat::Millisecs();
    if (now <= secondTime) return;
    secondTime = now + kSecondMs;
    level->time += 1;
}

bool TMainGame::levelFinished() const {
    return state == PlayState::Win;
}

// ---- GUI buttons, pause menu, developer keys -------------------------------------------

void TMainGame::CONTROL_GUI() {
    if (!gui) return;
    if (gui->clickedItem("pause")) goMenu();
    if (gui->clickedItem("show")) goShow();
}

void TMainGame::goMenu() {
    const std::string answer = options ? options->mainLoop(this) : "";
    if (answer == screen_id::kMainMenu) goMainMenu();
    if (answer == "RESTART") goRestart();
    if (answer == screen_id::kMapScreen) goMapScreen();
}

void TMainGame::goMainMenu() {
    wynik = screen_id::kMainMenu;
    dFade = 1;
}

void TMainGame::goRestart() {
    wynik = screen_id::kRestartLevel;
    dFade = 1;
}

void TMainGame::goMapScreen() {
    fade = 0.5f;
    wynik = screen_id::kMapScreen;
    dFade = 1;
}

void TMainGame::CONTROL_KEYBOARD() {
    if (!cheatsOn) return;
    const auto zoom = [this](float step) {
        level->scale += step;
        level->COUNT_Dims();
        level->COUNT_Position();
    };
    // The arrows move the pair that a file without a position of its own is saved with.
    const auto move = [this](float& coordinate, float step) {
        coordinate += step;
        level->COUNT_Position();
    };
    if (plat::KeyDown('A')) zoom(kDeveloperZoomStep);
    if (plat::KeyDown('Z')) zoom(-kDeveloperZoomStep);
    if (plat::KeyDown(plat::key::Left)) move(level->x, -kDeveloperMoveStep);
    if (plat::KeyDown(plat::key::Right)) move(level->x, kDeveloperMoveStep);
    if (plat::KeyDown(plat::key::Up)) move(level->y, -kDeveloperMoveStep);
    if (plat::KeyDown(plat::key::Down)) move(level->y, kDeveloperMoveStep);
    if (plat::KeyHit('H')) AddHintPower();
    if (plat::KeyHit('W')) WIN_CHEAT();
    if (plat::KeyHit('G')) WIN_CHEAT_FULL();
}
