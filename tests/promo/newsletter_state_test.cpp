// The newsletter's saved state, shared with the maker's other games, and its play clock.

#include <gtest/gtest.h>

#include <filesystem>

#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "frame/program.h"
#include "game/main_game.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/system.h"
#include "promo/newsletter.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrameMs = 17;  // a frame on the virtual clock, rounded up

void clearState() {
    NewsLetterFile.reset();
    Newsletter_Seconds = Newsletter_Minutes = Newsletter_IleRazy = 0;
    Newsletter_Zapisany = Newsletter_NiePokazujWiecej = 0;
    Newsletter_NextSecond = 0;
}

class NewsletterState : public ::testing::Test {
protected:
    void SetUp() override {
        rig::CreateGame();
        systemSetup();  // the player's folders; the newsletter is off as shipped
        NewsLetterOn = 1;
        clearState();
    }
    void TearDown() override {
        NewsLetterOn = 0;
        clearState();
    }
    std::string stateFile() const { return VelmoraFolder + "/Newsletter.dat"; }
    std::string markerFile() const { return myDocsFolder + "/DontShowMeNewsLetter.txt"; }
};

TEST_F(NewsletterState, WhatIsSavedIsReadBackAndOtherGamesKeepTheirs) {
    rig::WriteFile(stateFile(),
                   "NewsLetter {\n\tSubscribed = 0\n\tOther_Game {\n\t\tMinutes = 7\n\t}\n}\n");
    LoadNewsLetter();
    EXPECT_EQ(Newsletter_Minutes, 0);
    Newsletter_Minutes = 12;
    Newsletter_Seconds = 5;
    Newsletter_IleRazy = 2;
    Newsletter_Zapisany = 1;
    SaveNewsLetter();

    clearState();
    LoadNewsLetter();
    EXPECT_EQ(Newsletter_Minutes, 12);
    EXPECT_EQ(Newsletter_Seconds, 5);
    EXPECT_EQ(Newsletter_IleRazy, 2);
    EXPECT_EQ(Newsletter_Zapisany, 1);
    EXPECT_EQ(Newsletter_NiePokazujWiecej, 0);
    EXPECT_EQ(MyAppName, "Tessarin");
    EXPECT_EQ(loadRCMFile(stateFile())->getInt("NewsLetter::Other_Game::Minutes"), 7);
}

TEST_F(NewsletterState, TheFirstSaveCreatesTheFile) {
    LoadNewsLetter();  // no file yet: everything reads 0
    EXPECT_EQ(Newsletter_Zapisany + Newsletter_Minutes + Newsletter_IleRazy, 0);
    SaveNewsLetter();
    const auto saved = loadRCMFile(stateFile());
    // A path's last part names an entry: these are the groups "NewsLetter" and its
    // "Tessarin".
    EXPECT_NE(saved->getGroup({"NewsLetter", "Tessarin", "Seconds"}), nullptr);
    ASSERT_NE(saved->getGroup({"NewsLetter", "Subscribed"}), nullptr);
    EXPECT_NE(saved->getGroup({"NewsLetter", "Subscribed"})->getEntry("Subscribed"), nullptr);
}

TEST_F(NewsletterState, OptingOutLeavesAMarkerThatAnyEntryOfItsNameStandsFor) {
    Newsletter_NiePokazujWiecej = 1;
    SaveNewsLetter();
    EXPECT_EQ(rig::ReadFile(markerFile()), "Dont show newsletter in this game");
    clearState();
    LoadNewsLetter();
    EXPECT_EQ(Newsletter_NiePokazujWiecej, 1);

    fs::remove(markerFile());
    fs::create_directory(markerFile());
    clearState();
    LoadNewsLetter();
    EXPECT_EQ(Newsletter_NiePokazujWiecej, 2);
}

TEST_F(NewsletterState, TheGamesKeyHasNoHyphensOrSpaces) {
    myFolderName = "A-B C";
    SaveNewsLetter();
    EXPECT_EQ(MyAppName, "A_B_C");
    EXPECT_NE(loadRCMFile(stateFile())->getGroup({"NewsLetter", "A_B_C", "Seconds"}), nullptr);
}

TEST_F(NewsletterState, SwitchedOffNothingIsReadOrWritten) {
    NewsLetterOn = 0;
    fs::remove_all(VelmoraFolder);  // nothing may bring the folder back
    Newsletter_NiePokazujWiecej = 1;
    LoadNewsLetter();
    SaveNewsLetter();
    EXPECT_FALSE(fs::exists(stateFile()));
    EXPECT_FALSE(fs::exists(markerFile()));
    EXPECT_FALSE(fs::exists(VelmoraFolder));
}

/// Calls the play clock once a frame for at most `ms` of the virtual clock and stops when
/// it says the panel is due: the seconds that took, or -1 when it never did.
double secondsUntilDue(int ms) {
    for (int elapsed = kFrameMs; elapsed <= ms; elapsed += kFrameMs) {
        plat::headless::Advance(kFrameMs);
        if (UPDATE_NEWSLETTER() != 0) return elapsed / 1000.0;
    }
    return -1;
}

TEST_F(NewsletterState, ThePanelIsDueAfterThirtyMinutesOfPlay) {
    const double seconds = secondsUntilDue(32 * 60 * 1000);
    // Due on the tick that turns 29:59 into 30:00. A second counts on the first frame past
    // it, so the clock runs a little behind the wall.
    EXPECT_EQ(Newsletter_Minutes, 30);
    EXPECT_EQ(Newsletter_Seconds, 0);
    EXPECT_GE(seconds, 30 * 60 - 1);
    EXPECT_LE(seconds, 30 * 60 * 1.02);
}

TEST_F(NewsletterState, AStoredClockGoesOnFromWhereItWasSaved) {
    Newsletter_Minutes = 12;
    const double seconds = secondsUntilDue(20 * 60 * 1000);
    EXPECT_GE(seconds, 18 * 60 - 1);
    EXPECT_LE(seconds, 18 * 60 * 1.02);

    clearState();
    Newsletter_Minutes = 30;  // stored inside the thirtieth minute: due at the next second
    Newsletter_Seconds = 10;
    EXPECT_GT(secondsUntilDue(2 * 1000), 0);
    EXPECT_EQ(Newsletter_Seconds, 11);

    clearState();
    Newsletter_Minutes = 31;  // past the half hour: never again
    EXPECT_EQ(secondsUntilDue(2 * 60 * 1000), -1);
}

TEST_F(NewsletterState, ABreakCountsOneSecondAndNoMore) {
    UPDATE_NEWSLETTER();
    EXPECT_EQ(Newsletter_Seconds, 1);
    plat::headless::Advance(10000);
    UPDATE_NEWSLETTER();
    EXPECT_EQ(Newsletter_Seconds, 2);
    UPDATE_NEWSLETTER();
    EXPECT_EQ(Newsletter_Seconds, 2);
}

TEST_F(NewsletterState, TheClockRunsOnlyOnTheFullyShownGameScreen) {
    struct Case {
        const char* what;
        TEkran* screen;
        float fade;
        int subscribed, optedOut;
    };
    TEkran other;
    const Case cases[] = {
        {"another screen", &other, 0, 0, 0},    {"no screen", nullptr, 0, 0, 0},
        {"fading", mainGame.get(), 0.5f, 0, 0}, {"subscribed", mainGame.get(), 0, 1, 0},
        {"opted out", mainGame.get(), 0, 0, 1},
    };
    for (const Case& c : cases) {
        clearState();
        mainGame->fade = c.fade;
        Newsletter_Zapisany = c.subscribed;
        Newsletter_NiePokazujWiecej = c.optedOut;
        plat::headless::Advance(2000);
        EXPECT_EQ(_updateNewsLetter(c.screen), 0) << c.what;
        EXPECT_EQ(Newsletter_Seconds, 0) << c.what;
    }
    clearState();
    mainGame->fade = 0;
    _updateNewsLetter(mainGame.get());
    EXPECT_EQ(Newsletter_Seconds, 1);
}

TEST_F(NewsletterState, TheTildeKeyOpensThePanelAtOnceForDevelopers) {
    cheatsOn = 1;
    plat::headless::PressKey(192);
    plat::PollSystem();
    EXPECT_EQ(UPDATE_NEWSLETTER(), 1);
    EXPECT_EQ(Newsletter_Seconds, 0);  // the clock keeps its value
    cheatsOn = 0;
}

}  // namespace
