#include "promo/more_games.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "datafiles/rcm.h"
#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/screen.h"
#include "frame/screen_ids.h"
#include "frame/timing.h"
#include "gui/gui.h"
#include "gui/look.h"
#include "platform/input.h"
#include "platform/open_url.h"
#include "platform/system.h"
#include "platform/text.h"

std::unique_ptr<TMoreGames> moreGames;

namespace {

constexpr float kFrontX = 210;
constexpr float kStep = 400;          // slot spacing before the side factors below
constexpr float kRightFactor = 0.5f;  // slots on the right are 200 apart
constexpr float kLeftFactor = 1.5f;   // slots on the left are 600 apart
constexpr float kShrink = 0.8f;       // each slot on the right is smaller by this
constexpr float kGrow = 1.2f;         // each slot on the left is larger by this
constexpr float kSlideSpeed = 0.05f;  // per frame unit: a slide takes 20 frames
constexpr float kFadeSpeed = 0.05f;
constexpr float kShadowOffset = 10;
constexpr float kShadowAlpha = 0.3f;
constexpr float kHoverGlow = 0.1f;
constexpr float kLabelBelow = 160;
constexpr int kEmptySlotsEachSide = 2;
constexpr int kMaxGames = 100;
constexpr int kPrepareUpdates = 100;  // back-to-back timer updates for a tiny first delta

/// The sine of (|p| × 90) degrees: a slide's eased progress.
float eased(float p) {
    return static_cast<float>(std::sin(std::fabs(p) * 90 * std::numbers::pi / 180));
}

plat::ImagePtr loadCentred(const std::string& path) {
    plat::ImagePtr image = plat::LoadImage(path);
    plat::MidHandleImage(image);
    return image;
}

}  // namespace

TMoreGames::TMoreGames() = default;
TMoreGames::~TMoreGames() = default;

void TMoreGames::setup() {
    back = loadCentred(bDir + "gfx/gui/more/back.jpg");
    if (!back) return;
    const auto list = loadRCMFile(bDir + "data/MORE_GAMES.dat");
    const int count = std::clamp(list->getInt("games::i"), 0, kMaxGames);
    const int slots = count * 2 + 2 * kEmptySlotsEachSide;
    ind = slots / 2;
    games.assign(static_cast<std::size_t>(slots), TGameCom{});
    for (int k = 1; k <= count; ++k) {
        const std::string key = "games::game" + std::to_string(k) + "::";
        TGameCom& game = games[static_cast<std::size_t>(ind + k - 1)];
        game.img = loadCentred(bDir + list->getString(key + "gfx", 0));
        game.id = plat::Truncate(list->getFloat(key + "id", 0));
        game.url = list->getString(key + "url", 0);
    }
    gui = LoadGui(bDir + "gfx/gui/more/" + lang + "/more.gui");
    readImg[0] = loadCentred(bDir + "gfx/gui/more/read.png");
    readImg[1] = loadCentred(bDir + "gfx/gui/more/read2.png");
    createTabs();
}

void TMoreGames::createTabs() {
    if (games.empty()) return;
    const int last = static_cast<int>(games.size()) - 1;
    games[ind].s = 1;
    games[ind].x = kFrontX;
    games[ind].a = 1;
    for (int i = ind + 1; i <= last; ++i) {
        games[i].s = games[i - 1].s * kShrink;
        games[i].x = kFrontX + kRightFactor * (static_cast<float>(i - ind) * kStep);
        games[i].a = 1;
    }
    for (int i = ind - 1; i >= 0; --i) {
        games[i].s = games[i + 1].s * kGrow;
        games[i].x = kFrontX - kLeftFactor * (static_cast<float>(ind - i) * kStep);
        games[i].a = 0;
    }
}

float TMoreGames::getS(int i) const {
    if (p == 0) return 0;
    const float t = eased(p);
    if (p < 0) return i == 0 ? 0 : std::fabs(games[i - 1].s - games[i].s) * t;
    return i == static_cast<int>(games.size()) - 1 ? 0
                                                   : -std::fabs(games[i].s - games[i + 1].s) * t;
}

float TMoreGames::getA(int i) const {
    if (p == 0) return 0;
    const float t = eased(p);
    if (p < 0) return i == 0 ? 0 : -std::fabs(games[i].a - games[i - 1].a) * t;
    return i == static_cast<int>(games.size()) - 1 ? 0 : std::fabs(games[i].a - games[i + 1].a) * t;
}

float TMoreGames::getAX(int i) const {
    if (p == 0) return 0;
    const float t = eased(p);
    if (p < 0) return i == 0 ? 0 : -std::fabs(games[i - 1].x - games[i].x) * t;
    return i == static_cast<int>(games.size()) - 1 ? 0 : std::fabs(games[i].x - games[i + 1].x) * t;
}

void TMoreGames::_drawBack() {
    setLook();
    plat::DrawImage(back, kScreenCentreX, kScreenCentreY);
}

void TMoreGames::_drawGames() {
    const float y = static_cast<float>(_yy);
    for (int i = static_cast<int>(games.size()) - 1; i >= 0; --i) {
        const TGameCom& game = games[i];
        if (!game.img) continue;
        const float sc = game.s + getS(i);
        const float al = game.a + getA(i);
        const float xx = game.x + getAX(i);
        plat::SetColor(0, 0, 0);
        plat::SetAlpha(al * kShadowAlpha);
        plat::SetScale(sc, sc);
        plat::DrawImage(game.img, xx + kShadowOffset * sc, y + kShadowOffset * sc);
        plat::SetColor(255, 255, 255);
        plat::SetAlpha(al);
        plat::DrawImage(game.img, xx, y);
        plat::DrawImage(readImg[0], xx, y + kLabelBelow * sc);
        if (&game == over) {
            plat::SetAlpha(al * kHoverGlow);
            plat::SetBlend(plat::Blend::Light);
            plat::DrawImage(game.img, xx, y);
            plat::SetBlend(plat::Blend::Alpha);
            plat::SetAlpha(al);
            plat::DrawImage(readImg[1], xx, y + kLabelBelow * sc);
        }
    }
    plat::SetScale(1, 1);
    plat::SetAlpha(1);
}

void TMoreGames::_drawGui() {
    if (gui) gui->draw();
}

void TMoreGames::_drawFade() {
    setLook({.alpha = fade, .colour = kBlack});
    plat::DrawRect(0, 0, kScreenWidth, kScreenHeight);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
}

void TMoreGames::draw() {
    _drawBack();
    _drawGames();
    _drawGui();
    _drawFade();
}

void TMoreGames::moveAllLeft() {
    std::vector<TGameCom> moved(games.size());
    for (std::size_t i = 0; i + 1 < games.size(); ++i) {
        moved[i].img = games[i + 1].img;
        moved[i].url = games[i + 1].url;
    }
    moved.back() = games.front();
    games = std::move(moved);
    createTabs();
}

void TMoreGames::moveAllRight() {
    std::vector<TGameCom> moved(games.size());
    moved.front() = games.back();
    for (std::size_t i = 1; i < games.size(); ++i) {
        moved[i].img = games[i - 1].img;
        moved[i].url = games[i - 1].url;
    }
    games = std::move(moved);
    createTabs();
}

void TMoreGames::check() {
    if (p == -1) moveAllLeft();
    if (p == 1) moveAllRight();
    p = 0;
    dP = 0;
}

void TMoreGames::_updateGames() {
    if (p < dP) {
        p += kSlideSpeed * delta;
        if (p >= dP) {
            p = dP;
            check();
        }
    }
    if (p > dP) {
        p -= kSlideSpeed * delta;
        if (p <= dP) {
            p = dP;
            check();
        }
    }
    over = nullptr;
    plat::SetScale(1, 1);
    if (games.empty()) return;
    const TGameCom& front = games[ind];
    if (!front.img) return;
    const float sc = front.s + getS(ind);
    const float w = static_cast<float>(plat::ImageWidth(front.img)) * sc;
    const float h = static_cast<float>(plat::ImageHeight(front.img)) * sc;
    const float left = std::trunc(front.x - w / 2);
    const float top = std::trunc(static_cast<float>(_yy) - h / 2);
    if (mouse->inRect(left, top, std::trunc(w), std::trunc(h)) == 0) return;
    over = &front;
    if (mouse->leftPressed != 0) {
        plat::OpenURL(front.url);
        plat::FlushMouse();
        mouse->clear();  // the widgets do not see this click
    }
}

void TMoreGames::_updateGui() {
    if (gui) gui->update();
}

void TMoreGames::_updateFade() {
    fade = approach(fade, dFade, kFadeSpeed * delta);
}

void TMoreGames::update() {
    _updateSystem();
    _updateGames();
    _updateGui();
    _updateFade();
}

void TMoreGames::prepare() {
    setup();
    // A slide left running by the last visit would shift the rebuilt row on its own.
    p = 0;
    dP = 0;
    fade = 1;
    dFade = 0;
    for (int i = 0; i < kPrepareUpdates; ++i) deltaUpdate();
}

std::string TMoreGames::mainLoop() {
    prepare();
    if (!back) {
        plat::Print("The more-games screen has no background: " + bDir + "gfx/gui/more/back.jpg");
        return screen_id::kMainMenu;
    }
    for (;;) {
        plat::Cls();
        update();
        draw();
        FlipFrame(0);
        if (plat::KeyHit(plat::key::Escape) > 0) dFade = 1;
        if (gui->clickedItem("EXIT")) dFade = 1;
        if (plat::KeyDown(plat::key::Left) || gui->clickedItem("NEXT")) _prev();
        if (plat::KeyDown(plat::key::Right) || gui->clickedItem("PREV")) _next();
        if (dFade == 1 && fade == 1) return screen_id::kMainMenu;
    }
}

void TMoreGames::_prev() {
    if (ind + 1 < static_cast<int>(games.size()) && games[ind + 1].img && p == 0) dP = -1;
}

void TMoreGames::_next() {
    if (ind >= 1 && ind - 1 < static_cast<int>(games.size()) && games[ind - 1].img && p == 0) {
        dP = 1;
    }
}
