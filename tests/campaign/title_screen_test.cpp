/*
 * Runs the title screen's own main loop on scripted taps and keys, then checks the string it
 * returns and the state it leaves. Input is booked by frame number before mainMenu->mainLoop() is
 * called, because that call blocks until the screen has a result. What must be seen on the way is
 * copied into locals by callbacks at chosen frames and compared after the loop ends. The menus,
 * profile manager and main game are globals shared by the tests, so the fixture boots the game and
 * sets up the dialogs before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "campaign/main_menu.h"
#include "campaign/menu_script.h"
#include "campaign/pick_tryb.h"
#include "campaign/popup.h"
#include "campaign/quest_continue.h"
#include "frame/folders.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "profile/options.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"
#include "puzzle/tile_catalogue.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

using menus::Script;

// The title screen fades in over 20 frames and grows its logo over 50: from frame 52 it
// is fully shown and has made sure there is a profile. Nested dialogs take about 15
// frames to fade in.
constexpr long kShown = 60;
// Leaves about five frames to spare over a dialog's fade-in. The offsets add up along a chain of
// dialogs: play at frame 60, a choice in the picker at 80.
constexpr long kDialogShown = 20;

class TitleScreen : public ::testing::Test {
protected:
    void SetUp() override {
        rig::BootGame(1024, 768);
        mainMenu->setup();
        pickTryb->setup();
        questContinue->Setup();
    }
    // One test points bDir at another data folder; without this, later tests would look for their
    // resources there.
    void TearDown() override { bDir = rig::Resources(); }
    const TGui& title() const { return *mainMenu->gui; }
    const TGui& picker() const { return *pickTryb->gui; }
};

TEST_F(TitleScreen, StartsANewGameOfThePickedKindOnAFirstStart) {
    struct Case {
        const char* choice;
        const char* result;
        int mode;
    };
    for (const Case c :
         {Case{"kestrava", "NEW-GAME-PICROSS", 1}, Case{"normal", "NEW-GAME-FILL", 0}}) {
        // Boots again for each case, so that the Fill case does not begin with the profile and
        // mode the Picross case left.
        SetUp();
        Script script;
        script.tapOn(kShown, title(), "play");
        script.tapOn(kShown + kDialogShown, picker(), c.choice);
        EXPECT_EQ(mainMenu->mainLoop(), c.result);
        ASSERT_TRUE(profileManager->profile);
        EXPECT_EQ(profileManager->profile->tryb, c.mode);
    }
}

TEST_F(TitleScreen, PlayDoesNothingUntilTheFirstFadeInHasMadeAProfile) {
    Script script;
    script.tapOn(5, title(), "play");
    bool pickerOpened = false;
    // A picker opened by the tap at frame 5 would have faded in by about frame 20, so an alpha
    // still at 0 on frame 30 means the tap was dropped.
    script.at(30, [&] { pickerOpened = pickTryb->alpha > 0; });
    script.tapOn(kShown, title(), "play");
    script.tapOn(kShown + kDialogShown, picker(), "normal");
    EXPECT_EQ(mainMenu->mainLoop(), "NEW-GAME-FILL");
    EXPECT_FALSE(pickerOpened);
}

TEST_F(TitleScreen, ClosingThePickerKeepsTheTitleScreenWithNoModeChosen) {
    Script script;
    script.tapOn(kShown, title(), "play");
    script.tap(kShown + kDialogShown, 150, 700);  // beside the picker's panel
    // Both start at values the test rejects, so a callback that did not run shows up as a failure.
    int modeMeanwhile = 0;
    float fadeMeanwhile = 1;
    script.at(kShown + 60, [&] {
        modeMeanwhile = profileManager->profile->tryb;
        fadeMeanwhile = mainMenu->dFade;
    });
    script.tapOn(kShown + 70, title(), "more");
    EXPECT_EQ(mainMenu->mainLoop(), "MORE-GAMES");  // no launcher in the resources
    EXPECT_EQ(modeMeanwhile, -1);
    EXPECT_EQ(fadeMeanwhile, 0.0f);
}

TEST_F(TitleScreen, QuitsOnlyWhenThePlayerConfirms) {
    Script script;
    script.tapOn(kShown, title(), "x");
    script.key(kShown + kDialogShown, plat::key::Escape);  // no
    bool stayed = false;
    // Frame 110, thirty frames after the refusal: a fade-out begun by mistake would show here.
    script.at(kShown + 50, [&] { stayed = mainMenu->dFade == 0 && mainMenu->fade == 0; });
    script.tapOn(kShown + 60, title(), "x");
    script.key(kShown + 60 + kDialogShown, plat::key::Enter);  // yes
    EXPECT_EQ(mainMenu->mainLoop(), "END");
    EXPECT_TRUE(stayed);
}

TEST_F(TitleScreen, ContinueKeepsACampaignLevelAndStartsATutorialLevelAfresh) {
    // The profile tests' little game has the tutorial levels; each tells its file by its
    // maximum of mistakes (Picross tutorial level 2: 12).
    bDir = rig::TestData("profile/");
    setupTiles();
    setupColors();
    struct Case {
        int stage;
        bool sameBoard;
        int maxMistakes;
    };
    for (const Case c : {Case{1, true, 99}, Case{0, false, 12}}) {
        profileManager->Check();
        TProfile* profile = profileManager->profile;
        profile->actStageId_Picross = c.stage;
        profile->actLevelId_Picross = 2;
        profile->levelPicross = std::make_unique<TLevel>();  // a half-solved board
        profile->levelPicross->tryb = 1;
        // A marker: 99 afterwards means this board was kept, 12 that the tutorial file was loaded
        // in its place.
        profile->levelPicross->maxMistakes = 99;
        // For comparing addresses alone: in the tutorial case the profile ends up with another
        // level object, so this pointer must not be followed after the loop.
        const TLevel* halfSolved = profile->levelPicross.get();

        Script script;
        script.tapOn(kShown, title(), "play");
        script.tapOn(kShown + kDialogShown, picker(), "kestrava");
        // The continue dialog opens as the picker closes.
        script.tapOn(kShown + 2 * kDialogShown + 10, *questContinue->gui, "resume");
        EXPECT_EQ(mainMenu->mainLoop(), "MAIN-GAME") << "stage " << c.stage;
        ASSERT_TRUE(mainGame->level);
        // The profile owns the level and the main game points at the same object, also when it was
        // loaded afresh.
        EXPECT_EQ(mainGame->level, profile->levelPicross.get());
        EXPECT_EQ(mainGame->level == halfSolved, c.sameBoard) << "stage " << c.stage;
        EXPECT_EQ(mainGame->level->maxMistakes, c.maxMistakes) << "stage " << c.stage;
    }
}

TEST_F(TitleScreen, ClosingTheContinueDialogKeepsTheTitleScreen) {
    profileManager->Check();
    profileManager->profile->actStageId_Fill = 1;
    // A level in progress brings up the continue dialog after the choice; the first test, without
    // one, gets NEW-GAME-FILL instead.
    profileManager->profile->levelFill = std::make_unique<TLevel>();

    Script script;
    script.tapOn(kShown, title(), "play");
    script.tapOn(kShown + kDialogShown, picker(), "normal");
    script.tapOn(kShown + 2 * kDialogShown + 10, *questContinue->gui, "exit");
    float fadeMeanwhile = 1;
    script.at(kShown + 3 * kDialogShown + 40, [&] { fadeMeanwhile = mainMenu->dFade; });
    script.tapOn(kShown + 3 * kDialogShown + 50, title(), "more");
    EXPECT_EQ(mainMenu->mainLoop(), "MORE-GAMES");
    EXPECT_EQ(fadeMeanwhile, 0.0f);
}

TEST_F(TitleScreen, IgnoresPlayAndSettingsOnceItFadesOut) {
    Script script;
    script.tapOn(kShown, title(), "play");
    script.tapOn(kShown + kDialogShown, picker(), "kestrava");
    // The picker has faded out; the title screen fades out for 20 frames.
    const long fadingOut = kShown + kDialogShown + 18;
    // The picker's choice falls on frame 80, so fadingOut is 98 and these taps land on frames 98
    // and 102, inside the fade-out.
    script.tapOn(fadingOut, title(), "play");
    script.tapOn(fadingOut + 4, title(), "settings");
    const long before = plat::headless::FramesPresented();
    EXPECT_EQ(mainMenu->mainLoop(), "NEW-GAME-PICROSS");
    EXPECT_EQ(profileManager->profile->tryb, 1);
    // Neither the picker nor the options overlay opened again.
    EXPECT_LT(plat::headless::FramesPresented() - before, fadingOut + 25);
}

TEST_F(TitleScreen, SettingsDuringTheFirstFadeInOpenOverAProfile) {
    Script script;
    // The same early frame at which a play tap is dropped, but this tap takes effect: the overlay
    // is open by frame 25, with a profile in place.
    script.tapOn(5, title(), "settings");
    bool overlayHadAProfile = false;
    script.at(25, [&] { overlayHadAProfile = options->alpha > 0 && profileManager->profile; });
    script.key(40, plat::key::Escape);  // closes the overlay
    script.tapOn(kShown + 40, title(), "x");
    script.key(kShown + 40 + kDialogShown, plat::key::Enter);
    EXPECT_EQ(mainMenu->mainLoop(), "END");
    EXPECT_TRUE(overlayHadAProfile);
    // Opening the overlay saved the profile.
    EXPECT_TRUE(plat::Exists(myDocsFolder + "/Profiles/" + profileManager->profile->GetId() +
                             "/profile.dat"));
}

}  // namespace
