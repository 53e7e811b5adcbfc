// The sound list and the effects. The music half of the manager is in music.cpp.

#include "sound/global_snd.h"

#include <algorithm>

#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "frame/timing.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "profile/options.h"

// Reads the sound list and plays its effects. Setup lists the music tracks and then loads the
// effects; until it has run, no id is found. A request by id is looked up without regard to case,
// checked against the volume and mute settings, and ends in a cued channel that gets its volume
// before it is resumed. The settings must exist before the first effect is asked for.
std::unique_ptr<TGlobalSnd> globalSnd;
std::function<int*()> ProfileCurrMusic;

namespace {

constexpr const char* kSoundList = "data/globalSnd.dat";
constexpr int kClickGapMs = 100;
constexpr float kNormalRate = 25;  // playWithRate's scale: 25 plays at the sound's own speed

const std::string& idOf(const TSoundData& effect) {
    return effect.id;
}
const std::string& idOf(const std::shared_ptr<TMusicData>& track) {
    return track->id;
}

// The first item whose id matches, ignoring case; null when none does.
template <typename List>
auto findById(List& list, const std::string& id) -> decltype(&list.front()) {
    const std::string wanted = plat::UpperCase(id);
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& item) {
        return plat::UpperCase(idOf(item)) == wanted;
    });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

void TSoundData::playMe() {
    if (options->muteSound != 0) return;
    for (plat::ChannelPtr& voice : chn) {
        if (voice && plat::ChannelPlaying(voice)) continue;
        // An effect that failed to load takes no voice.
        if (!snd) return;
        voice = plat::CueSound(snd);
        plat::SetChannelVolume(voice, options->soundVol);
        plat::ResumeChannel(voice);
        return;
    }
}

void TSoundData::playWithRate(float rate) {
    if (rate > kNormalRate) rate = kNormalRate;
    // A rate of 50 is cut to 25 and plays at full speed, 12.5 plays at half, and -3 becomes 1, a
    // speed of 0.04. Exactly 0 passes through as 0.
    if (rate < 0) rate = 1;
    plat::ChannelPtr copy = plat::CueSound(snd);
    if (!copy) return;
    plat::SetChannelRate(copy, rate / kNormalRate);
    plat::SetChannelVolume(copy, options->soundVol);
    plat::ResumeChannel(copy);
    freeCopies.push_back(std::move(copy));
}

void TSoundData::update() {
    for (plat::ChannelPtr& voice : chn) {
        // The slots are fixed, so a finished voice is emptied in place; the free copies below are
        // a growing list and are erased.
        if (voice && !plat::ChannelPlaying(voice)) voice.reset();
    }
    std::erase_if(freeCopies,
                  [](const plat::ChannelPtr& copy) { return !plat::ChannelPlaying(copy); });
}

void TGlobalSnd::setup() {
    _setupMusic();
    _setupSounds();
}

void TGlobalSnd::_setupMusic() {
    const auto list = loadRCMFile(bDir + kSoundList);
    musics.clear();
    const int count = list->getInt("globalSnd::musics");
    for (int n = 1; n <= count; ++n) {
        const std::string item = "globalSnd::music" + std::to_string(n) + "::";
        auto track = std::make_shared<TMusicData>();
        track->id = list->getString(item + "id", 0);
        track->loop = list->getInt(item + "loop");
        track->url = bDir + list->getString(item + "url", 0);
        // Track n stands at musics[n - 1], which _setupExctMusic relies on. A track whose file is
        // missing is therefore still added, so later numbers do not shift.
        track->numer = n;
        if (!plat::Exists(track->url)) plat::Notify("NO FILE: " + track->url);
        musics.push_back(std::move(track));
    }
}

void TGlobalSnd::_setupSounds() {
    const auto list = loadRCMFile(bDir + kSoundList);
    sounds.clear();
    const int count = list->getInt("globalSnd::sounds");
    // Sized once before the loop, so the references taken below stay valid. A negative count must
    // become 0, as it would otherwise convert to a huge size.
    sounds.resize(std::max(count, 0));
    for (int n = 1; n <= count; ++n) {
        const std::string item = "globalSnd::snd" + std::to_string(n) + "::";
        TSoundData& effect = sounds[n - 1];
        effect.id = list->getString(item + "id", 0);
        effect.url = bDir + list->getString(item + "url", 0);
        effect.snd = plat::LoadSound(effect.url, false);  // a missing effect is simply silent
    }
}

// The pointer leads into the sounds vector, so running setup again makes it invalid.
TSoundData* TGlobalSnd::getSoundData(const std::string& id) {
    return findById(sounds, id);
}

std::shared_ptr<TMusicData> TGlobalSnd::getMusicData(const std::string& id) {
    const auto* found = findById(musics, id);
    // Hands out shared ownership, so a track outlives a reload of the list while someone holds it.
    return found ? *found : nullptr;
}

void TGlobalSnd::playMySound(const std::string& id) {
    // The mute flag is not tested here but in playMe.
    if (options->soundVol == 0 || id.empty()) return;
    playMySound(getSoundData(id));
}

void TGlobalSnd::playMySound(TSoundData* sound) {
    if (options->soundVol == 0 || !sound) return;
    sound->playMe();
}

void TGlobalSnd::click() {
    const int now = Millisecs2();
    // After a click at 1000 ms, one at 1099 is dropped and one at 1100 accepted. A dropped click
    // does not restart the gap.
    if (now - lastClick < kClickGapMs) return;
    // Accepted even when it cannot sound, so the gap counts from here either way.
    lastClick = now;
    playMySound("click");
}
