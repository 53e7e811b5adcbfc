// The game's own sound list, as built into the resource folder.

#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/headless.h"
#include "rig/game.h"
#include "sound/global_snd.h"

namespace {

TEST(GameSounds, EverySoundTheGameAsksForIsListedAndLoads) {
    rig::CreateGame();
    // Cleared after the game is created, so the check below sees only what setup itself reports.
    plat::headless::ClearLogs();
    globalSnd->setup();
    EXPECT_TRUE(plat::headless::Notifications().empty());

    for (const char* id : {"click", "good", "wrong", "hint", "hint-load", "show-number", "unlock",
                           "lose", "refused"}) {
        const TSoundData* effect = globalSnd->getSoundData(id);
        // A missing id has to stop the test here, since the next line follows the pointer.
        ASSERT_TRUE(effect) << id;
        EXPECT_TRUE(effect->snd) << effect->url;
    }
    struct Track {
        const char* id;
        int loop;
    };
    // Only "win" is expected not to loop.
    for (const Track t : {Track{"title", 1}, Track{"background-1", 1}, Track{"background-2", 1},
                          Track{"background-3", 1}, Track{"background-4", 1}, Track{"win", 0}}) {
        const auto track = globalSnd->getMusicData(t.id);
        ASSERT_TRUE(track) << t.id;
        EXPECT_EQ(track->loop, t.loop) << t.id;
        // The effects above must have their snd straight after setup, while a track's is checked
        // only once loadMe has run.
        track->loadMe();
        EXPECT_TRUE(track->snd) << track->url;
    }
}

}  // namespace
