// The yes/no pop-up: its answers by widget and key, showInfo without "no", the last
// answer before the fade-out, and the click that opened it.

#include "campaign/popup.h"
#include "campaign/main_menu.h"
#include "datafiles/txt_file.h"
#include "dialog_fixture.h"
#include "frame/folders.h"
#include "frame/screen.h"
#include "platform/input.h"

namespace dialogtest {
namespace {

using PopUpTest = DialogTest;

struct Answer {
    const char* how;
    std::function<void(rig::InputScript&)> give;
    int expected;
};

TEST_F(PopUpTest, AnswersByWidgetOrKey) {
    const Answer answers[] = {
        {"yes widget", [](rig::InputScript& s) { s.click(kShown, kYes.x, kYes.y); }, 1},
        {"no widget", [](rig::InputScript& s) { s.click(kShown, kNo.x, kNo.y); }, 0},
        {"Enter", [](rig::InputScript& s) { s.key(kShown, plat::key::Enter); }, 1},
        {"Esc", [](rig::InputScript& s) { s.key(kShown, plat::key::Escape); }, 0},
        {"Enter and Esc at once",
         [](rig::InputScript& s) {
             s.key(kShown, plat::key::Enter);
             s.key(kShown, plat::key::Escape);
         },
         0},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.how);
        rig::InputScript s;
        answer.give(s);
        s.start();
        EXPECT_EQ(yesOrNo("Restart this level?", nullptr), answer.expected);
        // It answers only once it has faded out again.
        EXPECT_GE(s.frames(), kShown + 14);
    }
}

TEST_F(PopUpTest, ShowInfoHasNoNoButEscStillCloses) {
    script.click(kShown, kNo).key(kShown + 10, plat::key::Escape).start();
    EXPECT_EQ(showInfo("That address does not look right.", nullptr), 0);
    EXPECT_GE(script.frames(), kShown + 10);  // the click where "no" would be did nothing

    rig::InputScript enter;
    enter.key(kShown, plat::key::Enter).start();
    EXPECT_EQ(showInfo("Thank you!", nullptr), 1);
}

TEST_F(PopUpTest, AnswerGivenWhileFadingOutReplacesTheFirst) {
    script.click(kShown, kYes).key(kShown + 6, plat::key::Escape).start();
    EXPECT_EQ(yesOrNo("Restart this level?", nullptr), 0);
}

TEST_F(PopUpTest, TheOpeningClickIsNotSeenAgain) {
    // The button is still down on "yes" when the pop-up opens and comes up inside it.
    plat::MoveAspectMouse(kYes.x, kYes.y);
    plat::headless::SetButton(plat::kLeftButton, true);
    _updateSystem();  // the asking screen's frame saw the press
    script.press(3, false).key(kShown, plat::key::Escape).start();
    EXPECT_EQ(yesOrNo("Restart this level?", nullptr), 0);
}

TEST_F(PopUpTest, QuestionOverTheTitleScreen) {
    mainMenu->setup();
    const std::string question =
        readTxtData(loadTxtFile(bDir + "txt/" + lang + "/mainMenu.txt"), 10);
    script.point(5, kNo.x, kNo.y)
        .shoot(kShown, shot("popup"))
        .key(kShown, plat::key::Escape)
        .start();
    EXPECT_EQ(yesOrNo(question, mainMenu.get()), 0);
}

}  // namespace
}  // namespace dialogtest
