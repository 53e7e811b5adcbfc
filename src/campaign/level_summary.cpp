#include "campaign/level_summary.h"

#include <cmath>
#include <numbers>

#include "campaign/popup.h"
#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "frame/screen_ids.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "gui/font_cache.h"
#include "gui/gui.h"
#include "gui/look.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"

std::unique_ptr<TLevelSummary> levelSummary;

namespace {
constexpr int kTitleSize = 34;
constexpr int kStatsSize = 36;
constexpr float kFadeInSpeed = 0.02f;  // the panel fades in over 50 frames
constexpr float kSwitchSpeed = 0.05f;  // a full switch of views takes 20 frames
// The panels are drawn at this scale, centred over the place where the win zoom left
// the board.
constexpr float kPanelScale = 0.61f;
constexpr int kPanelX = 512;
constexpr int kPanelY = 374;
constexpr int kTitleX = 512;
constexpr int kTitleY = 45;
constexpr TShadow kTitleShadow{2, 2, 0.5f};
constexpr TShadow kStatShadow{2, 2, 1};
// The statistics: labels end at x 530, values start at x 560, one row each.
constexpr int kLabelsRight = 530;
constexpr int kValuesX = 560;
constexpr int kScoreY = 220;
constexpr int kMistakesY = 300;
constexpr int kTimeY = 380;
constexpr TRGB kYellow{255, 206, 34};

/// Lines 1 to kTitles of a title list.
void readTitles(const std::string& path, std::vector<std::string>& titles) {
    const TTxtFile file = loadTxtFile(path);
    for (int i = 0; i < TLevelSummary::kTitles; ++i) titles[i] = readTxtData(file, i + 1);
}

/// True while the profile plays the tutorial stage (stage 0) of its mode; every mode but
/// Picross (1) counts as Fill.
bool onTutorialStage(const TProfile& profile) {
    return (profile.tryb == 1 ? profile.actStageId_Picross : profile.actStageId_Fill) <= 0;
}

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}
}  // namespace

std::string getTimeString(int seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void TLevelSummary::Setup() {
    if (allreadyLoaded) return;
    allreadyLoaded = 1;
    const TTxtFile texts = loadTxtFile(bDir + "txt/" + lang + "/levelSummary.txt");
    txtLevelScore = readTxtData(texts, 3);
    txtLevelTime = readTxtData(texts, 5);
    txtMistakes = readTxtData(texts, 4);
    txtAreYouSure = readTxtData(texts, 6);
    txtTutorial = readTxtData(texts, 7);
    font = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kTitleSize);
    font2 = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kStatsSize);
    // The two panels are the largest pictures here: both decode while the layout loads.
    const std::string panelPath = bDir + "gfx/gui/levelSummary/panel.png";
    const std::string panelInPath = bDir + "gfx/gui/levelSummary/in.png";
    const plat::ImagePrefetch panels({panelPath, panelInPath});
    panel = LoadImg2(panelPath, plat::kDefaultImage);
    gui = LoadGui(bDir + "gfx/gui/levelSummary/" + lang + "/summary.gui");
    panelIn = LoadImg2(panelInPath, plat::kDefaultImage);
    MidHandleImg(panel);
    MidHandleImg(panelIn);
    aSpeed = kFadeInSpeed;
    readTitles(bDir + "txt/" + lang + "/levelNamesKestrava.txt", namesKestrava);
    readTitles(bDir + "txt/" + lang + "/levelNamesDovod.txt", namesDovod);
}

void TLevelSummary::prepare() {
    Setup();
    alpha = 0;
    dAlpha = 1;
    fade = 0;
    dFade = 0;
    TProfile* profile = profileManager ? profileManager->profile : nullptr;
    // The win goes to disk at once: nothing else saves before the next level starts, and
    // a crash or a power cut on the summary or the stage screen must not lose it.
    if (profile) {
        profile->QUEST_PutData(1);
        profile->Save();
    }
    const TLevel* level = mainGame ? mainGame->level : nullptr;
    levelTime = level ? level->time : 0;
    levelScore = level ? level->score : 0;
    mistakes = level ? level->mistakes : 0;
    numerLevelu = profile ? profile->CountLevelNumber() : 0;
    statA = 0;
    dStatA = 0;
    // Fill levels have no statistics worth showing.
    const bool picross = profile && profile->tryb != 0;
    gui->setState("stats", picross ? 1 : 0, picross ? 1 : 0);
    gui->setState("view", 0, 0);
    _prepareDelta();
}

std::string TLevelSummary::mainloop() {
    prepare();
    for (;;) {
        plat::Cls();
        update();
        draw();
        FlipFrame(0);
        // Every button stays live through both fades: the last choice before black counts.
        if (gui->clickedItem("play")) goPlay();
        if (gui->clickedItem("replay")) goReplay();
        if (gui->clickedItem("stats") || gui->clickedItem("view")) SwitchStats();
        if (fade == 1 && dFade == 1) return wynik;
    }
}

void TLevelSummary::update() {
    // The game screen's side panel goes on fading out behind the summary.
    if (mainGame) mainGame->_updateAlpha();
    _updateSystem();
    _updateAlpha();
    _updateGui();
    _updateStats();
    _updateFade();
}

void TLevelSummary::_updateGui() {
    gui->update();
    if (TGuiObject* stats = gui->GetObject("stats")) stats->SetMyAlpha(1 - statA);
    if (TGuiObject* view = gui->GetObject("view")) view->SetMyAlpha(statA);
}

void TLevelSummary::_updateStats() {
    statA = approach(statA, dStatA, kSwitchSpeed * delta);
}

void TLevelSummary::SwitchStats() {
    dStatA = dStatA == 0 ? 1 : 0;
    // Both stay visible so that they cross-fade; only the one fading in reacts.
    const bool toStats = dStatA == 1;
    gui->setState("view", 1, toStats ? 1 : 0);
    gui->setState("stats", 1, toStats ? 0 : 1);
}

void TLevelSummary::goPlay() {
    dFade = 1;
    // The game screen's last frame after the summary is black too.
    if (mainGame) mainGame->fade = mainGame->dFade = 1;
    wynik = screen_id::kNextLevel;
}

void TLevelSummary::goReplay() {
    if (yesOrNo(txtAreYouSure, this) != 1) return;
    dFade = 1;
    if (mainGame) mainGame->fade = mainGame->dFade = 1;
    wynik = screen_id::kRestartLevel;
}

void TLevelSummary::draw() {
    _drawBack();
    _drawPanel();
    _drawLevel();
    _drawStats();
    _drawGUI();
    _drawFade();
}

void TLevelSummary::_drawBack() {
    if (!mainGame) return;
    mainGame->_drawBack();
    mainGame->_drawPanel();
}

void TLevelSummary::_drawPanel() {
    setLook({.alpha = std::sin(std::numbers::pi_v<float> / 2 * alpha), .scale = kPanelScale});
    DrawImg(panel, kPanelX, kPanelY);
    plat::SetScale(1, 1);
}

void TLevelSummary::_drawLevel() {
    plat::SetColor(255, 255, 255);
    if (mainGame) mainGame->_drawLevel();
    plat::SetImageFont(font);
    setLook({.alpha = alpha});
    _drawLevelTitle();
}

void TLevelSummary::_drawLevelTitle() {
    const TProfile* profile = profileManager ? profileManager->profile : nullptr;
    if (!profile) return;
    if (onTutorialStage(*profile)) {
        _drawTutorialTitle();
        return;
    }
    // Only the first kTitles levels of a campaign have a title.
    if (numerLevelu < 0 || numerLevelu >= kTitles) return;
    const std::string& title =
        (profile->tryb == 1 ? namesKestrava : namesDovod)[static_cast<size_t>(numerLevelu)];
    drawShadowedText(title, centredOn(kTitleX), kTitleY, kWhite, kTitleShadow);
}

void TLevelSummary::_drawTutorialTitle() {
    plat::SetImageFont(font);
    drawShadowedText(txtTutorial, centredOn(kTitleX), kTitleY, kWhite, kTitleShadow);
}

void TLevelSummary::_drawMyText(const std::string& text, int x, int y, bool white) {
    drawShadowedText(text, static_cast<float>(x), static_cast<float>(y), white ? kWhite : kYellow,
                     kStatShadow);
}

void TLevelSummary::_drawStats() {
    if (statA == 0) return;
    const float a = statA * alpha;
    setLook({.alpha = a, .scale = kPanelScale});
    DrawImg(panelIn, kPanelX, kPanelY);
    plat::SetScale(1, 1);
    plat::SetImageFont(font2);
    const auto label = [&](const std::string& text, int y) {
        _drawMyText(text, kLabelsRight - plat::TextWidth(text), y, false);
    };
    label(txtLevelScore, kScoreY);
    label(txtMistakes, kMistakesY);
    label(txtLevelTime, kTimeY);
    _drawMyText(std::to_string(levelScore), kValuesX, kScoreY, true);
    _drawMyText(std::to_string(mistakes), kValuesX, kMistakesY, true);
    _drawMyText(getTimeString(levelTime), kValuesX, kTimeY, true);
    // The title stays as the board view drew it above the panel: drawn once more here in
    // the statistics font, it stood over itself a size larger and read as a double print.
}
