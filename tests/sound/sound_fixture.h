#pragma once
// A game with a sound list of its own: silent WAV files of known lengths in a resource
// folder made for the test, so every test knows when each sound ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "frame/folders.h"
#include "frame/timing.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "profile/options.h"
#include "rig/game.h"
#include "rig/rig.h"
#include "sound/global_snd.h"

namespace sound_test {

constexpr int kEffectMs = 200;
constexpr int kTrackMs = 5000;
constexpr int kJingleMs = 1000;

/// Silence in a 16-bit stereo WAV file at the mixer's rate.
inline void WriteWav(const std::string& path, int ms) {
    const std::uint32_t frames = 44100u * ms / 1000, dataBytes = frames * 4;
    std::string bytes;
    auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes += "RIFF";
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(2, 2);
    put(44100, 4);
    put(44100 * 4, 4);
    put(4, 2);
    put(16, 2);
    bytes += "data";
    put(dataBytes, 4);
    bytes.append(dataBytes, '\0');
    rig::WriteFile(path, bytes);
}

// The list of the test game: "gone" and "silent" name files that do not exist, "dup" is
// listed twice, and there is no "background-4".
inline constexpr const char* kSoundList = R"(globalSnd {
	musics = 6
	music1 {
		id = "title"
		loop = 1
		url = "music/a.wav"
	}
	music2 {
		id = "background-1"
		loop = 1
		url = "music/b.wav"
	}
	music3 {
		id = "background-2"
		loop = 1
		url = "music/a.wav"
	}
	music4 {
		id = "background-3"
		loop = 1
		url = "music/b.wav"
	}
	music5 {
		id = "jingle"
		loop = 0
		url = "music/jingle.wav"
	}
	music6 {
		id = "gone"
		loop = 1
		url = "music/gone.ogg"
	}
	sounds = 5
	snd1 {
		id = "beep"
		url = "sfx/beep.wav"
	}
	snd2 {
		id = "click"
		url = "sfx/beep.wav"
	}
	snd3 {
		id = "dup"
		url = "sfx/beep.wav"
	}
	snd4 {
		id = "dup"
		url = "sfx/beep.wav"
	}
	snd5 {
		id = "silent"
		url = "sfx/silent.wav"
	}
}
)";

class SoundManager : public ::testing::Test {
protected:
    void SetUp() override {
        rig::CreateGame();
        folder = rig::MakeTempDir() + "/";
        WriteWav(folder + "music/a.wav", kTrackMs);
        WriteWav(folder + "music/b.wav", kTrackMs);
        WriteWav(folder + "music/jingle.wav", kJingleMs);
        WriteWav(folder + "sfx/beep.wav", kEffectMs);
        rig::WriteFile(folder + "data/globalSnd.dat", kSoundList);
        bDir = folder;
        plat::headless::ClearLogs();
        globalSnd->setMusicVol(options->musicVol);  // as the settings do at start-up
        globalSnd->setup();
        delta = 1;
    }

    /// `n` frames of `frameDelta` sixtieths of a second each.
    static void frames(int n, float frameDelta = 1) {
        for (int i = 0; i < n; ++i) {
            delta = frameDelta;
            plat::headless::Advance(static_cast<int>(frameDelta * 1000 / 60));
            globalSnd->update();
        }
    }

    static TSoundData& effect(const std::string& id) { return *globalSnd->getSoundData(id); }

    static int sounding(const TSoundData& sound) {
        return static_cast<int>(
            std::count_if(sound.chn.begin(), sound.chn.end(),
                          [](const auto& c) { return plat::ChannelPlaying(c); }));
    }

    static float newVolume() { return plat::ChannelVolume(globalSnd->newMusicCHN); }
    static float oldVolume() { return plat::ChannelVolume(globalSnd->oldMusicCHN); }

    std::string folder;
};

}  // namespace sound_test
