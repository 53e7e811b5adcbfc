// The continue dialog over the title screen: resume, a new game after its question, or
// close; nothing before it is fully shown or after a choice.

#include "campaign/main_menu.h"
#include "campaign/quest_continue.h"
#include "dialog_fixture.h"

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

}  // namespace
}  // namespace dialogtest
