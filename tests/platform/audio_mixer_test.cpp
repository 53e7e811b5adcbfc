// The decoders and the mixer as a sound device would hear them: exact samples out of
// the files, volumes, loops and streamed tracks.

#include <gtest/gtest.h>

#include <memory>

#include "audio_fixtures.h"
#include "platform/audio_decode.h"
#include "platform/audio_mixer.h"
#include "rig/rig.h"

namespace {

using namespace plat::detail;
using audio_fixtures::Ramp;
using audio_fixtures::WavFormat;
using audio_fixtures::WriteOgg;
using audio_fixtures::WriteWav;
using Samples = std::vector<std::int16_t>;

// Uses EXPECT because googletest's ASSERT macros cannot return from a function that has a result;
// a failed decode is reported and the test goes on.
std::shared_ptr<plat::Sound> wholeSound(const std::string& path, bool loop) {
    auto sound = std::make_shared<plat::Sound>();
    std::string error;
    EXPECT_TRUE(DecodeWhole(path, sound->pcm, error)) << error;
    sound->frames = sound->pcm.frames();
    sound->loop = loop;
    return sound;
}

// The decoder is opened only to learn the rate and the length. The sound then carries the path in
// place of samples, which marks the difference from wholeSound.
std::shared_ptr<plat::Sound> streamedSound(const std::string& path, bool loop) {
    auto sound = std::make_shared<plat::Sound>();
    std::string error;
    const auto decoder = OpenDecoder(path, error);
    EXPECT_TRUE(decoder) << error;
    sound->rate = decoder->rate();
    sound->frames = decoder->frames();
    sound->streamPath = path;
    sound->loop = loop;
    return sound;
}

// What a device would receive from the mixer over `frames` frames, in callbacks of the
// size SDL uses.
Samples listen(Mixer& mixer, int frames) {
    constexpr int kCallbackFrames = 1024;
    // Two samples per frame. Successive calls on one mixer continue where the last one stopped,
    // and the final callback may be short: 12500 frames are twelve of 1024 and one of 212.
    Samples out(static_cast<std::size_t>(frames) * 2);
    for (int done = 0; done < frames; done += kCallbackFrames)
        mixer.mix(out.data() + 2 * done, std::min(kCallbackFrames, frames - done));
    return out;
}

// The total counts samples, not frames. The input must not be empty, or the loop would never reach
// it.
Samples repeated(const Samples& samples, std::size_t total) {
    Samples out;
    while (out.size() < total) out.insert(out.end(), samples.begin(), samples.end());
    out.resize(total);
    return out;
}

class AudioMixer : public ::testing::Test {
protected:
    std::string dir = rig::MakeTempDir();
};

// Of these values only -1 has a low byte that is not zero, so it alone tells the 8-bit case from
// the others.
TEST_F(AudioMixer, WavDecodesEveryEncodingToTheSameSamples) {
    // Each encoding keeps a sample's upper byte at least; 8-bit files keep only that.
    const Samples samples = {0, -1, 256, -256, 12800, -12800, 32512, -32768};
    struct Case {
        WavFormat format;
        bool lowByteKept;
    };
    for (const Case c : {Case{WavFormat::Unsigned8, false}, Case{WavFormat::Signed16, true},
                         Case{WavFormat::Signed24, true}, Case{WavFormat::Float32, true}}) {
        Pcm pcm;
        std::string error;
        ASSERT_TRUE(
            DecodeWhole(WriteWav(dir + "/s.wav", samples, 2, kMixRate, c.format), pcm, error))
            << error;
        Samples expected = samples;
        if (!c.lowByteKept) {
            // Clearing the low byte rounds down, as the shift in WriteWav does: -1 becomes -256,
            // not 0.
            for (auto& s : expected) s = static_cast<std::int16_t>(s & ~0xFF);
        }
        EXPECT_EQ(pcm.samples, expected) << "format " << static_cast<int>(c.format);
    }
}

TEST_F(AudioMixer, MonoAndOtherRatesBecomeStereoAtTheMixRate) {
    Pcm pcm;
    std::string error;
    ASSERT_TRUE(DecodeWhole(WriteWav(dir + "/mono.wav", {100, 300, 500}, 1, kMixRate), pcm, error));
    // A mono sample is copied to both sides at full level, not halved.
    EXPECT_EQ(pcm.samples, (Samples{100, 100, 300, 300, 500, 500}));

    const Samples slow = Ramp(22050);  // one second at half the rate
    // The same Pcm is used again, so decoding has to replace the earlier samples and not append to
    // them.
    ASSERT_TRUE(DecodeWhole(WriteWav(dir + "/slow.wav", slow, 2, 22050), pcm, error));
    EXPECT_EQ(pcm.frames(), kMixRate);
    // At half the rate, output frame n sits at source frame n / 2: frame 10 falls on 5 exactly and
    // frame 11 on 5.5, which gives 6. The factor 2 in the index picks the left side.
    EXPECT_EQ(pcm.samples[2 * 10], 5);  // the source's frame 5
    EXPECT_EQ(pcm.samples[2 * 11], 6);  // half-way between its frames 5 and 6, rounded
}

TEST_F(AudioMixer, UnreadableFilesNameThePathAndTheReason) {
    rig::WriteFile(dir + "/text.wav", "just some words, no sound at all");
    rig::WriteFile(dir + "/cut.wav", "RIFF\x10\0\0\0WAVEfmt \x10\0\0\0\x01\0");
    rig::WriteFile(dir + "/fake.ogg", "OggS and then nothing that vorbis could read");
    // Starts from a well-formed file and changes only the format field, so the refusal can only
    // come from that field.
    std::string adpcm = rig::ReadFile(WriteWav(dir + "/adpcm.wav", {1, 2}, 1, kMixRate));
    adpcm[20] = 2;  // format 2: compressed, which we do not read
    rig::WriteFile(dir + "/adpcm.wav", adpcm);

    for (const char* name : {"missing.wav", "text.wav", "cut.wav", "fake.ogg", "adpcm.wav"}) {
        Pcm pcm;
        std::string error;
        EXPECT_FALSE(DecodeWhole(dir + "/" + name, pcm, error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

TEST_F(AudioMixer, OggDecodesToItsExactLength) {
    Pcm pcm;
    std::string error;
    ASSERT_TRUE(DecodeWhole(WriteOgg(dir + "/tone.ogg", 0.5), pcm, error)) << error;
    EXPECT_EQ(pcm.frames(), kMixRate / 2);
    // The length is checked after conversion: 22050 frames at 22050 Hz become 44100 at the mix
    // rate.
    ASSERT_TRUE(DecodeWhole(WriteOgg(dir + "/low.ogg", 1.0, 22050), pcm, error)) << error;
    EXPECT_EQ(pcm.frames(), kMixRate);
}

TEST_F(AudioMixer, AVoicePlaysItsSamplesAtItsVolumeThenFallsSilent) {
    // Starting the ramp at 1000 keeps zero out of the samples, so silence cannot be mistaken for
    // sound.
    const Samples samples = Ramp(3000, 1000);
    Mixer mixer;
    Voice voice(wholeSound(WriteWav(dir + "/r.wav", samples, 2, kMixRate), false), true);
    // The mixer is given a plain pointer, so the state and volume set on the voice below take
    // effect in the next mix.
    mixer.add(&voice);
    EXPECT_EQ(listen(mixer, 100), Samples(200, 0)) << "a new voice waits, paused";

    voice.state = VoiceState::Playing;
    const Samples first = listen(mixer, 1000);
    // Playback begins at the very first sample, which shows that the 100 silent frames did not
    // move the paused voice on.
    EXPECT_EQ(first, Samples(samples.begin(), samples.begin() + 2000));

    voice.volume = 0.5f;
    const Samples rest = listen(mixer, 3000);
    // Sample 2000 is the left side of frame 1000: 2000 at half volume gives 1000. On the right
    // -2001 gives -1000, as the integer division drops the half.
    EXPECT_EQ(rest[0], samples[2000] / 2);
    EXPECT_EQ(rest[1], samples[2001] / 2);
    EXPECT_EQ(voice.state, VoiceState::Ended);
    // Only 2000 of the 3000 frames asked for are left. They fill 4000 samples, and the remaining
    // 2000 must be zeros and not stale data.
    EXPECT_EQ(Samples(rest.begin() + 4000, rest.end()), Samples(2000, 0));
    mixer.remove(&voice);
}

TEST_F(AudioMixer, VoicesAddUpAndLoudSumsClip) {
    // Each sound is a single looped frame, so every frame heard has the same value and one frame
    // is enough to check a sum.
    const auto loud = wholeSound(WriteWav(dir + "/loud.wav", {30000, -30000}, 2, kMixRate), true);
    const auto soft = wholeSound(WriteWav(dir + "/soft.wav", {2000, -2000}, 2, kMixRate), true);
    Mixer mixer;
    Voice a(soft, true), b(soft, true), c(loud, true);
    for (Voice* v : {&a, &b}) {
        v->state = VoiceState::Playing;
        mixer.add(v);
    }
    EXPECT_EQ(listen(mixer, 1), (Samples{4000, -4000}));
    c.state = VoiceState::Playing;
    mixer.add(&c);
    // 2000 + 2000 + 30000 = 34000 is beyond 16 bits. It has to stop at 32767; wrapping round would
    // give -31536, a loud click.
    EXPECT_EQ(listen(mixer, 1), (Samples{32767, -32768}));
}

TEST_F(AudioMixer, WholeAndStreamedLoopsRunOnWithoutAGap) {
    // 5000 frames: the stream's blocks and the mixer's callbacks both fall across the seam.
    const std::string wav = WriteWav(dir + "/loop.wav", Ramp(5000), 2, kMixRate);
    const std::string ogg = WriteOgg(dir + "/loop.ogg", 5000.0 / kMixRate);
    for (const std::string& path : {wav, ogg}) {
        // Vorbis is lossy, so the expected samples come from decoding the same file whole and not
        // from the ramp or the sine.
        const auto whole = wholeSound(path, true);
        ASSERT_EQ(whole->frames, 5000) << path;
        for (const auto& sound : {whole, streamedSound(path, true)}) {
            Mixer mixer;
            Voice voice(sound, true);
            voice.state = VoiceState::Playing;
            mixer.add(&voice);
            // 12500 frames are two and a half passes, with seams at 5000 and 10000. Both fall
            // inside a callback of 1024 frames, so one mix call has to join the end to the start.
            EXPECT_EQ(listen(mixer, 12500), repeated(whole->pcm.samples, 25000))
                << path << (sound->streamed() ? " streamed" : " whole");
            EXPECT_EQ(voice.state, VoiceState::Playing);
        }
    }
}

TEST_F(AudioMixer, AStreamedTrackEndsWhereItsFileEnds) {
    const std::string ogg = WriteOgg(dir + "/once.ogg", 0.25);
    const auto whole = wholeSound(ogg, false);
    Mixer mixer;
    Voice voice(streamedSound(ogg, false), true);
    voice.state = VoiceState::Playing;
    mixer.add(&voice);
    Samples expected = whole->pcm.samples;
    // The track's 11025 frames are followed by 1000 frames of silence, which are 2000 zero
    // samples.
    expected.resize(expected.size() + 2000, 0);
    const Samples heard = listen(mixer, static_cast<int>(whole->frames) + 1000);
    ASSERT_EQ(heard.size(), expected.size());
    // Comparing one by one stops at the first wrong sample and names its index, where comparing
    // whole vectors would not. The size check before it keeps the index in range.
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], expected[i]) << i;
    EXPECT_EQ(voice.state, VoiceState::Ended);
}

TEST_F(AudioMixer, RateSpeedsUpAndInterpolates) {
    Mixer mixer;
    Voice voice(
        wholeSound(WriteWav(dir + "/r.wav", {0, 0, 100, -100, 200, -200, 300, -300}, 2, kMixRate),
                   false),
        true);
    voice.setRate(0.5f);
    voice.state = VoiceState::Playing;
    mixer.add(&voice);
    // At half speed the voice reads frames 0, 0.5 and 1, and the middle one is the mean of its
    // neighbours: 50 and -50.
    EXPECT_EQ(listen(mixer, 3), (Samples{0, 0, 50, -50, 100, -100}));
    voice.setRate(2);  // from frame 1.5 on, two frames at a step
    // The reads fall on frames 1.5, 3.5 and 5.5. Frame 3.5 has no neighbour after it, so the last
    // frame is held at 300 and not blended towards zero; 5.5 is past the end and silent.
    EXPECT_EQ(listen(mixer, 3), (Samples{150, -150, 300, -300, 0, 0}));
    EXPECT_EQ(voice.state, VoiceState::Ended);
}

}  // namespace
