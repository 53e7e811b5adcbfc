// The profile name dialog: what typing does to the name, which names it confirms, when it
// can be cancelled, what it does with keys typed before it opened, and a long entry that
// stays inside its field.

#include <gtest/gtest.h>

#include "gui/gui.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "profile/profile_name.h"
#include "rig/game.h"
#include "rig/input_script.h"

namespace {

constexpr long kShown = 20;    // frames until the dialog has faded in
constexpr long kGiveUp = 600;  // a script that went wrong still ends the dialog

class ProfileNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig::BootGame(1024, 768);
        profileManager->setup();
    }

    /// Types the characters, one after another, at the frame.
    static void type(rig::InputScript& s, long frame, const std::u32string& text) {
        s.at(frame, [text] {
            for (char32_t c : text) plat::headless::TypeChar(static_cast<int>(c));
        });
    }

    /// Esc, typed, at kGiveUp: the dialog reads its keys from the typed characters.
    static void giveUp(rig::InputScript& s) { type(s, kGiveUp, U"\x1b"); }

    /// Opens the dialog for a new profile with the start text and types into it; a give-up
    /// Esc comes later.
    std::string typeNew(const std::string& start, const std::u32string& typed) {
        rig::InputScript s;
        type(s, kShown, typed);
        giveUp(s);
        s.start();
        profileName->editedProf = nullptr;
        return profileName->mainloop(profileManager.get(), start, "", 0, 0);
    }
};

TEST_F(ProfileNameTest, FifteenWideLettersAndTheCaretStayInsideTheField) {
    // The white of the entry and its caret, within the entry field's height.
    int left = 1024, right = -1;
    const auto measure = [&] {
        const std::vector<std::uint8_t> rgba = plat::headless::FramePixels();
        for (int y = 374; y < 426; ++y) {
            for (int x = 0; x < 1024; ++x) {
                const std::uint8_t* p = &rgba[4 * (y * 1024 + x)];
                if (p[0] < 200 || p[1] < 200 || p[2] < 200) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    };
    rig::InputScript s;
    // The caret shows in every other half second; one of two frames 30 apart has it.
    s.at(kShown, measure).at(kShown + 30, measure);
    giveUp(s);
    s.start();
    profileName->editedProf = nullptr;
    profileName->mainloop(profileManager.get(), std::string(15, 'W'), "", 0, 0);
    ASSERT_GE(right, 0) << "no entry drawn";
    // The field runs from x 295 to 755.
    EXPECT_GE(left, 297);
    EXPECT_LE(right, 753);
}

TEST_F(ProfileNameTest, TypingUpperCasesRefusesAndStopsAtFifteen) {
    struct Case {
        const char* what;
        std::string start;
        std::u32string typed;  // Enter at the end confirms
        std::string expected;
    };
    const Case cases[] = {
        {"letters", "", U"ann\r", "ANN"},
        {"Latin-1 and beyond", "", U"\u00e9l\u00ff\u03c9\r", "\u00c9L\u0178\u03a9"},
        {"blanks and punctuation", "", U"a b.c-d'e@f\"g\r", "ABCDEFG"},
        {"other control codes", "", U"a\nb\tc\x7f\u0085\u0001d\r", "ABCD"},
        {"fifteen at most", "", U"abcdefghijklmnopqrst\r", "ABCDEFGHIJKLMNO"},
        {"start text as given", "ann", U"b\r", "annB"},
        {"backspace, a character at a time", "\u00c9VE", U"\b\b\r", "\u00c9"},
        {"a long start text only shortens", "ABCDEFGHIJKLMNOPQ", U"x\b\r", "ABCDEFGHIJKLMNOP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(typeNew(c.start, c.typed), c.expected);
    }
}

TEST_F(ProfileNameTest, EverythingTypedBetweenTwoFramesIsTakenInTheNext) {
    rig::InputScript s;
    type(s, kShown, U"abc");
    s.at(kShown + 2, [] { EXPECT_EQ(profileName->entry, "ABC"); });
    giveUp(s);
    s.start();
    profileName->mainloop(profileManager.get(), "", "", 0, 0);
}

// A quick typist clicks OK while letters still wait in the queue; they belong to the name,
// and the first of them offers "ok" in time for the click.
TEST_F(ProfileNameTest, AClickOnOkRightAfterTypingKeepsEveryLetter) {
    profileName->Setup();
    for (const long clickAfter : {3, 0}) {
        rig::InputScript s;
        type(s, kShown, U"alexandra");
        s.tapOn(kShown + clickAfter, *profileName->gui, "OK");
        giveUp(s);
        s.start();
        profileName->editedProf = nullptr;
        EXPECT_EQ(profileName->mainloop(profileManager.get(), "", "", 0, 0), "ALEXANDRA")
            << "a click " << clickAfter << " frames after the typing";
    }
}

// Ten thousand letters, far more than the queue holds, and Enter or Esc after them: the key
// acts in the next frame all the same.
TEST_F(ProfileNameTest, EnterAndEscActInTheNextFrameAfterABurstOfLetters) {
    for (const char32_t closing : {U'\r', U'\x1b'}) {
        const std::u32string typed = std::u32string(10000, U'a') + closing;
        rig::InputScript s;
        type(s, kShown, typed);
        s.at(kShown + 2, [] { EXPECT_EQ(profileName->dAlpha, 0) << "still open"; });
        giveUp(s);
        s.start();
        profileName->editedProf = nullptr;
        const std::string name = profileName->mainloop(profileManager.get(), "", "", 0, 0);
        EXPECT_EQ(name, closing == U'\r' ? std::string(15, 'A') : "");
    }
}

TEST_F(ProfileNameTest, WhatWasTypedBeforeItOpenedIsDropped) {
    plat::headless::TypeChar('q');
    plat::headless::TypeChar('\r');
    EXPECT_EQ(typeNew("", U"z\r"), "Z");
}

TEST_F(ProfileNameTest, ConfirmsOnlyANameNoOtherProfileCarries) {
    TProfile* bob = profileManager->CreateNewProfile("BOB");
    profileManager->CreateNewProfile(" Player ");
    struct Case {
        const char* what;
        TProfile* edited;
        std::string entry;
        bool canOk;
    };
    const Case cases[] = {
        {"a free name", nullptr, "ANN", true},
        {"another's name, in another case and with blanks", nullptr, "player", false},
        {"blank", nullptr, "", false},
        {"a rename to its own name", bob, "BOB", true},
        {"a rename to another's name", bob, "PLAYER", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profileName->editedProf = c.edited;
        profileName->entry = c.entry;
        EXPECT_EQ(profileName->ifCanOk(), c.canOk);
    }

    // Played: the default name is taken, so "ok" hides and Enter waits until it changes.
    rig::InputScript s;
    s.at(kShown, [] { EXPECT_FALSE(profileName->gui->GetObject("OK")->visible); });
    type(s, kShown, U"\r2");
    s.at(kShown + 5, [] { EXPECT_TRUE(profileName->gui->GetObject("OK")->visible); });
    type(s, kShown + 6, U"\r");
    giveUp(s);
    s.start();
    profileName->editedProf = nullptr;
    EXPECT_EQ(profileName->mainloop(profileManager.get(), "Player", "", 0, 0), "Player2");
}

// "ok" is hidden while the name cannot be confirmed; a line between the field and the
// buttons says why, and goes once the name can be.
TEST_F(ProfileNameTest, SaysWhyTheNameCannotBeConfirmed) {
    profileManager->CreateNewProfile("PLAYER");
    struct Line {
        std::string says;
        int top = 768, bottom = -1, left = 1024, right = -1;  // of its ink
    };
    std::vector<Line> seen;
    const auto look = [&] {
        Line line{profileName->refusal()};
        const std::vector<std::uint8_t> rgba = plat::headless::FramePixels();
        for (int y = 300; y < 540; ++y) {
            for (int x = 0; x < 1024; ++x) {
                const std::uint8_t* p = &rgba[4 * (y * 1024 + x)];
                // The line's gold (255, 206, 34), not the paler gilt of the rims.
                if (p[0] < 230 || p[1] < 170 || p[1] > 235 || p[2] > 70) continue;
                line.top = std::min(line.top, y);
                line.bottom = std::max(line.bottom, y);
                line.left = std::min(line.left, x);
                line.right = std::max(line.right, x);
            }
        }
        seen.push_back(line);
    };
    rig::InputScript s;
    s.at(kShown, look);
    type(s, kShown, U"\r2");  // Enter does nothing on a taken name
    s.at(kShown + 4, look);
    type(s, kShown + 4, std::u32string(7, U'\b') + U"\r");
    s.at(kShown + 8, look);
    type(s, kShown + 8, U"ann\r");
    giveUp(s);
    s.start();
    profileName->editedProf = nullptr;
    EXPECT_EQ(profileName->mainloop(profileManager.get(), "Player", "", 0, 0), "ANN");

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].says, "This name is taken");
    EXPECT_EQ(seen[1].says, "");
    EXPECT_EQ(seen[1].bottom, -1) << "a line is drawn under a name that can be confirmed";
    EXPECT_EQ(seen[2].says, "The name is empty");
    for (const Line& line : {seen[0], seen[2]}) {
        SCOPED_TRACE(line.says);
        ASSERT_GE(line.bottom, 0) << "no line drawn";
        // Below the entry's field (to y 433), above the buttons (from y 466), and well
        // inside the panel (x 245 to 805).
        EXPECT_GE(line.top, 435);
        EXPECT_LE(line.bottom, 464);
        EXPECT_GE(line.left, 300);
        EXPECT_LE(line.right, 750);
    }
}

TEST_F(ProfileNameTest, EscCancelsUnlessItWouldLeaveNoProfile) {
    EXPECT_EQ(typeNew("Player", U"a\x1b"), "");

    // The first profile of all: no "cancel", and Esc does nothing.
    rig::InputScript s;
    s.key(kShown, plat::key::Escape);
    type(s, kShown + 2, U"\x1b");
    s.at(kShown + 10, [] {
        EXPECT_EQ(profileName->alpha, 1);
        EXPECT_FALSE(profileName->gui->GetObject("CANCEL")->visible);
    });
    type(s, kShown + 12, U"\r");
    s.start();
    EXPECT_EQ(profileName->mainloop(profileManager.get(), "Player", "", 1, 0), "Player");
}

TEST_F(ProfileNameTest, TheCaretBlinksEveryHalfSecond) {
    std::vector<int> flips;  // clock times at which the caret changed
    bool last = profileName->caretShown;
    rig::InputScript s;
    for (long f = 1; f < 140; ++f) {
        s.at(f, [&] {
            if (profileName->caretShown != last) flips.push_back(plat::Millisecs());
            last = profileName->caretShown;
        });
    }
    s.shoot(kShown + 10, "/tmp/tessarin-profile-name.png");
    type(s, 140, U"\x1b");
    s.start();
    profileName->mainloop(profileManager.get(), "Player", "", 0, 0);
    ASSERT_GE(flips.size(), 4u);
    for (std::size_t k = 1; k < flips.size(); ++k) {
        EXPECT_GE(flips[k] - flips[k - 1], 500);
        EXPECT_LE(flips[k] - flips[k - 1], 518);
    }
}

}  // namespace
