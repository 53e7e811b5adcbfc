// The Picross cell's decisions, its per-frame update and its level-file string. Its drawing
// is in picross_cell_draw.cpp.

#include "puzzle/picross_cell.h"

#include <cmath>
#include <numbers>

#include "effects/flying_tiles.h"
#include "effects/mistake_marks.h"
#include "effects/particle_effects.h"
#include "frame/mouse.h"
#include "frame/screen.h"
#include "frame/timing.h"
#include "game/hints.h"
#include "game/main_game.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/text.h"
#include "puzzle/level.h"
#include "puzzle/tile_catalogue.h"
#include "sound/global_snd.h"

std::array<THImagePtr, kSizeClasses> TATile::xImg;
std::array<THImagePtr, kSizeClasses> TATile::empty;
std::array<plat::FontPtr, kSizeClasses> TATile::font;
std::array<plat::FontPtr, kSizeClasses> TATile::font2;
float TATile::lightAnim = 0;
float TATile::dLightAnim = 0;
int TATile::TileAdderX = 0;

namespace {

constexpr int kPointsPerDecision = 10;
constexpr float kFadeStep = 0.05f;  // per frame unit: 20 frames from 0 to 1
constexpr float kPopStep = 0.05f;
constexpr float kPopSwell = 0.3f;
constexpr int kGlitterEveryMs = 50;
const std::string kTaskUncover = "UNCOVER";
const std::string kTaskBreak = "BROKE";
const std::string kAfterLightDown = "LIGHT-DOWN";

float sinDeg(float degrees) {
    return std::sin(degrees * std::numbers::pi_v<float> / 180);
}

void playSound(const std::string& id) {
    if (globalSnd) globalSnd->playMySound(id);
}

}  // namespace

// Records a request that update() carries out once the clock reaches `time`: at clock 1000 a delay
// of 200 is due at 1200. A refused request leaves the pending one and its due time as they were.
void TATile::ShowMe(int delayMs) {
    if (odkryte || state != Pending::None || zadanie == kTaskBreak || turnOff) return;
    state = Pending::Show;
    time = plat::Millisecs() + delayMs;
}

void TATile::BrakeMe(int delayMs) {
    if (odkryte || state != Pending::None || zadanie == kTaskUncover || turnOff) return;
    state = Pending::Brake;
    time = plat::Millisecs() + delayMs;
}

void TATile::Resolve() {
    if (td) {
        ShowMe(0);
    } else {
        BrakeMe(0);
    }
    // An uncover the player had already scheduled therefore earns no pickup either.
    _dontGiveAddHint = true;  // also when the request was refused
}

bool TATile::update() {
    // The flight sets the drawing state from here on, and the fades below would overwrite it.
    if (_flown) return false;
    _updateAlpha();

    if (state != Pending::None && plat::Millisecs() >= time) {
        const Pending due = state;
        if (due == Pending::Show) ShowMeNow();
        if (due == Pending::Brake) BrakeMeNow();
        state = Pending::None;
    }

    // The pop overrides the alpha fade above while it runs. Halfway, at 0.5, the scale is 1.3 and
    // the alpha about 0.71. The clamp makes `per` end at exactly 1, which stops this block.
    if (per != 1) {
        per = std::min(per + kPopStep * delta, 1.0f);
        drawScale = 1 + kPopSwell * sinDeg(180 * per);
        drawAlpha = sinDeg(90 * per);
    }

    lightUPa = approach(lightUPa, dLightUpA, kFadeStep * delta);
    // A wrong decision completes the task too. Ending it clears `zadanie`, so this runs once per
    // task.
    if ((zadanie == kTaskUncover && odkryte) || (zadanie == kTaskBreak && isDone())) {
        tutorialEndZadanie();
    }
    return _updateOver();
}

void TATile::_updateAlpha() {
    drawAlpha = approach(drawAlpha, dDrawAlpha, kFadeStep * delta);
}

void TATile::ShowMeNow() {
    odkryte = true;
    per = 0;
    decide(td != nullptr, true);
}

void TATile::BrakeMeNow() {
    // Set for a break as well: this flag is what makes ShowMe and BrakeMe refuse later requests.
    odkryte = true;
    per = 0;
    decide(td == nullptr, false);
}

// A wrong decision returns early, without score or pickup. A right one scores 10 points, and an
// uncover may also earn a pickup outside the tutorial.
void TATile::decide(bool right, bool earnsPickup) {
    if (!right) {
        zepsute = true;
        CreateMistake(x, y, size, _level);  // the mistake counts when the mark lands
        playSound("wrong");
        return;
    }
    playSound("good");
    if (_level) _level->AddScore(kPointsPerDecision);
    const bool tutorial = mainGame && mainGame->isTutorialLevel();
    if (earnsPickup && !_dontGiveAddHint && !tutorial && createNewAddHint) {
        createNewAddHint(static_cast<float>(x), static_cast<float>(y));
    }
}

void TATile::tutorialEndZadanie() {
    if (poZadaniu == kAfterLightDown) dLightUpA = 0;
    zadanie.clear();
}

// Upper-casing lets the comparisons with the task constants match whatever case the caller used.
void TATile::setZadanie(const std::string& task, const std::string& after) {
    zadanie = plat::UpperCase(task);
    poZadaniu = plat::UpperCase(after);
}

int TATile::boxSide() const {
    return cellUnits(size);
}

bool TATile::holds(float px, float py) const {
    const int side = boxSide();
    // Integer halving: an odd side of 25 would reach from x - 12 to x + 13.
    const int halfSide = side / 2;
    const auto left = static_cast<float>(x - halfSide);
    const auto top = static_cast<float>(y - halfSide);
    return left <= px && px <= left + side && top <= py && py <= top + side;
}

bool TATile::_updateOver() const {
    return mouse && holds(mouse->x, mouse->y);
}

void TATile::_updateHintParticles() {
    const int now = plat::Millisecs();
    // Glitter at clock 1000 sets the limit to 1050, so the next can come at 1051.
    if (now <= hinttime) return;
    hinttime = now + kGlitterEveryMs;
    const int side = boxSide();
    const int gx = x - side / 2 + plat::Rand(0, side);
    const int gy = y - side / 2 + plat::Rand(0, side);
    createHintParticle(gx, gy);
}

void TATile::updateTileAnim() {
    lightAnim = approach(lightAnim, dLightAnim, kFadeStep * delta);
    // The target flips when the glow equals it exactly, so approach must land on the target rather
    // than pass it.
    if (lightAnim == dLightAnim) dLightAnim = dLightAnim == 0 ? 1 : 0;
}

// The weak pointer does not keep the flight alive; `_flown` stays true even after the flight is
// gone.
void TATile::linkFlight(const std::shared_ptr<TFlyingTile>& flight) {
    _flyingTile = flight;
    _flown = true;
}

// An uncovered picture cell with id 12 gives "12|1|0", or "12|1|1" if it was wrongly broken. A
// pending decision is not stored. TLevel::_LOAD_Tiles2 reads the parts in this order.
std::string TATile::getMyString() const {
    return std::to_string(td ? td->id : 0) + "|" + (odkryte ? "1" : "0") + "|" +
           (zepsute ? "1" : "0");
}
