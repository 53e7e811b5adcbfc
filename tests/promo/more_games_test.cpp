// The more-games carousel: its row of slots, sliding through the list, and opening the
// front game's page.

#include <gtest/gtest.h>

#include "campaign/menu_script.h"
#include "frame/control.h"
#include "frame/folders.h"
#include "gui/gui.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "promo/more_games.h"
#include "promo_fixture.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

using menus::Script;
using promo_test::RecordingOpener;

// Drives the more-games screen on a headless display and checks its row of slots at rest, halfway
// through a slide and in use. Two tests read the slots directly; the others queue input by frame
// number in a Script, then run the screen until Escape closes it. Callbacks note the front game
// along the way, and the notes are compared after the loop has returned.
constexpr int kShippedGames = 6;
// A click queued for frame 30 lands by 32 and its slide ends by 52, so a reading at 55 has three
// frames to spare.
constexpr long kSlideFrames = 25;  // a slide takes 20 frames; a click lands 2 frames on

class Carousel : public ::testing::Test {
protected:
    void SetUp() override {
        rig::BootGame(1024, 768);
        moreGames->setup();
    }
    TMoreGames& carousel() { return *moreGames; }
    const std::string& frontUrl() { return carousel().games[carousel().ind].url; }
    /// Frames from the opening after which a widget click or a key press lands.
    void clickWidget(Script& script, long frame, const std::string& id) {
        // The widget is looked up when the frame comes, so the click goes to where it is then. The
        // id is captured by value because the caller's string is gone by that time.
        script.at(frame, [this, id] {
            const TGuiObject* widget = carousel().gui->GetObject(id);
            plat::headless::MovePointerPixels(static_cast<float>(widget->dim.cx),
                                              static_cast<float>(widget->dim.cy));
            plat::headless::SetButton(plat::kLeftButton, true);
            plat::headless::SetButton(plat::kLeftButton, false);
        });
    }

    RecordingOpener opener;
};

TEST_F(Carousel, TheListFillsTheMiddleOfARowWithEmptySlotsAtBothEnds) {
    ASSERT_EQ(carousel().games.size(), 2u * kShippedGames + 4);
    // Six games make a row of 16 slots with slot 8 in front, so slots 8 to 13 have pictures and 0
    // to 7, 14 and 15 are empty.
    EXPECT_EQ(carousel().ind, kShippedGames + 2);
    for (int k = 0; k < static_cast<int>(carousel().games.size()); ++k) {
        const bool game = k >= carousel().ind && k < carousel().ind + kShippedGames;
        EXPECT_EQ(carousel().games[k].img != nullptr, game) << "slot " << k;
    }
    EXPECT_EQ(frontUrl(), "https://en.wikipedia.org/wiki/Sudoku");

    struct Rest {
        int offset;
        float x, s, a;
    };
    // Behind the front each step adds 200 to x and multiplies the scale by 0.8, so offset 3 gives
    // 810 and 0.512. On the other side each step takes 600 off x, multiplies the scale by 1.2 and
    // has alpha 0.
    for (const Rest r : {Rest{0, 210, 1, 1}, Rest{1, 410, 0.8f, 1}, Rest{3, 810, 0.512f, 1},
                         Rest{-1, -390, 1.2f, 0}, Rest{-2, -990, 1.44f, 0}}) {
        const TGameCom& slot = carousel().games[carousel().ind + r.offset];
        EXPECT_FLOAT_EQ(slot.x, r.x) << r.offset;
        EXPECT_FLOAT_EQ(slot.s, r.s) << r.offset;
        EXPECT_FLOAT_EQ(slot.a, r.a) << r.offset;
    }
}

TEST_F(Carousel, HalfwayThroughASlideEachSlotIsEasedTowardItsNeighbour) {
    TMoreGames& c = carousel();
    // A negative p moves each slot toward its left neighbour. Half a slide is eased to about 0.707
    // of the distance: 210 - 0.707 * 600 = -214.3 for the front slot, 410 - 0.707 * 200 = 268.6
    // for the next.
    c.p = -0.5f;
    const int front = c.ind;
    EXPECT_NEAR(c.games[front].x + c.getAX(front), -214.3f, 0.1f);
    EXPECT_NEAR(c.games[front].s + c.getS(front), 1.141f, 0.001f);
    EXPECT_NEAR(c.games[front].a + c.getA(front), 0.293f, 0.001f);
    EXPECT_NEAR(c.games[front + 1].x + c.getAX(front + 1), 268.6f, 0.1f);
    EXPECT_NEAR(c.games[front + 1].s + c.getS(front + 1), 0.941f, 0.001f);
    EXPECT_EQ(c.getS(0), 0);  // nothing beyond the ends
    c.p = 0.5f;
    EXPECT_EQ(c.getAX(static_cast<int>(c.games.size()) - 1), 0);
    c.p = 0;
}

TEST_F(Carousel, TheRowSlidesOneGameAtATimeAndStopsAtBothEnds) {
    Script script;
    std::vector<std::string> fronts;
    auto note = [&] { fronts.push_back(frontUrl()); };
    clickWidget(script, 5, "PREV");  // already on the first game: nothing
    script.at(5 + kSlideFrames, note);
    clickWidget(script, 30, "NEXT");
    script.at(30 + kSlideFrames, note);
    // Holding the left arrow chains slides to the last game, and no further.
    script.at(60, [] { plat::headless::HoldKey(plat::key::Left, true); });
    // From the second game, four slides of 20 frames reach the sixth. Holding for 200 frames
    // leaves ample time for a slide past the end to show.
    script.at(60 + 8 * kSlideFrames, [] { plat::headless::HoldKey(plat::key::Left, false); });
    script.at(60 + 9 * kSlideFrames, note);
    script.key(60 + 9 * kSlideFrames + 1, plat::key::Escape);
    EXPECT_EQ(carousel().mainLoop(), "MAIN-MENU");
    EXPECT_EQ(fronts, (std::vector<std::string>{"https://en.wikipedia.org/wiki/Sudoku",
                                                "https://en.wikipedia.org/wiki/Kakuro",
                                                "https://en.wikipedia.org/wiki/Masyu"}));
    EXPECT_TRUE(opener.opened.empty());
}

// The carousel reads its arrow keys after the frame's flip: a tap between two frames must
// still slide the row, once.
TEST_F(Carousel, AnArrowKeyTappedBetweenTwoFramesSlidesTheRowOnce) {
    Script script;
    std::vector<std::string> fronts;
    auto note = [&] { fronts.push_back(frontUrl()); };
    const auto tap = [](int code) {
        // Down and up in one callback: the key is already released when the loop next looks, so
        // reading the held state alone would miss the tap.
        return [code] {
            plat::headless::HoldKey(code, true);
            plat::headless::HoldKey(code, false);
        };
    };
    script.at(5, tap(plat::key::Left));
    // Kakuro means exactly one slide: none would leave Sudoku in front, and two would bring up the
    // third game.
    script.at(5 + kSlideFrames, note);
    script.at(5 + kSlideFrames, tap(plat::key::Right));
    script.at(5 + 2 * kSlideFrames, note);
    script.key(5 + 2 * kSlideFrames + 1, plat::key::Escape);
    EXPECT_EQ(carousel().mainLoop(), "MAIN-MENU");
    EXPECT_EQ(fronts, (std::vector<std::string>{"https://en.wikipedia.org/wiki/Kakuro",
                                                "https://en.wikipedia.org/wiki/Sudoku"}));
}

TEST_F(Carousel, AClickOnTheFrontGameOpensItsPageAndTheScreenStays) {
    Script script;
    bool exitSeenTheClick = false;
    // The front slot rests at x 210; the later tap at 610 is where offset 2 rests (210 + 2 * 200).
    script.tap(30, 210, 340);
    script.at(31, [&] { exitSeenTheClick = carousel().gui->clickedItem("EXIT") != 0; });
    script.at(40, [] { plat::headless::SaveFramePng("/tmp/tessarin-more-games.png"); });
    script.tap(45, 610, 340);  // a game behind the front one is no link
    script.key(50, plat::key::Escape);
    EXPECT_EQ(carousel().mainLoop(), "MAIN-MENU");
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://en.wikipedia.org/wiki/Sudoku"});
    EXPECT_FALSE(exitSeenTheClick);
    EXPECT_GT(script.frames(), 50);  // it faded out after Esc, not at the click
}

TEST_F(Carousel, ASlideStillRunningAtTheEndIsDroppedAtTheNextOpening) {
    Script script;
    script.at(5, [] { plat::headless::HoldKey(plat::key::Left, true); });
    script.key(6, plat::key::Escape);  // still fading in: this closes in a few frames
    // Without this release the second opening would begin with the arrow held and slide off the
    // first game by itself.
    script.at(8, [] { plat::headless::HoldKey(plat::key::Left, false); });
    carousel().mainLoop();
    Script again;
    std::string front;
    again.at(30, [&] { front = frontUrl(); });
    again.key(31, plat::key::Escape);
    carousel().mainLoop();
    EXPECT_EQ(front, "https://en.wikipedia.org/wiki/Sudoku");  // game 1, as at every opening
}

TEST_F(Carousel, TheScreenControllerRunsItForMoreGames) {
    Script script;
    script.key(5, plat::key::Escape);
    EXPECT_EQ(control->runScreen("MORE-GAMES"), "MAIN-MENU");
    EXPECT_GT(script.frames(), 5);
}

}  // namespace
