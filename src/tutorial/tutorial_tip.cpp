// A tip's life: its start, its frame, its fade and its text band.

#include "tutorial/tutorial_tip.h"

#include <cmath>
#include <numbers>

#include "datafiles/split.h"
#include "frame/screen.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "gui/look.h"
#include "platform/text.h"
#include "tutorial/tutorial.h"

namespace {

constexpr float kFadeStep = 0.05f;  // a full fade in or out: 20 frames
constexpr float kBandAlpha = 0.4f;
constexpr float kBandTop = 10;      // the band starts this far above the first line
constexpr float kBandPadding = 20;  // and reaches 10 below the last
constexpr int kLineGap = 2;
constexpr int kTextCentreX = 420;  // the board's side of the screen, left of the panel
constexpr int kTextR = 247, kTextG = 222, kTextB = 113;

}  // namespace

const std::string& tipWord(const TTipCommand& command, std::size_t i) {
    static const std::string kNoWord;
    return i < command.size() ? command[i] : kNoWord;
}

int tipNumber(const TTipCommand& command, std::size_t i) {
    return plat::ToInt(tipWord(command, i));
}

TTipCommand splitTipLine(const std::string& line) {
    return rozbijTekst(line, " ");
}

TLevel* tutorialPicrossLevel() {
    TLevel* level = mainGame ? mainGame->level : nullptr;
    if (!level || level->tryb != kTrybPicross || !level->hasBoard()) return nullptr;
    return level;
}

TTutorialTip::TTutorialTip() : dim(kDefaultBox) {}
TTutorialTip::~TTutorialTip() = default;

void TTutorialTip::reset() {
    a = 0;
    dA = 0;
    erase = false;
    actions.assign(allActions.begin(), allActions.end());
    arrows.clear();
}

void TTutorialTip::update(TEkran& screen) {
    // Every step runs, also in the frame in which the fade ends the tip.
    _updateAlpha();
    _updateActions(screen);
    _updateErase(screen);
    _updateArrows();
    _updatePosibility(screen);
}

void TTutorialTip::_updateAlpha() {
    if (erase) dA = 0;
    a = approach(a, dA, kFadeStep * delta);
    if (a == 0 && dA == 0 && erase && tutorial && tutorial->actTip == this) {
        tutorial->actTip = nullptr;  // faded out after its end: the tip has stopped
    }
}

void TTutorialTip::draw(TEkran& /*screen*/) {
    plat::SetRotation(0);
    if (a == 0) return;
    if (dim.x == kAutoPosition && dim.y == kAutoPosition) {
        dim = countAutoDims().value_or(kDefaultBox);
        countDims();
    }
    _drawTxt();
    _drawPosibility();
    _drawArrows();
    plat::SetScale(1, 1);
    plat::SetRotation(0);
}

void TTutorialTip::_drawTxt() const {
    const float s = std::sin(90 * a * std::numbers::pi_v<float> / 180);
    plat::SetImageFont(font);
    const int lineHeight = plat::TextHeight("") + kLineGap;
    const int lines = static_cast<int>(txts.size());

    setLook({.alpha = kBandAlpha * s, .colour = kBlack});
    plat::DrawRect(0, dim.y - kBandTop, kScreenWidth,
                   static_cast<float>(lines * lineHeight) + kBandPadding);

    plat::SetColor(kTextR, kTextG, kTextB);
    plat::SetAlpha(s);
    float y = dim.y;
    for (const std::string& line : txts) {
        const int halfW = plat::TextWidth(line) / 2;
        plat::DrawText(line, static_cast<float>(kTextCentreX - halfW), y);
        y += static_cast<float>(lineHeight);
    }
}

void TTutorialTip::_drawArrows() const {
    for (const TArrow& arrow : arrows) arrow.draw();
}

void TTutorialTip::_drawPosibility() const {
    if (actPosibility) actPosibility->draw();
}
