// How a tip and the runner behave, frame by frame, on a Picross or Fill level bound to the
// game screen (whose loop does not run: the tests step the tutorial themselves).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "platform/aspect.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"
#include "puzzle/tile_catalogue.h"
#include "rig/game.h"
#include "rig/rig.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_tip.h"

namespace {

using Lines = std::vector<std::string>;

class Tips : public ::testing::Test {
protected:
    void SetUp() override {
        rig::BootGame(1024, 768);
        setupTiles();
        setupColors();
        mainGame->setup();
        tutorial->setup();  // the shipped script; the tests add tips of their own
        tutorial->tipsList.clear();
        tutorial->specialTipsList.clear();
        profile = profileManager->CreateNewProfile("Tess");
        profile->tryb = kTrybPicross;
        profile->actStageId_Picross = 0;
        profile->actLevelId_Picross = 1;
        play("picross_cross.lvl");
        mainGame->fade = 0;
        delta = 1;
    }

    void play(const std::string& file) {
        level = LoadLevel(rig::TestData("game/" + file), 0);
        mainGame->setLevel(level.get());
    }
    TTutorialTip& addTip(const std::string& id, int tryb, int levelId, const Lines& conditions,
                         const Lines& actions, const Lines& ends) {
        auto tip = std::make_unique<TTutorialTip>();
        tip->id = id;
        tip->tryb = tryb;
        tip->numerLevelu = levelId;
        tip->screen = "MAIN-GAME";
        tip->compileConditions(conditions);
        tip->compileActions(actions);
        tip->compileEraseConditions(ends);
        TTutorialTip& added = *tip;
        (levelId != 0 ? tutorial->tipsList : tutorial->specialTipsList).push_back(std::move(tip));
        profile->lekcjeTutoriala.push_back(id);
        return added;
    }
    /// A running tip of the current level, started.
    TTutorialTip& running(const Lines& actions, const Lines& ends = {"MOUSE"}) {
        TTutorialTip& tip = addTip("T", kTrybPicross, 1, {}, actions, ends);
        tutorial->ekr = mainGame.get();
        tutorial->startTutorial(tip);
        return tip;
    }
    /// One frame of the tutorial, a frame of time later.
    void frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            plat::headless::Advance(17);
            _updateTutorial(*mainGame, profile->tryb);
        }
    }
    TATile& cell(int r, int c) { return *level->picrossCell(r, c); }

    TProfile* profile = nullptr;
    std::unique_ptr<TLevel> level;
};

// ---- The runner ---------------------------------------------------------------------

TEST_F(Tips, StartsTheFirstPendingTipOfThisModeWhoseConditionsHold) {
    addTip("FILL-TIP", kTrybFill, 1, {}, {}, {});
    addTip("LATER", kTrybPicross, 1, {"LEVEL 2"}, {}, {});
    addTip("FIRST", kTrybPicross, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE"});
    addTip("SECOND", kTrybPicross, 1, {}, {}, {});
    plat::headless::ClearLogs();
    frame();
    ASSERT_NE(tutorial->actTip, nullptr);
    EXPECT_EQ(tutorial->actTip->id, "FIRST");
    EXPECT_EQ(plat::headless::ConsoleLines().back(), "STARTING TIP: FIRST");
    EXPECT_EQ(tutorial->actTip->a, 0);  // it first moves in the next frame
}

TEST_F(Tips, RunsOnlyOnTheTutorialStageOfTheProfilesOwnMode) {
    addTip("FIRST", kTrybPicross, 1, {}, {}, {"MOUSE"});
    profile->actStageId_Picross = 2;
    frame();
    EXPECT_EQ(tutorial->actTip, nullptr);
    profileManager->profile = nullptr;
    frame();
    EXPECT_EQ(tutorial->actTip, nullptr);
    profileManager->profile = profile;
    profile->actStageId_Picross = 0;
    profile->actStageId_Fill = 4;  // the other mode's stage does not count
    frame();
    EXPECT_NE(tutorial->actTip, nullptr);
}

TEST_F(Tips, TheNextTipStartsTheFrameAfterTheLastHasFadedOut) {
    addTip("A", kTrybPicross, 1, {}, {"SHOW-ME"}, {"MOUSE"});
    addTip("B", kTrybPicross, 1, {"TIP-EXECUTED a"}, {}, {"MOUSE"});
    frame();    // starts A
    frame(21);  // SHOW-ME, then twenty steps of its fade
    TTutorialTip* a = tutorial->actTip;
    ASSERT_EQ(a->a, 1);
    mouse->leftPressed = 1;
    frame();
    EXPECT_TRUE(a->erase);
    EXPECT_TRUE(tutorial->bylTutorial("a"));  // no longer pending, though still fading
    EXPECT_FALSE(tutorial->bylTutorial("b"));
    frame(20);
    EXPECT_EQ(tutorial->actTip, nullptr);  // faded out in this frame: nothing starts yet
    frame();
    ASSERT_NE(tutorial->actTip, nullptr);
    EXPECT_EQ(tutorial->actTip->id, "B");
}

TEST_F(Tips, FindsTipsByIdInAnyCaseLevelTipsFirst) {
    TTutorialTip& special = addTip("SAME", kTrybPicross, 0, {}, {}, {});
    TTutorialTip& ofLevel = addTip("SAME", kTrybPicross, 3, {}, {}, {});
    addTip("ONLY-SPECIAL", kTrybPicross, 0, {}, {}, {});
    EXPECT_EQ(tutorial->getTipById("same"), &ofLevel);
    EXPECT_NE(tutorial->getTipById("Only-Special"), nullptr);
    EXPECT_EQ(tutorial->getTipById("NONE"), nullptr);
    EXPECT_NE(&special, &ofLevel);
}

TEST_F(Tips, TheProfileQueuesTheTipsOfTheScriptAndKeepsOnlyKnownOnes) {
    addTip("K-ONE", kTrybPicross, 1, {}, {}, {});
    addTip("D-ONE", kTrybFill, 1, {}, {}, {});
    addTip("SPECIAL", kTrybFill, 0, {}, {}, {});
    profile->QUEST_StartNewPicross();
    EXPECT_EQ(profile->lekcjeTutoriala, (std::vector<std::string>{"K-ONE", "D-ONE"}));
    EXPECT_TRUE(tutorialLink.hasTip("special"));
    EXPECT_FALSE(tutorialLink.hasTip("gone"));
}

// ---- Start and end conditions -------------------------------------------------------

TEST_F(Tips, StartConditions) {
    struct Case {
        Lines conditions;
        int tipLevel;
        bool holds;
    };
    addTip("PENDING", kTrybPicross, 1, {"LEVEL 9"}, {}, {});
    profile->actLevelId_Picross = 2;
    const std::vector<Case> cases = {
        {{}, 3, true},  // no conditions: any level
        {{"", ""}, 3, true},
        {{"FADE 0"}, 2, true},
        {{"FADE 0"}, 1, false},  // a tip of another level
        {{"fade 0", "level 2"}, 0, true},
        {{"LEVEL 3"}, 0, false},
        {{"LEVEL  2"}, 0, false},  // two spaces: the number is the empty word, 0
        {{" FADE 0"}, 0, false},   // a leading space: the first word is empty
        {{"TIP-EXECUTED pending"}, 0, false},
        {{"TIP-EXECUTED NOBODY"}, 0, true},
        {{"TIP-EXECUTED"}, 0, true},  // no id: no pending tip has the empty one
        {{"WHATEVER"}, 0, false},
    };
    for (const Case& c : cases) {
        TTutorialTip& tip = addTip("X", kTrybPicross, c.tipLevel, c.conditions, {}, {});
        EXPECT_EQ(tip.check(*mainGame), c.holds) << ::testing::PrintToString(c.conditions);
    }
    mainGame->fade = 0.5f;
    EXPECT_FALSE(addTip("Y", kTrybPicross, 0, {"FADE 0"}, {}, {}).check(*mainGame));
    EXPECT_FALSE(addTip("Z", 2, 0, {"LEVEL 2"}, {}, {}).check(*mainGame));  // a third mode
}

TEST_F(Tips, EndConditionsAboutTheBoard) {
    struct Case {
        std::string end;
        bool holds;
    };
    cell(0, 0).odkryte = true;
    for (int c = 0; c < 5; ++c) cell(1, c).zepsute = true;
    const std::vector<Case> cases = {
        {"CLEARED 0 0", true},
        {"cleared 0 1", false},
        {"CLEARED 0", true},  // column 0
        {"ROW-CLEAR 1", true},
        {"ROW-CLEAR 0", false},
        {"COL-CLEAR 0", false},
        {"ROW-CLEAR 5", false},
        {"COL-CLEAR -1", false},
        {"CLEARED 9 9", false},
        {"6-DONE", false},
        {"9-DONE", false},
        {"REFUSED", false},
        {"LEVEL-FINISHED", false},
        {"", true},
        {"SOMETHING", false},
    };
    for (const Case& c : cases) {
        TTutorialTip& tip = addTip("X", kTrybPicross, 1, {}, {}, {c.end});
        EXPECT_EQ(tip.checkEraseCond(tip.eraseConds[0], *mainGame), c.holds) << c.end;
    }
    // On a Fill board the Picross words hold for nothing.
    play("fill_corners.lvl");
    TTutorialTip& tip = addTip("X", kTrybFill, 1, {}, {}, {"ROW-CLEAR 0"});
    EXPECT_FALSE(tip.checkEraseCond(tip.eraseConds[0], *mainGame));
}

TEST_F(Tips, TheFillCornerIsDoneWhenItsCluesAreMet) {
    play("fill_corners.lvl");  // a 4 of colour 2 in the top-left corner
    TTutorialTip& tip = addTip("X", kTrybFill, 1, {}, {}, {"6-DONE", "9-DONE"});
    EXPECT_FALSE(tip.checkEraseCond(tip.eraseConds[0], *mainGame));
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) level->fillCell(r, c)->putColor = level->fillCell(0, 0)->number;
    }
    level->COUNT_UserPutColorNumber();
    EXPECT_TRUE(tip.checkEraseCond(tip.eraseConds[0], *mainGame));
    EXPECT_TRUE(tip.checkEraseCond(tip.eraseConds[1], *mainGame));
}

TEST_F(Tips, AClickEndsATipOnlyOnceItsWaitIsOverAndIsConsumedEitherWay) {
    TTutorialTip& tip = running({"SHOW-ME", "WAIT 500", "wait 500"}, {"MOUSE LEFT"});
    frame();
    mouse->leftPressed = 1;
    mouse->leftHolded = 1;
    frame();
    EXPECT_FALSE(tip.erase);           // WAIT keeps it open...
    EXPECT_EQ(mouse->leftPressed, 0);  // ...and the click is gone
    EXPECT_EQ(mouse->leftHolded, 0);
    frame(30);
    mouse->rightPressed = 1;
    frame();
    EXPECT_FALSE(tip.erase);  // the right button is not asked for
    mouse->leftPressed = 1;
    frame();
    EXPECT_TRUE(tip.erase);  // a lower-case wait does not hold a tip open
}

TEST_F(Tips, EndingFadesTheArrowsAndTheTipAndDropsItFromThePending) {
    TTutorialTip& tip = running({"SHOW-ME", "ARROW 100 100 0"}, {});
    frame();
    EXPECT_TRUE(tip.erase);  // no end conditions: over at once
    EXPECT_EQ(tip.arrows.at(0).dA, 0);
    EXPECT_FALSE(profile->HaveTip("T"));
    EXPECT_EQ(tutorial->actTip, &tip);
    frame();
    EXPECT_EQ(tutorial->actTip, nullptr);  // never shown, so gone at the next fade step
}

// ---- The action queue ---------------------------------------------------------------

TEST_F(Tips, TheQueueRunsUntilAWaitAndTheNextWaitCountsFromTheEndOfTheFirst) {
    TTutorialTip& tip =
        running({"SHOW-ME", "ARROW 512 300 0", "LIGHT-UP 2 3", "WAIT 500", "WAIT 500", "HIDE-ME"});
    const int start = plat::Millisecs();
    frame();
    EXPECT_EQ(tip.dA, 1);
    EXPECT_EQ(tip.arrows.size(), 1u);
    EXPECT_EQ(cell(2, 3).dLightUpA, 1);
    while (tip.dA == 1) frame();
    EXPECT_GT(plat::Millisecs() - start, 1000);
    EXPECT_LT(plat::Millisecs() - start, 1000 + 3 * 17 + 17);
}

TEST_F(Tips, AnEmptyLineEndsTheFramesRunAndAnUnknownWordDoesNot) {
    TTutorialTip& tip = running({"NOTHING-KNOWN", "ARROW 1 1 0", "", "SHOW-ME"});
    frame();
    EXPECT_EQ(tip.arrows.size(), 1u);
    EXPECT_EQ(tip.dA, 0);
    frame();
    EXPECT_EQ(tip.dA, 1);
}

TEST_F(Tips, LocksLightsAndTasksOnTheCellsNamed) {
    running({"TURN-OFF ALL", "TURN-ON-WITH-LIGHT 4 0", "light-up 0 4",
             "set-zadanie 0 4 uncover light-down", "TURN-OFF 3 2", "TURN-ON 3 2", "TURN-OFF 9 9",
             "LIGHT-UP 0 7", "SET-ZADANIE 0 0"});
    frame();
    EXPECT_TRUE(cell(0, 0).turnOff);
    EXPECT_FALSE(cell(4, 0).turnOff);
    EXPECT_EQ(cell(4, 0).dLightUpA, 1);
    EXPECT_FALSE(cell(3, 2).turnOff);
    EXPECT_EQ(cell(0, 4).zadanie, "UNCOVER");
    EXPECT_EQ(cell(0, 4).poZadaniu, "LIGHT-DOWN");
    EXPECT_EQ(cell(0, 0).zadanie, "");  // no task word: none
    // The lock holds the player off; an uncover task holds off a break.
    cell(1, 1).ShowMe(0);
    cell(0, 4).BrakeMe(0);
    EXPECT_EQ(cell(1, 1).state, TATile::Pending::None);
    EXPECT_EQ(cell(0, 4).state, TATile::Pending::None);
    running({"TURN-ON-WITH-LIGHT ALL"});
    frame();
    EXPECT_FALSE(cell(1, 1).turnOff);
    EXPECT_EQ(cell(1, 1).dLightUpA, 0);
}

TEST_F(Tips, CellWordsDoNothingOnAFillBoard) {
    play("fill_corners.lvl");
    TTutorialTip& tip = running(
        {"TURN-OFF ALL", "LIGHT-UP 0 0", "SHOW-ME", "SHOW-ROW-POSIBILITY 0 3_ROW 100 x 111"});
    frame();
    EXPECT_EQ(tip.dA, 1);
    mainGame->draw();  // the demonstration finds no cells to darken
}

// ---- Fade and arrows ----------------------------------------------------------------

TEST_F(Tips, FadesInOverTwentyFramesAndStopsOnItsTarget) {
    // The frame that shows it runs the fade step first, before SHOW-ME.
    TTutorialTip& tip = running({"SHOW-ME"});
    frame(20);
    EXPECT_LT(tip.a, 1);
    frame();
    EXPECT_EQ(tip.a, 1);
    running({"SHOW-ME"});
    delta = 3;
    TTutorialTip& fast = *tutorial->actTip;
    frame(7);
    EXPECT_FLOAT_EQ(fast.a, 0.9f);
    frame();
    EXPECT_EQ(fast.a, 1);
}

TEST_F(Tips, ArrowsSwingToAndFroForAsLongAsTheyLive) {
    TArrow arrow;
    for (int i = 0; i < 20; ++i) arrow.update();
    EXPECT_EQ(arrow.p, 1);
    EXPECT_EQ(arrow.dP, 0);  // turned in the update that landed
    EXPECT_EQ(arrow.a, 1);
    for (int i = 0; i < 20; ++i) arrow.update();
    EXPECT_EQ(arrow.p, 0);
    delta = 25;
    arrow.update();
    EXPECT_EQ(arrow.p, 1);
    TTutorialTip& tip = running({"DOUBLE-ARROW 512 384 90", "ARROW 12.7 -45"});
    frame();
    ASSERT_EQ(tip.arrows.size(), 2u);
    EXPECT_EQ(tip.arrows[0].x, 512);
    EXPECT_EQ(tip.arrows[0].rot, 90);
    EXPECT_EQ(tip.arrows[1].x, 12);
    EXPECT_EQ(tip.arrows[1].y, -45);
    EXPECT_EQ(tip.arrows[1].rot, 0);  // a word that is not there reads 0
}

// ---- The row demonstration ----------------------------------------------------------

TEST_F(Tips, ADemonstrationShowsEachPatternThenLetsTheQueueGoOn) {
    TTutorialTip& tip = running({"SHOW-ROW-POSIBILITY 2 3_row 500 x 01110 11100", "SHOW-ME"});
    frame();
    ASSERT_NE(tip.actPosibility, nullptr);
    EXPECT_EQ(tip.actPosibility->arrowTyp, "3_ROW");
    EXPECT_EQ(tip.actPosibility->pos, (std::vector<std::string>{"01110", "11100"}));
    EXPECT_EQ(tip.dA, 0);
    frame(30);
    EXPECT_EQ(tip.actPosibility->actPos, 1);
    frame(30);
    EXPECT_EQ(tip.actPosibility, nullptr);
    EXPECT_EQ(tip.dA, 1);  // the action after it ran in the frame it ended
}

TEST_F(Tips, ADemonstrationThatIsTheLastActionRepeats) {
    TTutorialTip& tip = running({"SHOW-ME", "SHOW-ROW-POSIBILITY 1 2_AND_1_ROW 100 x 11010"});
    frame();
    const int firstDue = tip.actPosibility->time;
    frame(8);
    ASSERT_NE(tip.actPosibility, nullptr);
    EXPECT_GT(tip.actPosibility->time, firstDue);  // shown again, from its first pattern
    EXPECT_EQ(tip.actPosibility->actPos, 0);
    // Lit cells, cells off the board and a row that is not there are passed over.
    running({"SHOW-ME", "LIGHT-UP 1 1", "SHOW-ROW-POSIBILITY 1 2_AND_1_ROW 100 x 1111111"});
    frame(21);
    mainGame->draw();
    running({"SHOW-ME", "SHOW-ROW-POSIBILITY 9 3_ROW 100 x 111"});
    frame(21);
    mainGame->draw();
}

/// The display's pixel at a point of the 1024x768 screen.
std::pair<int, int> pixelOf(float x, float y) {
    const float kx = static_cast<float>(plat::DisplayWidth()) / plat::VirtualWidth();
    const float ky = static_cast<float>(plat::DisplayHeight()) / plat::VirtualHeight();
    return {static_cast<int>((x + plat::AspectOriginX()) * kx),
            static_cast<int>((y + plat::AspectOriginY()) * ky)};
}

/// The relative luminance of the middle half of a cell, its pixels averaged.
double cellLuminance(const std::vector<std::uint8_t>& rgba, const TATile& cell) {
    const float quarter = static_cast<float>(cellUnits(cell.size)) / 4;
    const auto [left, top] = pixelOf(cell.x - quarter, cell.y - quarter);
    const auto [right, bottom] = pixelOf(cell.x + quarter, cell.y + quarter);
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    double sum = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::uint8_t* p = &rgba[(std::size_t(y) * plat::DisplayWidth() + x) * 4];
            sum += 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
        }
    }
    return sum / ((right - left) * (bottom - top));
}

TEST_F(Tips, EachPlacementOfTheDemonstrationIsPlainAtEitherDisplaySize) {
    // The three ways of "2 1" on the tutorial's row: its cells stood barely darker than the
    // others and the arcs were one pixel wide.
    level = LoadLevel(rig::Resources() + "data/levelSA/level-tutorial-2.lvl", 0);
    mainGame->setLevel(level.get());
    const std::string pattern = "11010";
    struct Display {
        int width, height, aspectMode;
    };
    for (const Display display : {Display{1024, 768, 3}, Display{1440, 900, 2}}) {
        SCOPED_TRACE(std::to_string(display.width) + "x" + std::to_string(display.height));
        ASSERT_TRUE(plat::OpenDisplay(display.width, display.height, false));
        plat::SetAspectResolution(1024, 768, display.aspectMode);
        running({"SHOW-ME", "SHOW-ROW-POSIBILITY 1 2_AND_1_ROW 1000 x " + pattern});
        frame(25);  // faded in
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        mainGame->draw();
        const std::vector<std::uint8_t> rgba = rig::DrawnPixels();

        for (int c = 0; c < 5; ++c) {
            if (pattern[c] == '0') continue;
            for (int other = 0; other < 5; ++other) {
                if (pattern[other] != '0') continue;
                const double lit = cellLuminance(rgba, cell(1, c)),
                             dark = cellLuminance(rgba, cell(1, other));
                EXPECT_GE((lit + 0.05) / (dark + 0.05), 2.5)
                    << "column " << c << " beside " << other;
            }
        }
        // Each arc, across its highest stretch, is a few pixels of its colour thick.
        for (const TDemonstrationArc& arc : demonstrationArcs("2_AND_1_ROW")[0]) {
            const float midX = (arc.x1 + arc.x2) / 2;
            const float midY = (arc.y1 + 2 * (arc.y1 - 60) + arc.y2) / 4;  // the curve at t = 0.5
            const auto [x, y] = pixelOf(midX, midY);
            int thick = 0;
            for (int dy = -10; dy <= 10; ++dy) {
                const std::uint8_t* p = &rgba[(std::size_t(y + dy) * display.width + x) * 4];
                const auto near = [](int channel, float want) {
                    return std::abs(channel - want) < 70;
                };
                thick += near(p[0], arc.colour.r) && near(p[1], arc.colour.g) &&
                         near(p[2], arc.colour.b);
            }
            EXPECT_GE(thick, 3) << "the arc to " << arc.x2;
        }
    }
    plat::OpenDisplay(1024, 768, false);
    plat::SetAspectResolution(1024, 768, 3);
}

TEST_F(Tips, ADemonstrationWithoutPatternsEndsAtOnce) {
    TTutorialTip& tip = running({"SHOW-ROW-POSIBILITY 1 3_ROW 100", "SHOW-ME"});
    frame();
    frame();
    EXPECT_EQ(tip.actPosibility, nullptr);
    EXPECT_EQ(tip.dA, 1);
}

TEST_F(Tips, StartingAgainKeepsTheActionItWasCutShortIn) {
    TTutorialTip& tip = running({"SHOW-ME", "WAIT 10000", "ARROW 1 1 0"});
    frame();
    tutorial->actTip = nullptr;  // the game screen's loop ended
    plat::headless::Advance(20000);
    tutorial->startTutorial(tip);
    EXPECT_EQ(tip.a, 0);
    EXPECT_TRUE(tip.arrows.empty());
    frame();  // the old wait is long over: the refilled queue runs at once
    EXPECT_EQ(tip.dA, 1);
    EXPECT_EQ(tip.actAction, (TTipCommand{"WAIT", "10000"}));
}

// ---- The script file ----------------------------------------------------------------

class Script : public ::testing::Test {
protected:
    void SetUp() override {
        rig::CreateGame(1024, 768);
        shippedResources = bDir;
        bDir = rig::MakeTempDir() + "/";
    }
    void TearDown() override { bDir = shippedResources; }
    void write(const std::string& path, const std::string& text) {
        rig::WriteFile(bDir + path, text);
    }

    std::string shippedResources;
};

TEST_F(Script, ReadsEveryTipWithItsDefaults) {
    write("txt/en/tips.txt", "first#ENTER##ENTER#third#ENTER#\nsecond\n");
    write("data/tutorial.dat",
          "tutorial {\n\ti = 4\n\ttxtFile = \"txt/#LANG#/tips.txt\"\n"
          "\ttut1 {\n\t\tid = \"lower\"\n\t\ttxt = 1\n\t\ttryb = 1\n\t\tscreen = \"main-game\"\n"
          "\t\tlevel = 2\n\t\tfont = \"medium\"\n\t\tpos = \"position 120.9 500\"\n"
          "\t\tconds = 2\n\t\tcondition1 = \"FADE 0\"\n\t\tactions = 1\n"
          "\t\taction1 = \"SHOW-ME\"\n\t}\n"
          "\ttut2 {\n\t\tid = \"B\"\n\t\ttxt = 2.7\n\t\tlevel = -1\n\t\tfont = \"HUGE\"\n"
          "\t\tpos = \"POSITION 7\"\n\t}\n"
          "\ttut3 {\n\t\tid = \"C\"\n\t\tpos = \"POSITION -2500 -2500\"\n\t}\n}\n");
    tutorial->setup();
    ASSERT_EQ(tutorial->tipsList.size(), 2u);
    ASSERT_EQ(tutorial->specialTipsList.size(), 2u);
    const TTutorialTip& first = *tutorial->tipsList[0];
    EXPECT_EQ(first.id, "LOWER");
    EXPECT_EQ(first.screen, "MAIN-GAME");
    EXPECT_EQ(first.txts, (std::vector<std::string>{"first", "", "third"}));
    EXPECT_EQ(first.font, tutorial->font[1]);
    EXPECT_EQ(first.dim.x, 120);
    EXPECT_EQ(first.dim.y, 500);
    EXPECT_EQ(first.conditions, (std::vector<TTipCommand>{{"FADE", "0"}, {}}));
    const TTutorialTip& second = *tutorial->tipsList[1];
    EXPECT_EQ(second.txt, "second");
    EXPECT_EQ(second.font, tutorial->font[0]);
    EXPECT_EQ(second.dim.y, TTutorialTip::kDefaultBox.y);  // a position short of its y
    const TTutorialTip& automatic = *tutorial->specialTipsList[0];
    EXPECT_EQ(automatic.dim.x, TTutorialTip::kAutoPosition);
    EXPECT_EQ(automatic.txt, "(BEYOND TEXT ARRAY LENGTH!)");
    const TTutorialTip& missing = *tutorial->specialTipsList[1];  // tut4 is not there
    EXPECT_EQ(missing.id, "");
    EXPECT_EQ(missing.dim.y, TTutorialTip::kDefaultBox.y);
    EXPECT_TRUE(missing.allActions.empty());
}

TEST_F(Script, NeedsItsTextFileOnlyWhenItHasTips) {
    write("data/tutorial.dat", "tutorial {\n\ti = 0\n\ttxtFile = \"txt/none.txt\"\n}\n");
    tutorial->setup();
    EXPECT_TRUE(tutorial->tipsList.empty());
    write("data/tutorial.dat", "tutorial {\n\ti = 1\n\ttxtFile = \"txt/none.txt\"\n}\n");
    EXPECT_THROW(tutorial->setup(), plat::ReadError);
}

// Damaged counts, as fuzzing the reader makes them: a huge one once held the loading up
// for minutes, making empty tips or lines until the memory ran out.
TEST_F(Script, DamagedCountsReadAtMostAThousand) {
    write("txt/en/tips.txt", "a\n");
    const std::string head = "tutorial {\n\ttxtFile = \"txt/#LANG#/tips.txt\"\n";
    const struct {
        std::string script;
        std::size_t tips;   // in both lists
        std::size_t lines;  // of each list of the first tip
    } kCases[] = {
        {head + "\ti = 2000000000\n}\n", 1000, 0},
        {head + "\ti = 1e30\n}\n", 1000, 0},
        {head + "\ti = 1\n\ttut1 {\n\t\tconds = 2000000000\n\t\tactions = 99999999\n" +
             "\t\teraseConds = 1e12\n\t}\n}\n",
         1, 1000},
    };
    for (const auto& c : kCases) {
        write("data/tutorial.dat", c.script);
        tutorial->setup();
        EXPECT_EQ(tutorial->tipsList.size() + tutorial->specialTipsList.size(), c.tips) << c.script;
        const TTutorialTip& first = *tutorial->specialTipsList.at(0);
        EXPECT_EQ(first.conditions.size(), c.lines) << c.script;
        EXPECT_EQ(first.allActions.size(), c.lines) << c.script;
        EXPECT_EQ(first.eraseConds.size(), c.lines) << c.script;
    }
}

}  // namespace
