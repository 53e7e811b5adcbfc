#include "sound/global_snd.h"

#include "frame/timing.h"
#include "profile/options.h"

std::unique_ptr<TGlobalSnd> globalSnd;

namespace {
constexpr float kCrossFadeStep = 0.03f;  // weight per frame unit
constexpr int kClickThrottleMs = 100;
}  // namespace

void TGlobalSnd::update() {
    newPer = approach(newPer, 1, kCrossFadeStep * delta);
    oldPer = approach(oldPer, 0, kCrossFadeStep * delta);
    if (oldMusicCHN && plat::ChannelPlaying(oldMusicCHN)) {
        if (oldPer == 0) {
            plat::StopChannel(oldMusicCHN);
            oldMusicCHN.reset();
        } else {
            plat::SetChannelVolume(oldMusicCHN, options->musicVol * oldPer * musicSpecVol);
        }
    }
    if (newMusicCHN && plat::ChannelPlaying(newMusicCHN)) {
        plat::SetChannelVolume(newMusicCHN, options->musicVol * newPer * musicSpecVol);
    }
}

int TGlobalSnd::pauseSounds() {
    plat::PauseChannel(newMusicCHN);
    plat::PauseChannel(oldMusicCHN);
    return 0;
}

int TGlobalSnd::resumeSounds() {
    if (options->muteMusic != 0) return 0;
    if (newMusicCHN && wasMusicPaused == 0) plat::ResumeChannel(newMusicCHN);
    plat::ResumeChannel(oldMusicCHN);
    return 0;
}

int TGlobalSnd::click() {
    if (Millisecs2() - lastClick < kClickThrottleMs) return 0;
    lastClick = Millisecs2();
    playMySound("click");
    return 0;
}

// The sound list arrives with the puzzle screens; until then there is nothing to play.
int TGlobalSnd::playMySound(const std::string&) {
    return 0;
}
int TGlobalSnd::setMusicVol(float) {
    return 0;
}
int TGlobalSnd::setSoundVol(float) {
    return 0;
}
int TGlobalSnd::_setupExctMusic(int) {
    return 0;
}
