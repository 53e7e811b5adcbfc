// Sound effects: six voices each, the volume and mute settings, the click's 100 ms gap.

#include "sound_fixture.h"

namespace sound_test {
namespace {

// The starts are 10 ms apart so that the copies also end one at a time, which lets the test free
// exactly one voice.
TEST_F(SoundManager, SixCopiesOfAnEffectSoundTogetherAndAFinishedOneFreesItsVoice) {
    TSoundData& beep = effect("beep");
    for (int i = 0; i < 6; ++i) {
        globalSnd->playMySound("beep");
        plat::headless::Advance(10);
    }
    EXPECT_EQ(sounding(beep), 6);
    // A copy of the voices, not a reference: the comparisons below need the channels as they were
    // before a slot is refilled.
    const auto voices = beep.chn;
    globalSnd->playMySound("beep");
    EXPECT_EQ(beep.chn, voices) << "a seventh copy is dropped";

    // 60 ms have passed since the first start, so the first copy is now kEffectMs + 5 old and
    // over, while the second, started 10 ms later, is at kEffectMs - 5 and still sounds.
    plat::headless::Advance(kEffectMs - 55);  // the first copy has just finished
    globalSnd->playMySound("beep");
    EXPECT_EQ(sounding(beep), 6);
    EXPECT_NE(beep.chn[0], voices[0]) << "the finished copy's voice took the new one";
    EXPECT_EQ(beep.chn[1], voices[1]);
}

TEST_F(SoundManager, EachEffectHasVoicesOfItsOwn) {
    for (int i = 0; i < 6; ++i) {
        globalSnd->playMySound("beep");
        globalSnd->playMySound("click");
    }
    EXPECT_EQ(sounding(effect("beep")), 6);
    EXPECT_EQ(sounding(effect("click")), 6);
}

TEST_F(SoundManager, TheFrameUpdateEmptiesTheVoicesOfFinishedCopies) {
    TSoundData& beep = effect("beep");
    globalSnd->playMySound("beep");
    frames(1);
    EXPECT_TRUE(beep.chn[0]);
    // The division rounds down, but together with the frame above the 16 ms frames add up to more
    // than kEffectMs.
    frames(kEffectMs / 16);
    EXPECT_FALSE(beep.chn[0]);
}

// The volume is read once, when a copy starts; a later change of the setting reaches new copies
// only.
TEST_F(SoundManager, ACopyKeepsTheEffectVolumeOfItsStart) {
    TSoundData& beep = effect("beep");
    options->soundVol = 0.8f;
    globalSnd->playMySound("beep");
    options->soundVol = 0.3f;
    globalSnd->playMySound("beep");
    EXPECT_FLOAT_EQ(plat::ChannelVolume(beep.chn[0]), 0.8f);
    EXPECT_FLOAT_EQ(plat::ChannelVolume(beep.chn[1]), 0.3f);
}

TEST_F(SoundManager, VolumeZeroOrMutedEffectsStartNothingAndSilenceNothing) {
    TSoundData& beep = effect("beep");
    globalSnd->playMySound("beep");
    const auto first = beep.chn[0];

    options->soundVol = 0;
    globalSnd->playMySound("beep");
    options->soundVol = 0.5f;
    options->muteSound = 1;
    globalSnd->playMySound("beep");
    // The overload that takes the effect itself has to respect the mute too, not just the lookup
    // by id.
    globalSnd->playMySound(&beep);

    EXPECT_EQ(sounding(beep), 1);
    EXPECT_EQ(beep.chn[0], first);
    EXPECT_TRUE(plat::ChannelPlaying(first)) << "what sounds already plays to its end";
}

TEST_F(SoundManager, EffectsAreFoundByIdIgnoringCaseTheFirstOfTwinsWinning) {
    EXPECT_EQ(globalSnd->getSoundData("BEEP"), &globalSnd->sounds[0]);
    EXPECT_EQ(globalSnd->getSoundData("Dup"), &globalSnd->sounds[2]);
    EXPECT_EQ(globalSnd->getSoundData("missing"), nullptr);

    // Both requests land on entry 2, so its twin at entry 3 can never be reached by id.
    globalSnd->playMySound("DUP");
    globalSnd->playMySound("dup");
    EXPECT_EQ(sounding(globalSnd->sounds[2]), 2);
    EXPECT_EQ(sounding(globalSnd->sounds[3]), 0);
}

TEST_F(SoundManager, AnEffectWhoseFileIsMissingIsSilentAndUnreported) {
    const TSoundData& silent = effect("silent");
    EXPECT_FALSE(silent.snd);
    globalSnd->playMySound("silent");
    globalSnd->playMySound("not-listed");
    globalSnd->playMySound("");
    EXPECT_FALSE(silent.chn[0]) << "no channel is taken";
    // The fixture's list does produce a notification for a missing music file, so the test looks
    // for the effect's name and does not expect an empty list.
    for (const std::string& note : plat::headless::Notifications()) {
        EXPECT_EQ(note.find("silent"), std::string::npos) << note;
    }
}

TEST_F(SoundManager, NothingPlaysBeforeTheSoundListIsRead) {
    globalSnd = std::make_unique<TGlobalSnd>();
    globalSnd->playMySound("beep");
    globalSnd->playMyMusic("title");
    globalSnd->click();
    frames(1);
    EXPECT_TRUE(globalSnd->sounds.empty());
    EXPECT_FALSE(globalSnd->newMusicCHN);
}

TEST_F(SoundManager, ClicksLessThan100MsApartSoundOnce) {
    struct Case {
        int gapMs;
        int copies;
    };
    for (const Case c : {Case{99, 1}, Case{100, 2}}) {
        // Without this wait, copies from the previous case would be counted in this one.
        plat::headless::Advance(2 * kEffectMs);  // the clicks before have finished
        globalSnd->click();
        plat::headless::Advance(c.gapMs);
        globalSnd->click();
        EXPECT_EQ(sounding(effect("click")), c.copies) << c.gapMs << " ms";
    }
}

TEST_F(SoundManager, AMutedClickStillCountsAsAccepted) {
    options->muteSound = 1;
    globalSnd->click();
    options->muteSound = 0;
    plat::headless::Advance(50);
    globalSnd->click();
    // The muted click at 0 ms opened the gap, so this one at 50 ms is refused.
    EXPECT_EQ(sounding(effect("click")), 0);
    plat::headless::Advance(50);
    // Now 100 ms after the muted click. The refused click at 50 ms did not restart the gap, or
    // this one would be only 50 ms late and refused as well.
    globalSnd->click();
    EXPECT_EQ(sounding(effect("click")), 1);
}

}  // namespace
}  // namespace sound_test
