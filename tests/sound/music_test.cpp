// Music: the cross-fade between the two channels, volume and mute, suspension, the turn
// of the level tracks, and tracks that cannot play.

#include "frame/pause.h"
#include "sound_fixture.h"

namespace sound_test {
namespace {

class Music : public SoundManager {
protected:
    // ProfileCurrMusic outlives a test, and one test below stores a lambda that refers to a local
    // variable. Clearing it keeps later tests from calling into a dead frame.
    void TearDown() override { ProfileCurrMusic = nullptr; }

    /// The title music at full weight.
    void titlePlaying() {
        globalSnd->playMyMusic("title");
        // A fade-in gains 0.03 an update and is full after 34, so 40 leave some to spare.
        frames(40);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(globalSnd->IsNewChannelPlaying());
    }
};

// The new track's share rises by 0.03 an update and the old track gets the rest, both scaled by
// half the music volume. With musicVol 1, ten updates give 0.5 * 0.7 = 0.35 and 0.5 * 0.3 = 0.15.
TEST_F(Music, TheTitleFadesOutOver34FramesWhileTheLevelTrackFadesIn) {
    options->musicVol = 1;
    titlePlaying();
    const plat::ChannelPtr title = globalSnd->newMusicCHN;
    globalSnd->playMyMusic("background-1");
    EXPECT_EQ(globalSnd->oldMusicCHN, title);

    struct Step {
        int updates;  // since the switch
        float oldVolume, newVolume;
    };
    int done = 0;
    for (const Step step : {Step{0, 0.5f, 0}, Step{10, 0.35f, 0.15f}, Step{33, 0.005f, 0.495f}}) {
        // The steps count from the switch, so only the difference is played: 0, 10, then 23
        // updates.
        frames(step.updates - done);
        done = step.updates;
        EXPECT_NEAR(oldVolume(), step.oldVolume, 1e-4) << step.updates;
        EXPECT_NEAR(newVolume(), step.newVolume, 1e-4) << step.updates;
        EXPECT_TRUE(plat::ChannelPlaying(title)) << "both sound together";
    }
    // The 34th update would bring the share to 1.02; it ends at 1, and the old channel is stopped
    // and let go.
    frames(1);
    EXPECT_FALSE(globalSnd->oldMusicCHN);
    EXPECT_FALSE(plat::ChannelPlaying(title));
    EXPECT_FLOAT_EQ(newVolume(), 0.5f);
}

TEST_F(Music, AskingForThePlayingTrackChangesNothing) {
    globalSnd->playMyMusic("title");
    frames(10);
    const plat::ChannelPtr channel = globalSnd->newMusicCHN;
    globalSnd->playMyMusic("TITLE");
    EXPECT_EQ(globalSnd->newMusicCHN, channel);
    // Ten updates of 0.03. A restarted track would be back at 0.
    EXPECT_FLOAT_EQ(globalSnd->newPer, 0.3f);
    EXPECT_FALSE(globalSnd->oldMusicCHN);
}

// There are only two channels, so the third request has to give up the title. The middle track had
// reached 0.15, yet it becomes the old one at its full 0.5, since the old volume depends only on
// the new track's share.
TEST_F(Music, AThirdTrackMidFadeCutsTheOldestOffAndTheMiddleOneFadesFromFull) {
    options->musicVol = 1;
    titlePlaying();
    const plat::ChannelPtr title = globalSnd->newMusicCHN;
    globalSnd->playMyMusic("background-1");
    const plat::ChannelPtr middle = globalSnd->newMusicCHN;
    frames(10);
    globalSnd->playMyMusic("background-2");

    EXPECT_FALSE(plat::ChannelPlaying(title));
    EXPECT_EQ(globalSnd->oldMusicCHN, middle);
    EXPECT_EQ(globalSnd->oldMusicData->id, "background-1");
    EXPECT_FLOAT_EQ(oldVolume(), 0.5f);
    EXPECT_FLOAT_EQ(newVolume(), 0);
    EXPECT_EQ(globalSnd->newMusicData->id, "background-2");
}

TEST_F(Music, ALongFrameCanEndACrossFadeInOneUpdate) {
    titlePlaying();
    globalSnd->playMyMusic("background-1");
    // At the ordinary pace this takes 34 updates. The share must stop at 1 however far a long
    // frame would carry it.
    frames(1, 40);
    EXPECT_FALSE(globalSnd->oldMusicCHN);
    EXPECT_FLOAT_EQ(globalSnd->newPer, 1);
}

TEST_F(Music, MusicSoundsAtHalfTheMusicVolumeFollowingTheSettingEveryFrame) {
    options->musicVol = 0.6f;
    titlePlaying();
    EXPECT_FLOAT_EQ(newVolume(), 0.3f);
    options->musicVol = 0.2f;
    // The setting is picked up by the frame update, with no call to setMusicVol: 0.2 * 0.5 = 0.1.
    frames(1);
    EXPECT_FLOAT_EQ(newVolume(), 0.1f);
}

TEST_F(Music, ATrackWithoutLoopEndsAndStartsAfreshWhenAskedAgain) {
    globalSnd->playMyMusic("jingle");
    const plat::ChannelPtr first = globalSnd->newMusicCHN;
    // One frame more than the rounded-down division, so that the jingle is surely over.
    frames(kJingleMs / 16 + 1);
    EXPECT_FALSE(plat::ChannelPlaying(first));

    // A request for the current track is ignored only while that track plays; here it has ended,
    // so a new channel is made.
    globalSnd->playMyMusic("jingle");
    EXPECT_NE(globalSnd->newMusicCHN, first);
    EXPECT_TRUE(globalSnd->IsNewChannelPlaying());
    EXPECT_FLOAT_EQ(globalSnd->newPer, 0) << "it fades in again";
}

// Unlike muting, volume zero gives the channel up. Only the choice of track survives, which is why
// raising the volume fades it in from the start on a new channel.
TEST_F(Music, VolumeZeroStopsTheMusicAndRaisingItStartsTheTrackAgain) {
    titlePlaying();
    const plat::ChannelPtr title = globalSnd->newMusicCHN;
    globalSnd->playMyMusic("background-1");
    const plat::ChannelPtr level = globalSnd->newMusicCHN;
    frames(10);

    options->musicVol = 0;
    globalSnd->setMusicVol(0);
    EXPECT_FALSE(plat::ChannelPlaying(title));
    EXPECT_FALSE(plat::ChannelPlaying(level));
    EXPECT_FALSE(globalSnd->newMusicCHN);

    options->musicVol = 0.5f;
    globalSnd->setMusicVol(0.5f);
    EXPECT_TRUE(globalSnd->IsNewChannelPlaying());
    EXPECT_NE(globalSnd->newMusicCHN, level) << "from its beginning";
    EXPECT_EQ(globalSnd->newMusicData->id, "background-1");
    EXPECT_FLOAT_EQ(globalSnd->newPer, 0);
    EXPECT_FALSE(plat::ChannelPlaying(title)) << "the track fading out stays stopped";
}

TEST_F(Music, UnmutingResumesTheCurrentTrackWhereItWasAndLeavesTheFadingOneSilent) {
    titlePlaying();
    const plat::ChannelPtr title = globalSnd->newMusicCHN;
    // The jingle does not loop, so the moment it ends shows where it was resumed.
    globalSnd->playMyMusic("jingle");
    const plat::ChannelPtr jingle = globalSnd->newMusicCHN;
    plat::headless::Advance(kJingleMs / 2);

    options->muteMusic = 1;
    globalSnd->MuteMusic();
    EXPECT_FALSE(plat::ChannelPlaying(title));
    EXPECT_FALSE(plat::ChannelPlaying(jingle));
    // Time passing while muted must not use up the paused half of the jingle.
    frames(300);

    options->muteMusic = 0;
    globalSnd->UnMuteMusic();
    EXPECT_EQ(globalSnd->newMusicCHN, jingle);
    EXPECT_TRUE(plat::ChannelPlaying(jingle));
    EXPECT_FALSE(plat::ChannelPlaying(title));
    plat::headless::Advance(kJingleMs / 2 - 1);
    EXPECT_TRUE(plat::ChannelPlaying(jingle)) << "half of it was left";
    // The played time now adds up to at least kJingleMs, so the jingle has to be over.
    plat::headless::Advance(2);
    EXPECT_FALSE(plat::ChannelPlaying(jingle));
}

// Unmuting resumes what the mute paused, but this channel was never started. It takes another
// request, which is not ignored because the track is not playing.
TEST_F(Music, MutedFromTheStartTheTitleWaitsUntilTheNextRequestAfterUnmuting) {
    options->muteMusic = 1;
    globalSnd->playMyMusic("title");
    EXPECT_TRUE(globalSnd->newMusicCHN) << "prepared";
    EXPECT_FALSE(globalSnd->IsNewChannelPlaying());

    options->muteMusic = 0;
    globalSnd->UnMuteMusic();
    frames(5);
    EXPECT_FALSE(globalSnd->IsNewChannelPlaying());

    globalSnd->playMyMusic("title");
    EXPECT_TRUE(globalSnd->IsNewChannelPlaying());
}

TEST_F(Music, ASuspensionPausesTheMusicWhileEffectsPlayOn) {
    systemSetup();
    options->openScreen();
    titlePlaying();
    globalSnd->playMyMusic("background-1");
    // Ten updates leave the cross-fade at 0.3, so both channels are in use when the suspension
    // comes.
    frames(10);
    globalSnd->playMySound("beep");

    // Both start at the opposite of what is expected, so the test fails if the hook below never
    // runs.
    bool musicDuring = true, effectDuring = false;
    plat::headless::OnFrame([&](long) {
        musicDuring = globalSnd->IsNewChannelPlaying() || globalSnd->IsOldChannelPlaying();
        effectDuring = sounding(effect("beep")) == 1;
        // Giving the focus back from inside the hook lets SuspendPause come to its end; the
        // samples above are taken first, while it is still suspended.
        plat::headless::GainFocus();
    });
    plat::headless::LoseFocus();
    SuspendPause();
    // The hook refers to local variables and must be gone before they are.
    plat::headless::OnFrame({});

    EXPECT_FALSE(musicDuring);
    EXPECT_TRUE(effectDuring);
    EXPECT_TRUE(globalSnd->IsNewChannelPlaying());
    EXPECT_TRUE(globalSnd->IsOldChannelPlaying()) << "the cross-fade goes on";
}

TEST_F(Music, MusicMutedBeforeASuspensionStaysPausedAfterIt) {
    titlePlaying();
    globalSnd->playMyMusic("background-1");  // the title fading out
    options->muteMusic = 1;
    globalSnd->MuteMusic();
    globalSnd->pauseSounds();
    // Resuming has to respect the mute: neither the current track nor the one fading out may start
    // again.
    globalSnd->resumeSounds();
    EXPECT_FALSE(globalSnd->IsNewChannelPlaying());
    EXPECT_FALSE(globalSnd->IsOldChannelPlaying());
}

// The turn runs from 1 to 4 and then back to 1, and a new profile's 0 counts as 1. The fourth
// opening finds no track, so background-3 plays on, but the turn still moves from 4 to 1 and the
// next opening gets background-1.
TEST_F(Music, LevelTracksComeInTurnAndTheTurnMovesOnPastAMissingTrack) {
    int turn = 0;  // a new profile's
    ProfileCurrMusic = [&] { return &turn; };
    struct Opening {
        const char* playing;
        int nextTurn;
    };
    // The test list has no "background-4": that opening keeps the music it had.
    for (const Opening o :
         {Opening{"background-1", 2}, Opening{"background-2", 3}, Opening{"background-3", 4},
          Opening{"background-3", 1}, Opening{"background-1", 2}}) {
        globalSnd->playLevelMusic();
        // Lets each cross-fade finish, so that an opening starts with a single track playing.
        frames(40);
        EXPECT_EQ(globalSnd->newMusicData->id, o.playing);
        EXPECT_EQ(turn, o.nextTurn);
    }
}

TEST_F(Music, LevelMusicWithoutAProfilePlaysNothing) {
    // The first call has no profile function at all; the second has one that returns null. Both
    // must be checked before the turn is read.
    globalSnd->playLevelMusic();
    ProfileCurrMusic = [] { return nullptr; };
    globalSnd->playLevelMusic();
    EXPECT_FALSE(globalSnd->newMusicData);
}

TEST_F(Music, AMissingMusicFileIsReportedOnceAndItsRequestsLeaveTheMusicAlone) {
    const auto& notes = plat::headless::Notifications();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "NO FILE: " + folder + "music/gone.ogg"), 1);
    // A total of one also shows that the missing effect file in the same list was not reported.
    EXPECT_EQ(notes.size(), 1u);
    ASSERT_TRUE(globalSnd->getMusicData("gone")) << "the track stays listed";

    titlePlaying();
    globalSnd->playMyMusic("gone");
    globalSnd->playMyMusic("not-listed");
    EXPECT_EQ(globalSnd->newMusicData->id, "title");
    // No old channel means that neither request began a cross-fade before finding that it had
    // nothing to play.
    EXPECT_FALSE(globalSnd->oldMusicCHN);
}

}  // namespace
}  // namespace sound_test
