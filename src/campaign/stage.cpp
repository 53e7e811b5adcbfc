#include "campaign/stage.h"

#include "effects/particle_effects.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/screen.h"
#include "frame/timing.h"
#include "platform/input.h"
#include "platform/text.h"
#include "sound/global_snd.h"

namespace {

constexpr int kReplayKey = 32;         // Space, with the developer switch: replay the fade-in
constexpr float kUnlockStep = 0.005f;  // a whole fade-in takes 200 frames
constexpr int kBurstGapMs = 10;
constexpr int kSpokes = 7;
// The flag's hit box around its foot.
constexpr float kOverLeft = 30, kOverUp = 66, kOverW = 64, kOverH = 82;

}  // namespace

bool TStage::update() {
    // The key query consumes the press, so only the first stage updated in a frame sees it.
    if (cheatsOn && plat::KeyHit(kReplayKey)) unlockPer = 0;
    _updateUnlock();
    return _updateOver();
}

bool TStage::_updateOver() const {
    return mouse && mouse->inRect(x - kOverLeft, y - kOverUp, kOverW, kOverH);
}

void TStage::_updateUnlock() {
    if (unlockPer == 0 && dUnlockPer == 1 && !soundWas) {
        if (globalSnd) globalSnd->playMySound("unlock");
        soundWas = true;
    }
    unlockPer = approach(unlockPer, dUnlockPer, kUnlockStep * delta);
    if (unlockPer > 0 && unlockPer < 1) _updateUnlockEffect();
}

void TStage::_updateUnlockEffect() {
    // Rises from 0 to 1 over the first half of the fade-in and falls back over the second:
    // the spokes turn twice as fast at its middle.
    const float v = unlockPer <= 0.5f ? unlockPer / 0.5f : 1 - (unlockPer - 0.5f) / 0.5f;
    rot += (v + 1) * delta;
    const int now = Millisecs2();
    if (now <= timex) return;
    timex = now + kBurstGapMs;
    // The bursts grow and last longer as the flag fades in.
    const float k = unlockPer + 0.25f;
    for (int i = 1; i <= kSpokes; ++i) {
        createShowStageParticle(x, y, plat::Truncate(rot + i * rotPart), k);
    }
}
