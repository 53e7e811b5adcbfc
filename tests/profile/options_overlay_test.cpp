// The options overlay over the title screen and over the game screen: what it returns,
// which buttons each caller gets, the switches, the volume bars and the speakers, and the
// files it writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "campaign/main_menu.h"
#include "frame/folders.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "profile/options.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "rig/game.h"
#include "rig/input_script.h"
#include "rig/rig.h"

namespace {

struct Spot {
    float x, y;
};

// The buttons as the layout places them: two rows of two under the choices.
constexpr Spot kRowALeft{426, 544};   // restart; profiles over the title screen
constexpr Spot kRowARight{610, 544};  // main menu; credits over the title screen
constexpr Spot kBackToMap{426, 596};
constexpr Spot kOk{610, 596};
constexpr Spot kCursorBox{656, 411};
constexpr Spot kFullScreenBox{656, 451};
// Clicked at the same point on both the 4:3 and the 1440 by 900 desktop; on the first nothing may
// answer there.
constexpr Spot kWideScreenBox{656, 491};
constexpr Spot kMusicSpeaker{392, 220};
constexpr Spot kSoundSpeaker{392, 298};
// The answers to the question that restart asks, so a click here must come after one on kRowALeft.
constexpr Spot kPopUpYes{430, 446};
constexpr Spot kPopUpNo{594, 446};

// Scripts space their clicks by this too: a question raised at frame 20 is answered at frame 40.
constexpr long kShown = 20;  // the overlay is fully shown after 14 frames

// The mainLoop call returns only once the overlay has closed, so a test queues its whole input and
// calls start() first. What must be seen while the overlay is open is checked by at() callbacks on
// a given frame; the rest is checked after the return.
class OptionsOverlay : public ::testing::Test {
protected:
    void SetUp() override { boot(1024, 768); }

    // A test may call this again for another desktop size; bob is then taken anew from the profile
    // manager, and the earlier pointer is dropped.
    void boot(int desktopWidth, int desktopHeight) {
        rig::BootGame(desktopWidth, desktopHeight);
        bob = profileManager->CreateNewProfile("BOB");
        bob->tryb = 1;
        // Any stage but 0 will do for the back to map button, which is hidden on a tutorial level.
        bob->actStageId_Picross = 1;
    }

    // The id must be one that the layout holds, as the object is read without a null check.
    bool shown(const char* id) const { return options->gui->GetObject(id)->visible == 1; }

    // Owned by the profile manager: once its profiles are cleared, this must not be used.
    TProfile* bob = nullptr;
    rig::InputScript script;
};

// One way of closing the overlay: the input to queue, what mainLoop then returns, and the value
// left in options->fade.
struct Closing {
    const char* how;
    std::function<void(rig::InputScript&)> give;
    std::string result;
    float dimmingLeft;
};

// All cases run on one booted game, so the overlay must also open properly after having been
// closed in every other way. Frames count afresh for each script, which is why each case can begin
// at kShown.
TEST_F(OptionsOverlay, ResultsOverTheGameScreen) {
    const auto at = [](rig::InputScript& s, long frame, Spot spot) { s.click(frame, spot); };
    const Closing closings[] = {
        {"ok", [&](rig::InputScript& s) { at(s, kShown, kOk); }, "", 0},
        {"Esc", [](rig::InputScript& s) { s.key(kShown, plat::key::Escape); }, "", 0},
        {"main menu, unasked", [&](rig::InputScript& s) { at(s, kShown, kRowARight); }, "MAIN-MENU",
         0},
        {"back to the map", [&](rig::InputScript& s) { at(s, kShown, kBackToMap); }, "MAP-SCREEN",
         0.5f},
        {"restart, confirmed",
         [&](rig::InputScript& s) {
             at(s, kShown, kRowALeft);
             at(s, 2 * kShown, kPopUpYes);
         },
         "RESTART", 0},
        {"restart, answered no, then ok",
         [&](rig::InputScript& s) {
             at(s, kShown, kRowALeft);
             // No must lead back to the overlay, still open: it is the ok click at frame 80 that
             // ends the loop.
             at(s, 2 * kShown, kPopUpNo);
             at(s, 4 * kShown, kOk);
         },
         "", 0},
    };
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.how);
        rig::InputScript s;
        closing.give(s);
        s.start();
        // Without this, the line logged by the map case would still be found in the two restart
        // cases after it.
        plat::headless::ClearLogs();
        EXPECT_EQ(options->mainLoop(mainGame.get()), closing.result);
        EXPECT_EQ(options->fade, closing.dimmingLeft);
        const auto& console = plat::headless::ConsoleLines();
        const bool toldMap =
            std::find(console.begin(), console.end(), "CLICKED BACK TO MAP") != console.end();
        // Checks both ways: the line is there for the map case and absent for the others.
        EXPECT_EQ(toldMap, closing.result == "MAP-SCREEN");
    }
}

// The same overlay is prepared three times without being run, so each call must hide what the one
// before showed as well as show its own buttons.
TEST_F(OptionsOverlay, ButtonsSuitTheCaller) {
    options->prepare(mainMenu.get());
    EXPECT_TRUE(shown("profile") && shown("credits"));
    EXPECT_FALSE(shown("restart") || shown("mainMenu") || shown("backToMap"));

    options->prepare(mainGame.get());
    EXPECT_TRUE(shown("restart") && shown("mainMenu") && shown("backToMap"));
    EXPECT_FALSE(shown("profile") || shown("credits"));

    bob->actStageId_Picross = 0;  // a tutorial level: no map to go back to
    options->prepare(mainGame.get());
    EXPECT_TRUE(shown("restart") && shown("mainMenu"));
    EXPECT_FALSE(shown("backToMap"));
}

TEST_F(OptionsOverlay, OpeningSavesTheProfileAndClosingTheSettings) {
    // Removed first, so that finding it at the end proves that this closing wrote it.
    std::filesystem::remove(rig::SettingsFile());
    script.key(kShown, plat::key::Escape).start();
    options->mainLoop(mainMenu.get());
    // The folder is named by the character codes of the profile's name: BOB gives 66_79_66.
    EXPECT_TRUE(
        std::filesystem::exists(myDocsFolder + "/Profiles/" + bob->GetId() + "/profile.dat"));
    EXPECT_TRUE(std::filesystem::exists(rig::SettingsFile()));  // also when nothing changed
}

TEST_F(OptionsOverlay, OpenedBeforeAnyProfileExistsMakesOneFirst) {
    profileManager->profiles.clear();
    // The current profile is a separate pointer, so clearing the list alone would leave it set.
    profileManager->profile = nullptr;
    options->prepare(mainMenu.get());
    // Stops the test here on null, since the next check reads the profile's id.
    ASSERT_NE(profileManager->profile, nullptr);
    EXPECT_TRUE(std::filesystem::exists(myDocsFolder + "/Profiles/" +
                                        profileManager->profile->GetId() + "/profile.dat"));
}

TEST_F(OptionsOverlay, SwitchesActAtOnceAndAreWrittenOnClosing) {
    script.click(kShown, kFullScreenBox)
        .at(kShown + 5,
            [] {
                EXPECT_EQ(options->fullScreen, 0);
                EXPECT_EQ(plat::DisplayDepth(), 0);  // a window now
                // The box is drawn by two objects, of which just one shows at a time.
                EXPECT_EQ(options->gui->GetObject("off")->visible, 1);
                EXPECT_EQ(options->gui->GetObject("on")->visible, 0);
            })
        .click(kShown + 10, kCursorBox)
        .at(kShown + 15, [] { EXPECT_FALSE(plat::headless::CursorShown()); })
        // A 4:3 desktop offers no wide screen: its box cannot be seen or clicked.
        .click(kShown + 20, kWideScreenBox)
        .key(kShown + 30, plat::key::Escape)
        .start();
    EXPECT_EQ(options->mainLoop(mainGame.get()), "");
    EXPECT_EQ(options->customCursor, 1);
    EXPECT_EQ(options->wideScreen, 0);
    // A sum of 0 means neither picture of the wide screen box is showing, ticked or not.
    EXPECT_EQ(options->gui->GetObject("onW")->visible + options->gui->GetObject("offW")->visible,
              0);
    // Read only after mainLoop has returned, because the settings are written on closing.
    const std::string settings = rig::ReadFile(rig::SettingsFile());
    EXPECT_NE(settings.find("fullScreen = 0"), std::string::npos);
    EXPECT_NE(settings.find("customCursor = 1"), std::string::npos);
}

TEST_F(OptionsOverlay, WideScreenOnAWideDesktop) {
    // Replaces the 4:3 game from SetUp: 1440 / 900 is 1.6, against 1.33 for 1024 / 768.
    boot(1440, 900);
    // Without the box on offer, the click below would hit nothing and the later failures would
    // mislead.
    ASSERT_EQ(options->canBeStretch, 1);
    script.click(kShown, kWideScreenBox)
        .shoot(kShown + 6, "/tmp/tessarin-dialog-options-wide.png")
        .key(kShown + 10, plat::key::Escape)
        .start();
    options->mainLoop(mainGame.get());
    EXPECT_EQ(options->wideScreen, 1);
    EXPECT_NE(rig::ReadFile(rig::SettingsFile()).find("wideScreen = 1"), std::string::npos);
}

// Volume follows x alone during a drag, even as y moves, and is held to 0 and 1 past the ends. The
// points fit a bar 224 wide starting at x 458: (570 - 458) / 224 = 0.5 and (514 - 458) / 224 =
// 0.25.
TEST_F(OptionsOverlay, VolumeBarsFollowADrag) {
    const auto music = [](float expected) {
        // The value is captured by copy, as the check runs frames later, when this call's argument
        // is gone.
        return [expected] { EXPECT_FLOAT_EQ(options->musicVol, expected); };
    };
    // Pressed in the middle of the music bar, dragged past both ends, released.
    script.point(kShown, 570, 225)
        .press(kShown, true)
        .at(kShown + 1, music(0.5f))
        .point(kShown + 2, 300, 240)
        .at(kShown + 3, music(0))
        .point(kShown + 4, 900, 210)
        .at(kShown + 5, music(1))
        .press(kShown + 6, false)
        // A press just above the band starts no drag.
        .point(kShown + 8, 570, 203)
        .press(kShown + 8, true)
        .at(kShown + 9, music(1))
        .press(kShown + 10, false)
        // The sound bar works alike.
        .point(kShown + 12, 514, 300)
        .press(kShown + 12, true)
        .press(kShown + 14, false)
        .key(kShown + 16, plat::key::Escape)
        .start();
    options->mainLoop(mainGame.get());
    EXPECT_FLOAT_EQ(options->soundVol, 0.25f);
    // Still 1: had the press at y 203 started a drag at x 570, this would be 0.5, and the sound
    // bar's press must not move it either.
    EXPECT_FLOAT_EQ(options->musicVol, 1);
}

TEST_F(OptionsOverlay, SpeakersMuteAlsoWhileTheOverlayFadesIn) {
    // Frame 2 falls within the 14 frames of fading in. The music speaker is clicked twice, going
    // from 0 to 1 and back to 0, the sound speaker once.
    script.click(2, kMusicSpeaker)
        .at(5, [] { EXPECT_EQ(options->muteMusic, 1); })
        .shoot(kShown, "/tmp/tessarin-dialog-options-game.png")
        .click(kShown, kMusicSpeaker)
        .click(kShown + 5, kSoundSpeaker)
        .key(kShown + 10, plat::key::Escape)
        .start();
    options->mainLoop(mainGame.get());
    EXPECT_EQ(options->muteMusic, 0);
    EXPECT_EQ(options->muteSound, 1);
}

TEST_F(OptionsOverlay, OverTheTitleScreen) {
    mainMenu->setup();
    // Set directly, so that the picture taken below shows the overlay with music muted.
    options->muteMusic = 1;
    // The pointer only rests on the button without a press, so the overlay stays open until Esc
    // and the result is not the credits.
    script
        .point(5, kRowARight.x, kRowARight.y)  // the credits button lights up
        .shoot(kShown, "/tmp/tessarin-dialog-options-title.png")
        .key(kShown, plat::key::Escape)
        .start();
    EXPECT_EQ(options->mainLoop(mainMenu.get()), "");
}

}  // namespace
