// Channels as the sound manager sees them, on a machine without a sound card: they keep
// the time a heard channel would, on the platform's clock.

#include <gtest/gtest.h>

#include "audio_fixtures.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "rig/rig.h"

namespace {

using audio_fixtures::Ramp;
using audio_fixtures::WriteOgg;
using audio_fixtures::WriteWav;
using plat::headless::Advance;

// The tests move time on with Advance, in milliseconds, so a one-second sound ends at exactly 1000
// and a test can check both the millisecond before the end and the end itself.
class AudioChannel : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(plat::AudioAvailable()) << "the tests run silent"; }

    // One second long, as an effect (decoded whole) and as a track (streamed).
    plat::SoundPtr effect(bool loop = false) {
        // 44100 stereo frames at 44100 Hz last exactly 1000 ms, the length the checks below count
        // on.
        return plat::LoadSound(WriteWav(dir + "/second.wav", Ramp(44100), 2, 44100), loop);
    }
    plat::SoundPtr track(bool loop = false) {
        // The last argument asks for streaming. A track ends on the same millisecond as an effect,
        // so one set of numbers serves both.
        return plat::LoadSound(WriteOgg(dir + "/second.ogg", 1.0), loop, true);
    }

    // Googletest builds a new fixture object for each test, so this call runs once per test.
    std::string dir = rig::MakeTempDir();
};

// The 5000 ms spent cued must not use up the sound: after the resume it still plays at 999 ms and
// has ended at 1000.
TEST_F(AudioChannel, ACuedSoundWaitsThenPlaysForItsLength) {
    for (const bool streamed : {false, true}) {
        const auto sound = streamed ? track() : effect();
        ASSERT_TRUE(sound);
        const auto channel = plat::CueSound(sound);
        Advance(5000);
        EXPECT_FALSE(plat::ChannelPlaying(channel)) << "cued channels start paused";

        plat::ResumeChannel(channel);
        EXPECT_TRUE(plat::ChannelPlaying(channel));
        Advance(999);
        EXPECT_TRUE(plat::ChannelPlaying(channel)) << streamed;
        Advance(1);
        EXPECT_FALSE(plat::ChannelPlaying(channel)) << streamed;
    }
}

// Only time spent playing counts: 400 + 599 = 999 ms leaves one millisecond to go, and the pause
// of 10000 ms adds nothing.
TEST_F(AudioChannel, PausingHoldsThePlace) {
    const auto channel = plat::PlaySound(effect());
    Advance(400);
    plat::PauseChannel(channel);
    EXPECT_FALSE(plat::ChannelPlaying(channel));
    Advance(10000);
    plat::ResumeChannel(channel);
    Advance(599);
    EXPECT_TRUE(plat::ChannelPlaying(channel));
    Advance(1);
    EXPECT_FALSE(plat::ChannelPlaying(channel));
}

TEST_F(AudioChannel, ALoopPlaysUntilStopped) {
    for (const bool streamed : {false, true}) {
        const auto channel = plat::PlaySound(streamed ? track(true) : effect(true));
        // Sixty whole passes put the check right on a seam between two passes, where reaching the
        // end of the sound must not count as finishing.
        Advance(60 * 1000);
        EXPECT_TRUE(plat::ChannelPlaying(channel)) << streamed;
        plat::StopChannel(channel);
        EXPECT_FALSE(plat::ChannelPlaying(channel)) << streamed;
    }
}

// Being stopped and running out are both final: a resume does not start the channel again, and a
// volume set afterwards is ignored, so it reads the initial 1 and not 0.25.
TEST_F(AudioChannel, StoppedAndFinishedChannelsStaySilent) {
    const auto sound = effect();
    const auto stopped = plat::PlaySound(sound);
    plat::StopChannel(stopped);
    const auto finished = plat::PlaySound(sound);
    Advance(1000);
    // This channel's own 1000 ms end exactly where the pause arrives. The pause must not turn an
    // ended channel into one that can be resumed.
    const auto pausedAtTheEnd = plat::PlaySound(sound);
    Advance(1000);
    plat::PauseChannel(pausedAtTheEnd);  // comes too late: the sound has ended

    for (const auto& channel : {stopped, finished, pausedAtTheEnd}) {
        plat::ResumeChannel(channel);
        plat::SetChannelVolume(channel, 0.25f);
        EXPECT_FALSE(plat::ChannelPlaying(channel));
        EXPECT_EQ(plat::ChannelVolume(channel), 1) << "the volume stays as it was";
    }
}

TEST_F(AudioChannel, VolumeHoldsWhatWasLastSetWithinZeroToOne) {
    const auto channel = plat::CueSound(effect());
    EXPECT_EQ(plat::ChannelVolume(channel), 1);
    // Set while the channel is still cued, the volume has to survive both the resume and the
    // pause.
    plat::SetChannelVolume(channel, 0.3f);
    plat::ResumeChannel(channel);
    plat::PauseChannel(channel);
    EXPECT_FLOAT_EQ(plat::ChannelVolume(channel), 0.3f);
    // Values out of range are clamped, not refused: 7 becomes 1 and -1 becomes 0.
    plat::SetChannelVolume(channel, 7);
    EXPECT_EQ(plat::ChannelVolume(channel), 1);
    plat::SetChannelVolume(channel, -1);
    EXPECT_EQ(plat::ChannelVolume(channel), 0);
    EXPECT_EQ(plat::ChannelVolume(nullptr), 0);
}

TEST_F(AudioChannel, EveryPlayGetsAChannelOfItsOwn) {
    const auto sound = effect();
    const auto first = plat::PlaySound(sound);
    Advance(500);
    const auto second = plat::PlaySound(sound);
    // At 1000 ms the first channel is over while the second, started at 500, is half-way: the
    // position belongs to the channel, not to the shared sound.
    EXPECT_NE(first, second);
    Advance(500);
    EXPECT_FALSE(plat::ChannelPlaying(first));
    EXPECT_TRUE(plat::ChannelPlaying(second));
}

TEST_F(AudioChannel, RateChangesHowLongASoundLasts) {
    const auto channel = plat::PlaySound(effect());
    Advance(500);  // half the sound at its own rate
    // The new rate applies to what is left: 500 ms of sound at double speed take 250 ms, and after
    // 249 of them 998 ms of the sound have gone by.
    plat::SetChannelRate(channel, 2);
    Advance(249);
    EXPECT_TRUE(plat::ChannelPlaying(channel));
    Advance(1);
    EXPECT_FALSE(plat::ChannelPlaying(channel));
}

TEST_F(AudioChannel, MissingOrBrokenFilesGiveNoSoundAndNullIsHarmless) {
    rig::WriteFile(dir + "/noise.ogg", "not a sound");
    // An unreadable file has to fail in LoadSound for streamed sounds too, not later when the
    // track plays.
    for (const bool stream : {false, true}) {
        EXPECT_FALSE(plat::LoadSound(dir + "/none.ogg", false, stream));
        EXPECT_FALSE(plat::LoadSound(dir + "/noise.ogg", false, stream));
    }
    // A failed load can be passed straight on: a null sound gives a null channel, which the calls
    // below accept.
    EXPECT_FALSE(plat::CueSound(nullptr));
    EXPECT_FALSE(plat::PlaySound(nullptr));
    const plat::ChannelPtr none;
    plat::ResumeChannel(none);
    plat::PauseChannel(none);
    plat::StopChannel(none);
    plat::SetChannelVolume(none, 0.5f);
    plat::SetChannelRate(none, 2);
    EXPECT_FALSE(plat::ChannelPlaying(none));
}

}  // namespace
