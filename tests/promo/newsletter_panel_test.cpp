// The newsletter panel as a player meets it: typing into its fields, its three buttons and
// what they save, the sign-up's answers, and the panel opening over the game screen after
// half an hour of play.

#include <gtest/gtest.h>

#include "campaign/menu_script.h"
#include "campaign/popup.h"
#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "game/game_fixture.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "profile/options.h"
#include "promo/newsletter.h"
#include "promo/newsletter_objects.h"
#include "promo/newsletter_panel.h"
#include "promo_fixture.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

using menus::Script;
using promo_test::LoopbackServer;

// Plays the newsletter panel through simulated input. Most tests queue clicks and characters by
// frame in a Script and call the panel's mainloop, which returns 1 after a sign-up and 0
// otherwise; the last one runs the game screen and lets the play clock open the panel. Results are
// read from the Newsletter_ globals, from the saved files and, for sign-ups, from the requests a
// loopback server received. Those globals outlive a test, so the fixtures clear them before and
// after each one.
constexpr long kShown = 16;  // the panel fades in over 14 frames

// Newsletter_NextSecond at 0 makes the play clock count its first second on the first update,
// which the half-hour test below relies on for its timing.
void clearState() {
    NewsLetterFile.reset();
    Newsletter_Seconds = Newsletter_Minutes = Newsletter_IleRazy = 0;
    Newsletter_Zapisany = Newsletter_NiePokazujWiecej = 0;
    Newsletter_NextSecond = 0;
}

/// Switches the newsletter on for a booted game, with the panel's shipped resources.
void switchNewsletterOn() {
    // The switch comes first because LoadNewsLetter() reads nothing while it is off. Clearing
    // comes before loading, so that it can't wipe out what was just read from the files.
    NewsLetterOn = 1;
    clearState();
    LoadNewsLetter();
    NewsLetter->folder = rig::Resources() + "gfx/newsletter.off";
    NewsLetter->Setup();
}

TNLButton& button(const std::string& id) {
    for (const auto& object : NewsLetter->guiObjects) {
        // The cast is to a reference, so an id that belongs to another kind of object throws
        // std::bad_cast instead of giving a null button.
        if (object->id == id) return dynamic_cast<TNLButton&>(*object);
    }
    throw std::logic_error("the panel has no button " + id);
}

void clickButton(Script& script, long frame, const std::string& id) {
    script.at(frame, [id] {
        const TNLButton& b = button(id);
        plat::headless::MovePointerPixels(b.x, b.y);
        plat::headless::SetButton(plat::kLeftButton, true);
        plat::headless::SetButton(plat::kLeftButton, false);
    });
}

void type(Script& script, long frame, const std::string& text) {
    script.at(frame, [text] {
        for (const char c : text) plat::headless::TypeChar(static_cast<unsigned char>(c));
    });
}

class NewsletterPanel : public ::testing::Test {
protected:
    void SetUp() override {
        rig::BootGame(1024, 768);
        switchNewsletterOn();
        plat::headless::Advance(5000);  // no sign-up of another test is within a second
    }
    void TearDown() override {
        NewsLetterOn = 0;
        clearState();
        // The sign-up tests point bDir at a resource folder of their own; without this line later
        // tests would go on reading from it.
        bDir = rig::Resources();
    }
    std::string marker() const { return myDocsFolder + "/DontShowMeNewsLetter.txt"; }
};

TEST_F(NewsletterPanel, TypedCharactersEnterTheActiveFieldInTheOrderTyped) {
    NewsLetter->MailEntry = std::string(256, 'm');  // full: takes nothing more
    Script script;
    type(script, kShown, "anna");
    script.at(kShown + 6, [] { plat::headless::TypeChar(plat::key::Backspace); });
    script.at(kShown + 8, [] { plat::headless::TypeChar(plat::key::Tab); });
    // Tab has moved to the full mail field, so both letters are dropped.
    type(script, kShown + 10, "xy");
    script.at(kShown + 14, [] { plat::headless::TypeChar(plat::key::Enter); });
    // Enter has gone back to the name, which holds three letters after the earlier Backspace.
    // Three of the four backspaces empty it, the fourth finds nothing, and the b is capitalised as
    // the first letter. Had Enter stayed in the mail field, that would end up with 253 characters.
    type(script, kShown + 16, "\b\b\b\bb");  // past the start of the field
    clickButton(script, kShown + 30, "LATER");
    EXPECT_EQ(NewsLetter->mainloop(nullptr), 0);
    EXPECT_EQ(NewsLetter->NameEntry, "B");
    EXPECT_EQ(NewsLetter->MailEntry, std::string(256, 'm'));
    EXPECT_EQ(NewsLetter->activeN, 0);
}

// On Linux Cmd is the left Super key, and the window system still sends the letter of the
// chord: Cmd+F switches the display and types no "f" into the field.
TEST_F(NewsletterPanel, CmdFSwitchesTheDisplayAndTypesNothing) {
    const int fullScreen = options->fullScreen;
    std::vector<int> displays;
    Script script;
    for (const long at : {kShown, kShown + 10}) {  // there and back, so the click lands
        script.at(at, [] {
            plat::headless::HoldKey(plat::key::LeftSystem, true);
            plat::headless::PressKey('F');
            plat::headless::TypeChar('f');
        });
        script.at(at + 3, [&displays] {
            displays.push_back(options->fullScreen);
            // Cmd is let go before the next chord and before the "g" is typed, so that letter
            // counts as plain text.
            plat::headless::HoldKey(plat::key::LeftSystem, false);
        });
    }
    type(script, kShown + 16, "g");
    clickButton(script, kShown + 20, "LATER");
    EXPECT_EQ(NewsLetter->mainloop(nullptr), 0);
    EXPECT_EQ(NewsLetter->NameEntry, "G");
    EXPECT_EQ(displays, (std::vector<int>{1 - fullScreen, fullScreen}));
}

TEST_F(NewsletterPanel, AClickOnARowsLabelChoosesItsField) {
    Script script;
    NewsLetter->activeN = 0;
    script.tap(kShown, 330, NewsLetter->MailY + 5);  // on "E-mail:"
    // Checked while the panel runs, two frames after each tap, because the last tap sets the field
    // back to 0 and would hide a wrong choice before it.
    script.at(kShown + 2, [] { EXPECT_EQ(NewsLetter->activeN, 1); });
    // 251 units right of the field's left end is no longer the field.
    script.tap(kShown + 4, NewsLetter->NameX + NewsLetter->XDist + 251, NewsLetter->NameY + 5);
    script.at(kShown + 6, [] { EXPECT_EQ(NewsLetter->activeN, 1); });
    script.tap(kShown + 8, NewsLetter->NameX + 100, NewsLetter->NameY + 5);
    script.at(kShown + 10, [] { EXPECT_EQ(NewsLetter->activeN, 0); });
    clickButton(script, kShown + 12, "LATER");
    NewsLetter->mainloop(nullptr);
}

TEST_F(NewsletterPanel, LaterRestartsTheHalfHourAndSavesIt) {
    Newsletter_Minutes = 30;
    Newsletter_Seconds = 7;
    Script script;
    clickButton(script, kShown, "LATER");
    EXPECT_EQ(NewsLetter->mainloop(nullptr), 0);
    EXPECT_EQ(NewsLetter->alpha, 0);
    // Read back from disk: the globals alone would not show that LATER also wrote the file.
    const auto saved = loadRCMFile(VelmoraFolder + "/Newsletter.dat");
    EXPECT_EQ(saved->getInt("NewsLetter::Tessarin::Minutes"), 0);
    EXPECT_EQ(saved->getInt("NewsLetter::Tessarin::Seconds"), 0);
    EXPECT_EQ(saved->getInt("NewsLetter::Tessarin::HowManyTimes"), 1);
    EXPECT_FALSE(plat::Exists(marker()));
}

TEST_F(NewsletterPanel, DontShowIsOfferedFromTheThirdShowing) {
    // The count of showings carries over from one round to the next, since nothing clears it in
    // between. In rounds 1 and 2 the click on the hidden DONTSHOW does nothing and LATER closes
    // the panel; in round 3 DONTSHOW closes it and sets the flag.
    for (int showing = 1; showing <= 3; ++showing) {
        Script script;
        bool offered = false;
        script.at(kShown, [&] { offered = button("DONTSHOW").isVisible != 0; });
        clickButton(script, kShown + 1, "DONTSHOW");
        clickButton(script, kShown + 4, "LATER");  // reached only while DONTSHOW was not
        NewsLetter->mainloop(nullptr);
        EXPECT_EQ(offered, showing == 3) << "showing " << showing;
        EXPECT_EQ(Newsletter_NiePokazujWiecej, showing == 3 ? 1 : 0) << "showing " << showing;
    }
    EXPECT_EQ(rig::ReadFile(marker()), "Dont show newsletter in this game");
}

TEST_F(NewsletterPanel, ASignUpPostsTheFieldsAndClosesThePanelForGood) {
    LoopbackServer server(
        [](const std::string&) { return promo_test::Answer{"HTTP/1.0 200 OK\r\n\r\nThanks"}; });
    // The system picks the server's port, so the endpoints file can be written only once the
    // server exists. Everything else in this folder links to the built resources.
    bDir = promo_test::ResourcesWith(
        rig::Resources(),
        {promo_test::NewsletterHost("127.0.0.1:" + std::to_string(server.port()))},
        rig::MakeTempDir());
    Script script;
    clickButton(script, kShown, "SIGNUP");  // no address yet: the button does nothing
    type(script, kShown + 2, "zoe");
    script.at(kShown + 6, [] { NewsLetter->activeN = 1; });
    // A quick click, while the address still waits for the frame that takes it.
    type(script, kShown + 7, "zoe@example.org");
    clickButton(script, kShown + 7, "SIGNUP");
    EXPECT_EQ(NewsLetter->mainloop(nullptr), 1);
    // One request proves that the first click, made with no address, sent nothing. It is an ASSERT
    // because the next line indexes the list.
    ASSERT_EQ(server.requests().size(), 1u);
    const std::string request = server.requests()[0];
    EXPECT_NE(request.find("name=\"name\"\r\n\r\nZoe\r\n"), std::string::npos);
    EXPECT_NE(request.find("name=\"email\"\r\n\r\nzoe@example.org\r\n"), std::string::npos);
    EXPECT_NE(request.find("name=\"list\"\r\n\r\nTESSARIN\r\n"), std::string::npos);
    EXPECT_EQ(Newsletter_Zapisany, 1);
    // Signing up also sets the opt-out flag and leaves its marker file, just as DONTSHOW does.
    EXPECT_EQ(Newsletter_NiePokazujWiecej, 1);
    EXPECT_TRUE(plat::Exists(marker()));
    EXPECT_EQ(loadRCMFile(VelmoraFolder + "/Newsletter.dat")->getInt("NewsLetter::Subscribed"), 1);
}

TEST_F(NewsletterPanel, APanelWithoutLaterDoesNotOpen) {
    // The shipped layout with its LATER block turned into a plain text.
    const std::string folder = rig::MakeTempDir();
    const std::string shipped = rig::Resources() + "gfx/newsletter.off/";
    for (const char* name : {"newsletter.txt", "panel.png"}) {
        rig::WriteFile(folder + "/" + name, rig::ReadFile(shipped + name));
    }
    std::string layout = rig::ReadFile(shipped + "newsletter.dat");
    const std::size_t later = layout.find("[LATER]");
    ASSERT_NE(later, std::string::npos);
    // The search starts at the [LATER] heading, so buttons listed before it keep their type. The
    // 10 is the length of "TEXTBUTTON".
    layout.replace(layout.find("TEXTBUTTON", later), 10, "TEXT");
    rig::WriteFile(folder + "/newsletter.dat", layout);
    // A new object is needed because the one from SetUp has already been set up with the shipped
    // layout.
    NewsLetter = std::make_unique<TNewsLetter>();
    NewsLetter->folder = folder;

    Script script;
    EXPECT_EQ(NewsLetter->mainloop(nullptr), 0);
    // No frame ran: the panel gave up before showing anything, rather than opening with no LATER
    // to close it.
    EXPECT_EQ(script.frames(), 0);
    EXPECT_EQ(Newsletter_IleRazy, 0);  // not a showing
    NewsLetter = std::make_unique<TNewsLetter>();
}

TEST_F(NewsletterPanel, ARejectedOrUnsentSignUpSaysSoAndKeepsThePanelOpen) {
    struct Case {
        const char* what;
        bool server;
        const std::string& message;
    };
    const Case cases[] = {
        {"the address refused", true, NewsLetter->txtInvalidAdress},
        {"no server", false, NewsLetter->txtCannotSend},
    };
    for (const Case& c : cases) {
        LoopbackServer server([](const std::string&) {
            return promo_test::Answer{"HTTP/1.0 200 OK\r\n\r\nInvalid email address."};
        });
        // An empty host stands for "no server"; the loopback server still runs in that round, but
        // nothing points to it.
        const std::string host = c.server ? "127.0.0.1:" + std::to_string(server.port()) : "";
        bDir = promo_test::ResourcesWith(rig::Resources(), {promo_test::NewsletterHost(host)},
                                         rig::MakeTempDir());
        NewsLetter->MailEntry = "not an address";
        // Moves the clock on so that the second round's sign-up does not come within a second of
        // the first.
        plat::headless::Advance(2000);
        Script script;
        std::string shown;
        clickButton(script, kShown, "SIGNUP");
        // Copied while the message is up, because the popup is dismissed before the panel's loop
        // returns.
        script.at(kShown + 20, [&] { shown = popUp->txt; });
        script.at(kShown + 21,
                  [] { plat::headless::SaveFramePng("/tmp/tessarin-newsletter-info.png"); });
        script.at(kShown + 40, [] {
            const TGuiObject* yes = popUp->gui->GetObject("yes");
            plat::headless::MovePointerPixels(static_cast<float>(yes->dim.cx),
                                              static_cast<float>(yes->dim.cy));
            plat::headless::SetButton(plat::kLeftButton, true);
            plat::headless::SetButton(plat::kLeftButton, false);
        });
        // This click works only if the panel is still open once the popup has gone, and the frame
        // count checked below confirms that it was.
        clickButton(script, kShown + 90, "LATER");
        EXPECT_EQ(NewsLetter->mainloop(nullptr), 0) << c.what;
        EXPECT_EQ(shown, c.message) << c.what;
        // If the text were missing, the comparison of shown and expected would pass with two empty
        // strings.
        EXPECT_FALSE(c.message.empty()) << c.what;
        EXPECT_EQ(NewsLetter->MailEntry, "not an address") << c.what;
        EXPECT_EQ(Newsletter_Zapisany, 0) << c.what;
        EXPECT_GT(script.frames(), kShown + 90) << c.what;
    }
}

/// The game screen playing a level, with the newsletter on.
class NewsletterOverTheGame : public gametest::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        switchNewsletterOn();
    }
    void TearDown() override {
        GameScreenTest::TearDown();
        NewsLetterOn = 0;
        clearState();
    }
};

TEST_F(NewsletterOverTheGame, ThePanelOpensOverTheGameAfterHalfAnHourOfPlay) {
    // The last run saved 29 minutes 50 seconds of play.
    Newsletter_Minutes = 29;
    // Ten counted seconds turn 29:50 into 30:00, when the panel is due. The first counts at once
    // and the other nine need a second each, hence the bounds of 9000 and 12000 ms around the
    // opening.
    Newsletter_Seconds = 50;
    startLevel("picross_two_rows.lvl");
    waitForPlay();
    long openedAt = 0;
    player.waitUntil([] { return NewsLetter->alpha == 1; });
    player.then([&] {
        openedAt = plat::headless::Now();
        plat::headless::SaveFramePng("/tmp/tessarin-newsletter.png");
    });
    player.then([] {
        const TNLButton& later = button("LATER");
        plat::headless::MovePointerPixels(later.x, later.y);
    });
    player.tap();
    // The panel has to fade out completely before the close request, so that LATER has finished
    // its work and the game screen is running again.
    player.waitUntil([] { return NewsLetter->alpha == 0; });
    player.wait(5);
    player.then([] { plat::headless::RequestClose(); });

    const long start = plat::headless::Now();
    plat::headless::OnFrame([this](long) { player.step(); });
    EXPECT_EQ(rig::ExitStatusOf([] { mainGame->mainloop(); }), 0);
    // The callback holds a pointer to this fixture, so it is removed before the test object goes
    // away.
    plat::headless::OnFrame({});
    // Ten seconds on the clock (the first counted at once, a little for the opening).
    EXPECT_GT(openedAt - start, 9000);
    EXPECT_LT(openedAt - start, 12000);
    EXPECT_EQ(Newsletter_Minutes, 0);  // LATER: another half hour
    EXPECT_EQ(loadRCMFile(VelmoraFolder + "/Newsletter.dat")
                  ->getInt("NewsLetter::Tessarin::HowManyTimes"),
              1);
}

}  // namespace
