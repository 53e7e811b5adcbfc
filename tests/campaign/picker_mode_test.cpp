#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "campaign/main_menu.h"
#include "campaign/menu_script.h"
#include "campaign/pick_tryb.h"
#include "frame/screen.h"
#include "frame/timing.h"
#include "gui/gui.h"
#include "platform/headless.h"
#include "profile/profile_manager.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

using menus::Script;

// The picker is fully shown about 15 frames after it opens.
constexpr long kShown = 30;

class ModePicker : public ::testing::Test {
protected:
    void SetUp() override {
        rig::BootGame(1024, 768);
        mainMenu->setup();
        pickTryb->setup();
        profileManager->Check();
    }
    const TGui& layout() const { return *pickTryb->gui; }
};

TEST_F(ModePicker, AnswersWithTheModeClickedOrClosedForAClickBesideThePanel) {
    struct Case {
        const char* widget;  ///< null: a click beside the panel
        int answer;
    };
    for (const Case c : {Case{"kestrava", 1}, Case{"normal", 0}, Case{nullptr, -1}}) {
        Script script;
        if (c.widget) {
            script.tapOn(kShown, layout(), c.widget);
        } else {
            script.tap(kShown, 150, 700);
        }
        EXPECT_EQ(pickTryb->mainloop(), c.answer) << (c.widget ? c.widget : "beside");
        // It fades out over about 15 frames before it answers.
        EXPECT_NEAR(script.frames(), kShown + 15, 3);
    }
}

TEST_F(ModePicker, IgnoresAChoiceWhileFadingInAndAClickOnThePanelBesideTheChoices) {
    Script script;
    script.tapOn(3, layout(), "kestrava");
    script.tap(kShown, 512, 215);  // on the title
    script.tapOn(kShown + 10, layout(), "normal");
    EXPECT_EQ(pickTryb->mainloop(), 0);
}

TEST_F(ModePicker, AClickBesideThePanelWinsOverAChoiceStillFadingOut) {
    Script script;
    script.tapOn(kShown, layout(), "kestrava");
    script.tap(kShown + 4, 150, 700);
    EXPECT_EQ(pickTryb->mainloop(), -1);
}

TEST_F(ModePicker, MarksThePassedStagesOfEachModeAndPulsesTheNext) {
    // Picross: 3 stages passed; Fill: all of them.
    pickTryb->maxPicross = 3;
    pickTryb->maxFill = 12;
    pickTryb->alpha = 1;
    delta = 0;  // hold the pulse where the test puts it
    // Each row of ten centres on its choice's column, 17 units from marker to marker.
    const auto markerLit = [](int column, int i) {
        const auto pixels = plat::headless::FramePixels();
        const int x = static_cast<int>(static_cast<float>(column) + 17 * (i - 5.5f)), y = 530;
        const std::uint8_t* p = &pixels[(y * 1024 + x) * 4];
        return p[0] + p[1] + p[2] > 450;
    };
    for (const float pulse : {0.0f, 1.0f}) {
        pickTryb->stagePer = pickTryb->dStagePer = pulse;
        plat::Cls();
        pickTryb->draw();
        FlipFrame(0);
        for (int i = 1; i <= 10; ++i) {
            const bool lit = i <= 3 || (i == 4 && pulse == 1);
            EXPECT_EQ(markerLit(392, i), lit) << "Picross marker " << i << ", pulse " << pulse;
            EXPECT_TRUE(markerLit(633, i)) << "Fill marker " << i << ", pulse " << pulse;
        }
    }
}

}  // namespace
