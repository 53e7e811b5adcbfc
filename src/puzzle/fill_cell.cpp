// The Fill cell's painting, its hint, its per-frame steps and its level-file string. Its
// drawing is in fill_cell_draw.cpp.

#include "puzzle/fill_cell.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "datafiles/split.h"
#include "effects/particle_effects.h"
#include "frame/mouse.h"
#include "frame/screen.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/text.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"
#include "sound/global_snd.h"

std::array<THImagePtr, kSizeClasses> TTile::empty;
float TTile::eAlpha = 1;
float TTile::dEAlpha = 1;

namespace {

constexpr float kFadeStep = 0.05f;   // per frame unit
constexpr float kPulseStep = 0.01f;  // the show-me pulse: 150 frame units each way
constexpr float kPulsePeak = 1.5f;
constexpr int kGlitterEveryMs = 50;
constexpr int kRefusalBlinkMs = 500;  // the refused clue's digit blinks this long
constexpr int kRefusalFlashes = 2;
const std::string kNormalRules = "NORMAL";

bool holds(const std::vector<TColor*>& list, const TColor* colour) {
    return std::find(list.begin(), list.end(), colour) != list.end();
}

void removeFrom(std::vector<TColor*>& list, const TColor* colour) {
    std::erase(list, colour);
}

TColor* gameLastColor() {
    return mainGame ? mainGame->lastColor : nullptr;
}

void playGood() {
    if (globalSnd) globalSnd->playMySound("good");
}

}  // namespace

// ---- Painting ---------------------------------------------------------------------

void TTile::putColorByUser2(TColor* colour, int mode) {
    if (holded) return;
    const TProfile* profile = profileManager ? profileManager->profile : nullptr;
    if (profile && profile->gameType != kNormalRules) return;
    putColorByUser_NORMAL2(colour, mode);
}

void TTile::putColorByUser_NORMAL2(TColor* colour, int mode) {
    if (holded || !colour) return;
    playGood();  // for every cell the stroke reaches, also when nothing changes

    if (isXMarker(colour)) {
        // X marks belong to the painting colour that was in use when the marker was picked.
        TColor* last = gameLastColor();
        if (!last) return;
        if (putColor == last) putColor = nullptr;
        if (mode == 0) {
            removeFrom(xList, last);
        } else if (!holds(xList, last)) {
            xList.push_back(last);
        }
        return;  // the board input recounts after every X-marker call
    }

    if (putColor == colour) {
        if (mode == 0) putColor = nullptr;
        recount();
    } else if (!putColor) {
        if (mode != 0) {
            removeFrom(xList, colour);
            putColor = colour;
        }
        recount();
    }
    // Painted in another colour: that one has to be taken off first.
}

void TTile::putXByUser_RIGHTHOLDED(int) {
    if (holded) return;
    playGood();
    TColor* last = gameLastColor();  // the board input sets it to the picked colour
    if (!last) return;
    if (putColor == last) putColor = nullptr;
    if (holds(xList, last)) {
        removeFrom(xList, last);
    } else {
        xList.push_back(last);
    }
}

void TTile::recount() const {
    if (_level) _level->COUNT_UserPutColorNumber();
}

// ---- Play and hint ----------------------------------------------------------------

void TTile::Resolve() {
    if (color) {
        if (color->id <= kXMarkerId) return;
        putColor = color;
        recount();
        // The click that placed the hint paints nothing more.
        if (mouse) mouse->clear();
        plat::FlushMouse();
        return;
    }
    if (_level) {
        for (TColor* colour : _level->availableColors) {
            if (colour && colour->id > kXMarkerId && !holds(xList, colour)) xList.push_back(colour);
        }
    }
    if (putColor) {
        putColor = nullptr;
        recount();
    }
}

bool TTile::isDone() const {
    return !number || userCount == count;
}

bool TTile::update() {
    _updateShowMeAlpha();
    return mouse && boxHolds(mouse->x, mouse->y);
}

bool TTile::boxHolds(float px, float py) const {
    if (isZero) return false;
    const float size = GetMySizeWH() * (_level ? _level->scale : 1);
    const float left = x - size / 2, top = y - size / 2;
    return left <= px && px <= left + size && top <= py && py <= top + size;
}

void TTile::_updateShowMeAlpha() {
    if (dShowMeAlpha == 1) dShowMeAlpha = kPulsePeak;
    if (showMeAlpha < dShowMeAlpha) {
        showMeAlpha += kPulseStep * delta;
        if (showMeAlpha >= dShowMeAlpha) {
            // At the peak the pulse turns back toward 0 (also when a step lands on it).
            showMeAlpha = dShowMeAlpha;
            dShowMeAlpha = 0;
        }
        return;
    }
    if (showMeAlpha > dShowMeAlpha) {
        showMeAlpha = std::max(showMeAlpha - kPulseStep * delta, dShowMeAlpha);
    }
}

void TTile::stopShowMe() {
    showMeAlpha = 0;
    dShowMeAlpha = 0;
}

void TTile::showRefusal() {
    refusedAt = plat::Millisecs();
}

float TTile::refusalBlink() const {
    if (!refusedAt) return 0;
    const int age = plat::Millisecs() - *refusedAt;
    if (age < 0 || age >= kRefusalBlinkMs) return 0;
    // Two flashes, each rising from nothing and falling back.
    const float turn = static_cast<float>(age) / kRefusalBlinkMs * kRefusalFlashes;
    return std::sin(turn * std::numbers::pi_v<float>) * std::sin(turn * std::numbers::pi_v<float>);
}

void TTile::_updateAlpha() {
    alpha = approach(alpha, dAlpha, kFadeStep * delta);
}

void TTile::_updateHintParticles() {
    const int now = plat::Millisecs();
    if (now <= hinttime) return;
    hinttime = now + kGlitterEveryMs;
    const int w = GetMySizeWH(), h = GetMySizeWH();
    const int halfW = w / 2, halfH = h / 2;
    const float gx = x - halfW + plat::Rand(0, w);
    const float gy = y - halfH + plat::Rand(0, h);
    createHintParticle(gx, gy);
}

int TTile::GetMySizeWH() const {
    return cellUnits(size);
}

// ---- The Fill cell string -----------------------------------------------------------

namespace {

/// The colour named by the first item of a part, or none for an empty part.
TColor* colourOfPart(const std::string& part) {
    const auto items = rozbijTekst(part, " ");
    return items.empty() ? nullptr : createColorFromStringTab(items);
}

std::string idOrEmpty(const TColor* colour) {
    return colour ? colour->getMyString() : "";
}

}  // namespace

std::string TTile::getMyString() const {
    return std::to_string(count) + " " + std::to_string(showCount) + " " +
           std::to_string(isResolved) + "|" + idOrEmpty(number) + "|" + idOrEmpty(color) + "|" +
           idOrEmpty(putColor) + "|" + getMyXListString();
}

std::string TTile::getMyXListString() const {
    std::string text;
    for (const TColor* colour : xList) {
        if (!colour) continue;
        if (!text.empty()) text += " ";
        text += colour->getMyString();
    }
    return text;
}

void TTile::putDataFromString(const std::string& p1, const std::string& p2, const std::string& p3,
                              const std::string& p4, const std::string& p5) {
    const auto numbers = rozbijTekst(p1, " ");
    const auto numberAt = [&](std::size_t i) {
        return i < numbers.size() ? plat::ToInt(numbers[i]) : 0;
    };
    count = numberAt(0);
    showCount = numberAt(1);
    isResolved = numberAt(2);
    number = colourOfPart(p2);
    color = colourOfPart(p3);
    putColor = colourOfPart(p4);
    const auto marks = rozbijTekst(p5, " ");
    if (!marks.empty()) xList = createXList(marks);
}

std::vector<TColor*> TTile::createXList(const std::vector<std::string>& items) {
    std::vector<TColor*> list;
    for (const std::string& item : items) {
        const int id = plat::ToInt(item);
        if (id == 0) continue;
        if (TColor* colour = getColorById(id)) list.push_back(colour);
    }
    return list;
}
