// The music half of the sound manager: the new channel holds the current track, the old
// channel the one before it while it fades out. Each has a weight from 0 to 1 that the
// per-frame update moves, the new one up and the old one down, whether or not a fade is
// under way; a channel sounds at the music volume x its weight x musicSpecVol.

#include <string>

#include "frame/timing.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/system.h"
#include "profile/options.h"
#include "sound/global_snd.h"

namespace {

// Weight per frame: 34 frames, a little over half a second, from silence to full level.
constexpr float kFadeStep = 0.03f;
constexpr int kLevelTracks = 4;  // "background-1" to "background-4"

}  // namespace

void TMusicData::loadMe() {
    if (!snd) snd = plat::LoadSound(url, loop == 1, true);
}

void TGlobalSnd::update() {
    newPer = approach(newPer, 1, kFadeStep * delta);
    oldPer = approach(oldPer, 0, kFadeStep * delta);
    if (IsOldChannelPlaying()) {
        if (oldPer == 0) {
            plat::StopChannel(oldMusicCHN);
            oldMusicCHN.reset();
        } else {
            plat::SetChannelVolume(oldMusicCHN, musicLevel(options->musicVol, oldPer));
        }
    }
    if (IsNewChannelPlaying()) {
        plat::SetChannelVolume(newMusicCHN, musicLevel(options->musicVol, newPer));
    }
    for (TSoundData& effect : sounds) effect.update();
}

void TGlobalSnd::playMyMusic(const std::string& id) {
    if (id.empty()) return;
    playMyMusic(getMusicData(id));
}

void TGlobalSnd::playMyMusic(const std::shared_ptr<TMusicData>& track) {
    if (!track) return;
    track->loadMe();
    if (!track->snd) return;
    if (track == newMusicData && IsNewChannelPlaying()) return;

    if (mustPlayNewMusic()) {
        // Nothing sounds on the new channel: the track fades in there, and whatever still
        // fades out on the old channel goes on doing so.
        newMusicCHN = plat::CueSound(track->snd);
        newMusicData = track;
        newPer = 0;
        plat::SetChannelVolume(newMusicCHN, musicLevel(options->musicVol, newPer));
        if (options->muteMusic == 0) plat::ResumeChannel(newMusicCHN);
        return;
    }

    // Cross-fade: the playing track moves to the old channel at full weight, cutting off
    // any track still fading out there, and the new one fades in from silence.
    if (IsOldChannelPlaying()) plat::StopChannel(oldMusicCHN);
    oldMusicCHN = std::move(newMusicCHN);
    oldMusicData = std::move(newMusicData);
    oldPer = 1;
    newPer = 0;
    plat::SetChannelVolume(oldMusicCHN, musicLevel(options->musicVol, oldPer));
    newMusicCHN = plat::CueSound(track->snd);
    plat::SetChannelVolume(newMusicCHN, musicLevel(options->musicVol, newPer));
    plat::ResumeChannel(newMusicCHN);
    newMusicData = track;
}

void TGlobalSnd::playLevelMusic() {
    int* turn = ProfileCurrMusic ? ProfileCurrMusic() : nullptr;
    if (!turn) return;
    if (*turn == 0) *turn = 1;
    playMyMusic("background-" + std::to_string(*turn));
    // The turn moves on whether or not the track could play.
    *turn = *turn >= kLevelTracks ? 1 : *turn + 1;
}

void TGlobalSnd::setMusicVol(float volume) {
    if (musicVol == 0 && volume > 0) {
        // The music was stopped at 0: the current track starts again from its beginning.
        musicVol = volume;
        playMyMusic(newMusicData);
        return;
    }
    plat::SetChannelVolume(oldMusicCHN, musicLevel(volume, oldPer));
    plat::SetChannelVolume(newMusicCHN, musicLevel(volume, newPer));
    if (volume == 0) {
        if (IsOldChannelPlaying()) plat::StopChannel(oldMusicCHN);
        if (IsNewChannelPlaying()) {
            plat::StopChannel(newMusicCHN);
            newMusicCHN.reset();  // newMusicData stays, to start again when raised
        }
    }
    musicVol = volume;
}

void TGlobalSnd::MuteMusic() {
    if (IsNewChannelPlaying()) {
        plat::PauseChannel(newMusicCHN);
        wasMusicPaused = 1;
    }
    if (IsOldChannelPlaying()) plat::PauseChannel(oldMusicCHN);
}

void TGlobalSnd::UnMuteMusic() {
    // A track that was fading out stays paused, silent until the next track replaces it.
    if (wasMusicPaused == 1) plat::ResumeChannel(newMusicCHN);
    wasMusicPaused = 0;
}

void TGlobalSnd::pauseSounds() {
    plat::PauseChannel(newMusicCHN);
    plat::PauseChannel(oldMusicCHN);
}

void TGlobalSnd::resumeSounds() {
    if (options->muteMusic != 0) return;
    if (wasMusicPaused == 0) plat::ResumeChannel(newMusicCHN);
    plat::ResumeChannel(oldMusicCHN);
}

bool TGlobalSnd::mustPlayNewMusic() const {
    return !IsNewChannelPlaying();
}
bool TGlobalSnd::IsNewChannelPlaying() const {
    return plat::ChannelPlaying(newMusicCHN);
}
bool TGlobalSnd::IsOldChannelPlaying() const {
    return plat::ChannelPlaying(oldMusicCHN);
}

void TGlobalSnd::_setupExctMusic(int number) {
    if (number < 1 || number > static_cast<int>(musics.size())) return;
    TMusicData& track = *musics[number - 1];
    track.snd = plat::LoadSound(track.url, track.loop == 1, true);
    if (!track.snd) {
        plat::Notify("NIE UDALO SIE ZALADOWAC: " + track.url +
                     " FILETYPE : " + std::to_string(static_cast<int>(plat::FileType(track.url))));
    }
}

void TGlobalSnd::StopOldChannel() {
    plat::StopChannel(oldMusicCHN);
}

void TGlobalSnd::stopAllMusic() {
    if (IsNewChannelPlaying()) plat::PauseChannel(newMusicCHN);
    if (IsOldChannelPlaying()) plat::PauseChannel(oldMusicCHN);
}

void TGlobalSnd::stopMusic() {
    if (IsNewChannelPlaying()) plat::StopChannel(newMusicCHN);
    if (IsOldChannelPlaying()) plat::StopChannel(oldMusicCHN);
}

void TGlobalSnd::playMusicBack() {
    if (!newMusicData) return;
    if (newMusicCHN) {
        plat::ResumeChannel(newMusicCHN);
    } else {
        playMyMusic(newMusicData);
    }
}

void TGlobalSnd::hideMusic() {
    oldMusicCHN = std::move(newMusicCHN);
}

void TGlobalSnd::PlayMusicByBackground(int background) {
    std::string id;
    if (background >= 1 && background <= 10) {
        const int variants = background == 1 ? 3 : 2;
        const std::string stem = "background-" + std::to_string(background) + "_";
        do {
            id = stem + std::to_string(plat::Rand(0, variants - 1));
        } while (id == lastMusic && background != 2);
    }
    lastMusic = id;
    playMyMusic(id);
}

int TGlobalSnd::getActMusicN() const {
    return newMusicData ? newMusicData->numer : 0;
}

void TGlobalSnd::playMusicByNumber(int number) {
    for (const auto& track : musics) {
        if (track->numer == number) {
            playMyMusic(track);
            return;
        }
    }
}

void TGlobalSnd::playLevelSound(int number) {
    playMyMusic("level-" + std::to_string(number));
}
