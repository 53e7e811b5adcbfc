// The yes/no pop-up: its answers by widget and key, showInfo without "no", the last
// answer before the fade-out, the click that opened it, and the game's questions inside
// the panel, a short one in the middle of it.

#include "campaign/popup.h"
#include "campaign/main_menu.h"
#include "datafiles/txt_file.h"
#include "dialog_fixture.h"
#include "frame/folders.h"
#include "frame/screen.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/text.h"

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

/// Which pixels of the last frame hold the pop-up's yellow, row by row from the top.
std::vector<bool> yellowInk() {
    const std::vector<std::uint8_t> rgba = plat::headless::FramePixels();
    std::vector<bool> ink(rgba.size() / 4);
    for (std::size_t i = 0; i < ink.size(); ++i) {
        const std::uint8_t* p = &rgba[4 * i];
        ink[i] = p[0] > 225 && p[1] > 175 && p[1] < 235 && p[2] < 90;
    }
    return ink;
}

/// Where the question's ink lies, told apart from the panel's own yellow.
struct InkBox {
    int left = 1024, right = -1, top = 768, bottom = -1;
};
InkBox questionInk(const std::string& question) {
    std::vector<bool> panelInk, textInk;
    const std::pair<std::string, std::vector<bool>*> runs[] = {{"", &panelInk},
                                                               {question, &textInk}};
    for (const auto& [text, ink] : runs) {
        rig::InputScript s;
        s.at(kShown, [ink = ink] { *ink = yellowInk(); }).key(kShown, plat::key::Escape).start();
        yesOrNo(text, nullptr);
    }
    InkBox box;
    if (panelInk.size() != std::size_t{1024 * 768}) return box;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            if (!textInk[y * 1024 + x] || panelInk[y * 1024 + x]) continue;
            box = {std::min(box.left, x), std::max(box.right, x), std::min(box.top, y),
                   std::max(box.bottom, y)};
        }
    }
    return box;
}

std::string line(const std::string& file, int n) {
    return readTxtData(loadTxtFile(bDir + "txt/" + lang + "/" + file), n);
}

TEST_F(PopUpTest, EveryQuestionStandsInsideThePanelAboveTheButtons) {
    const std::string questions[] = {
        line("settings.txt", 15),     // restart this level
        line("mainMenu.txt", 9),      // leave the game
        line("levelSummary.txt", 6),  // play this level again
        line("mainMenu.txt", 10),     // start the campaign anew
        // The deletion question names the profile, and a name can be fifteen wide letters.
        plat::ReplaceAll(line("profileManager.txt", 10), "###", std::string(15, 'W')),
    };
    for (const std::string& question : questions) {
        SCOPED_TRACE(question);
        const InkBox ink = questionInk(question);
        ASSERT_GE(ink.right, 0) << "no text drawn";
        // Inside the panel's frame (x 272 to 752), under its top row of tesserae (y 286)
        // and above the rule over the buttons (y 410)...
        EXPECT_GE(ink.left, 280);
        EXPECT_LE(ink.right, 744);
        EXPECT_GT(ink.top, 286);
        EXPECT_LT(ink.bottom, 410);
        // ...in the middle between them: a short question leaves no empty well under it.
        EXPECT_NEAR(ink.top - 286, 410 - ink.bottom, 12);
    }
}

}  // namespace
}  // namespace dialogtest
