// The continue dialog over the title screen: resume, a new game after its question, or
// close; nothing before it is fully shown or after a choice.

#include "campaign/main_menu.h"
#include "campaign/quest_continue.h"
#include "dialog_fixture.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "rig/rig.h"

namespace dialogtest {
namespace {

class ContinueDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        mainMenu->setup();
    }
};

TEST_F(ContinueDialog, ResumeOrClose) {
    script.click(kShown, kResume).start();
    EXPECT_EQ(questContinue->mainLoop(), "CONTINUE");

    rig::InputScript close;
    close.click(kShown, kExit).start();
    EXPECT_EQ(questContinue->mainLoop(), "");
}

TEST_F(ContinueDialog, ANewGameOnlyOnceConfirmed) {
    // No: the dialog stays open and waits; the next question is answered yes.
    script.click(kShown, kNew)
        .click(2 * kShown, kNo)
        .click(4 * kShown, kNew)
        .shoot(5 * kShown, shot("continue-question"))
        .click(5 * kShown, kYes)
        .start();
    EXPECT_EQ(questContinue->mainLoop(), "NEW");
    EXPECT_GT(script.frames(), 5 * kShown);
}

TEST_F(ContinueDialog, IgnoresClicksUntilShownAndAfterAChoice) {
    script.click(2, kResume)
        .shoot(kShown, shot("continue"))
        .click(kShown, kExit)
        .click(kShown + 4, kResume)  // while it fades out
        .start();
    EXPECT_EQ(questContinue->mainLoop(), "");
}

/// Pixels of the last frame in the band above the first button that are the heading's gold.
int goldHeadingPixels() {
    return rig::CountFramePixels({400, 258, 224, 36}, [](const std::uint8_t* p) {
        return p[0] > 220 && p[1] > 170 && p[1] < 230 && p[2] < 90;
    });
}

TEST_F(ContinueDialog, ItsHeadingNamesTheCampaignItWouldContinueOrStartAnew) {
    for (const auto& [tryb, name] : {std::pair{1, "Kestrava"}, std::pair{0, "Dovod"}}) {
        SCOPED_TRACE(name);
        profileManager->Check();  // a player to ask
        profileManager->profile->tryb = tryb;
        int gold = 0;
        rig::InputScript close;
        close.at(kShown, [&] { gold = goldHeadingPixels(); })
            .shoot(kShown, shot(std::string("continue-") + name))
            .click(kShown + 1, kExit)
            .limit(10 * kShown)
            .start();
        questContinue->mainLoop();
        EXPECT_EQ(questContinue->heading, name);
        EXPECT_GT(gold, 60);  // written where it shows, above the buttons
    }
}

}  // namespace
}  // namespace dialogtest
