// Picross cells: scheduled decisions judged when due, their score, mistake marks and
// earned hint pickups, hints, locks and tutorial tasks; and the hint buttons they charge.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/flying_tiles.h"
#include "effects/mistake_marks.h"
#include "frame/mouse.h"
#include "game/hints.h"
#include "puzzle_fixture.h"

namespace {

using puzzletest::picrossFile;
using puzzletest::PuzzleTest;

// Plays a two by two board with picture cells on one diagonal and empty cells on the other. Earned
// pickups are caught by a replaced createNewAddHint, so a test can count them without any flight
// taking place.
class PicrossCells : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        // The list of mistake marks is global, so marks left by an earlier test would spoil the
        // counts.
        flyingRocksList.clear();
        pickups.clear();
        createNewAddHint = [this](float x, float y) { pickups.emplace_back(x, y); };
        level = picrossFile({"#.", ".#"}).load();
        play(level);
    }
    void TearDown() override {
        // The callback holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        createNewAddHint = nullptr;
        flyingRocksList.clear();
        PuzzleTest::TearDown();
    }

    TATile& picture() { return *level->atiles[0][0]; }
    TATile& blank() { return *level->atiles[0][1]; }

    // Owns the level, while the game screen holds only a plain pointer to it. Whoever replaces the
    // level must call play again before the game screen uses it.
    std::unique_ptr<TLevel> level;
    std::vector<std::pair<float, float>> pickups;
};

TEST_F(PicrossCells, ScheduledDecisionsAreTakenWhenDue) {
    // The request only schedules the decision, 150 ms ahead on the virtual clock. It is update
    // that carries it out.
    picture().ShowMe(150);
    picture().update();
    EXPECT_FALSE(picture().odkryte);
    EXPECT_EQ(picture().state, TATile::Pending::Show);
    // A second request neither replaces nor moves the first.
    picture().BrakeMe(0);
    // One millisecond short of the delay nothing happens; at 149 + 1 = 150 the decision is due, so
    // the limit itself counts.
    wait(149);
    picture().update();
    EXPECT_FALSE(picture().odkryte);
    wait(1);
    picture().update();
    EXPECT_TRUE(picture().odkryte);
    EXPECT_FALSE(picture().zepsute);
    EXPECT_EQ(picture().state, TATile::Pending::None);
    // Decided is final.
    picture().BrakeMe(0);
    EXPECT_EQ(picture().state, TATile::Pending::None);
}

// A right decision scores 10 and a wrong one nothing. Only a correctly uncovered picture cell
// earns a pickup, and only a mistake sends out a mark.
TEST_F(PicrossCells, DecisionsAreJudgedScoredAndSignalled) {
    struct Case {
        const char* what;
        int r, c;
        bool uncover;
        bool wrong;
        int score;
        std::size_t pickups, marks;
    } cases[] = {
        {"uncover a picture cell", 0, 0, true, false, 10, 1, 0},
        {"break an empty cell", 0, 1, false, false, 10, 0, 0},
        {"uncover an empty cell", 1, 0, true, true, 0, 0, 1},
        {"break a picture cell", 1, 1, false, true, 0, 0, 1},
    };
    for (const auto& c : cases) {
        // The assignment destroys the previous level, which the game screen still points to, so
        // play has to follow at once.
        level = picrossFile({"#.", ".#"}).load();
        play(level);
        flyingRocksList.clear();
        pickups.clear();
        TATile& cell = *level->atiles[c.r][c.c];
        if (c.uncover) {
            cell.ShowMe(0);
        } else {
            cell.BrakeMe(0);
        }
        // Even a delay of 0 waits for the next update.
        cell.update();
        EXPECT_TRUE(cell.odkryte) << c.what;
        EXPECT_TRUE(cell.isDone()) << c.what;
        EXPECT_EQ(cell.zepsute, c.wrong) << c.what;
        EXPECT_EQ(level->score, c.score) << c.what;
        EXPECT_EQ(pickups.size(), c.pickups) << c.what;
        EXPECT_EQ(flyingRocksList.size(), c.marks) << c.what;
        // The mistake itself counts only when the mark lands.
        EXPECT_EQ(level->mistakes, 0) << c.what;
    }
}

TEST_F(PicrossCells, NoPickupsOnTheTutorialStageOrForAHint) {
    profile_.tryb = 1;
    profile_.actStageId_Picross = 0;
    picture().ShowMe(0);
    picture().update();
    EXPECT_EQ(level->score, 10);
    EXPECT_TRUE(pickups.empty());

    // Back on a campaign stage, so a missing pickup below can only be due to the hint.
    profile_.actStageId_Picross = 2;
    TATile& other = *level->atiles[1][1];
    other.Resolve();  // a hint: the right decision, at the next update
    EXPECT_FALSE(other.odkryte);
    other.update();
    EXPECT_TRUE(other.odkryte);
    EXPECT_FALSE(other.zepsute);
    // The hint's decision still scores its 10 points, on top of the 10 from the first cell.
    EXPECT_EQ(level->score, 20);
    EXPECT_TRUE(pickups.empty());

    // On an empty cell the right decision is to break it, so Resolve has to choose the action from
    // the cell's content.
    blank().Resolve();
    blank().update();
    EXPECT_TRUE(blank().odkryte);
    EXPECT_FALSE(blank().zepsute);
}

TEST_F(PicrossCells, LocksAndTasksRefuseRequestsThatAreNotRemembered) {
    // A request made under the lock is dropped, not postponed: after unlocking, update finds
    // nothing to carry out.
    level->turnOffAll();
    picture().ShowMe(0);
    level->turnOnAll();
    picture().update();
    EXPECT_FALSE(picture().odkryte);

    // The first argument names the action the cell will accept, the second what becomes of the
    // highlight once the task is done: "light-down" fades it out, "stay" keeps it lit.
    picture().setZadanie("uncover", "light-down");
    picture().lightMeUp();
    for (int i = 0; i < 20; ++i) picture().update();
    EXPECT_FLOAT_EQ(picture().lightUPa, 1);
    picture().BrakeMe(0);  // the task refuses the wrong action
    EXPECT_EQ(picture().state, TATile::Pending::None);
    picture().ShowMe(0);
    picture().update();
    EXPECT_TRUE(picture().odkryte);
    EXPECT_EQ(picture().zadanie, "");
    EXPECT_FLOAT_EQ(picture().dLightUpA, 0);  // the highlight fades out

    blank().setZadanie("BROKE", "stay");
    blank().lightMeUp();
    blank().ShowMe(0);
    EXPECT_EQ(blank().state, TATile::Pending::None);
    blank().BrakeMe(0);
    blank().update();
    EXPECT_EQ(blank().zadanie, "");
    EXPECT_FLOAT_EQ(blank().dLightUpA, 1);

    // A task name that matches neither action refuses nothing. This cell is empty, so uncovering
    // it is a mistake, and the task remains even so.
    TATile& odd = *level->atiles[1][0];
    odd.setZadanie("WAVE", "");
    odd.ShowMe(0);
    odd.update();
    EXPECT_TRUE(odd.odkryte);
    EXPECT_EQ(odd.zadanie, "WAVE");  // never ends by itself
}

TEST_F(PicrossCells, DecisionPopSwellsAndSettlesInTwentyFrames) {
    picture().ShowMe(0);
    picture().update();
    EXPECT_FLOAT_EQ(picture().per, 0.05f);
    float largest = 1;
    // Starts at 1 because the update that took the decision already moved per to 0.05. At 0.05 a
    // frame, 1 is reached after 20 frames.
    int frames = 1;
    while (picture().per < 1) {
        picture().update();
        largest = std::max(largest, picture().drawScale);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    // The tolerance is there because the scale is sampled once a frame and may step over the exact
    // peak.
    EXPECT_NEAR(largest, 1.3f, 0.01f);
    EXPECT_FLOAT_EQ(picture().drawScale, 1);
    EXPECT_FLOAT_EQ(picture().drawAlpha, 1);
}

TEST_F(PicrossCells, HoverTakesTheCellBoxEdgesIncluded) {
    mouse = std::make_unique<TMouse>();
    const TATile& cell = picture();
    struct Case {
        // Offsets from the cell's centre. The box reaches 30 to either side, so 30 is still inside
        // and 31 is not.
        float dx, dy;
        bool over;
    } cases[] = {{0, 0, true}, {-30, -30, true}, {30, 30, true}, {31, 0, false}, {0, -31, false}};
    for (const auto& c : cases) {
        mouse->x = cell.x + c.dx;
        mouse->y = cell.y + c.dy;
        EXPECT_EQ(picture().update(), c.over) << c.dx << ", " << c.dy;
    }
    // The mouse is global, so it is removed again for the tests that follow.
    mouse.reset();
}

TEST_F(PicrossCells, ACellHandedToAFlightNoLongerUpdatesItself) {
    picture().ShowMe(0);
    auto flight =
        CreateFlyingATile(level->atiles[0][0], 0, 0, 0, 800, 0, 800, 1, 1, 1, 1, 0, 0, 1000, 0);
    // The pending decision with delay 0 would be taken by this update if the cell still ran
    // itself.
    EXPECT_FALSE(picture().update());
    EXPECT_FALSE(picture().odkryte);
    flyingTiles.clear();
}

TEST_F(PicrossCells, SharedGlowSweepsWithoutPause) {
    // The glow is static and shared by the cells, so its value and target are set here and do not
    // depend on earlier tests.
    TATile::lightAnim = TATile::dLightAnim = 0;
    TATile::updateTileAnim();  // at its target: turns round
    std::vector<float> seen;
    for (int i = 0; i < 40; ++i) {
        TATile::updateTileAnim();
        seen.push_back(TATile::lightAnim);
    }
    // The glow climbs by 0.05 a step: half way at the tenth, full at the twentieth. Reaching 0
    // again at the fortieth leaves no spare step for a pause at the top.
    EXPECT_FLOAT_EQ(seen[19], 1);
    EXPECT_FLOAT_EQ(seen[39], 0);
    EXPECT_FLOAT_EQ(seen[9], 0.5f);
}

// ---- Hint buttons -------------------------------------------------------------------

class HintButtons : public PuzzleTest {
protected:
    /// A level whose buttons have these target charges; a negative one is charged.
    std::unique_ptr<TLevel> withButtons(std::vector<float> charges) {
        auto level =
            picrossFile({"#"}).set("hints", {0, static_cast<float>(charges.size())}).load();
        for (std::size_t i = 0; i < charges.size(); ++i) {
            // A t of 0 means charged and 1 means used. The level file cannot express partial
            // charges, so they are set on the loaded buttons directly.
            level->hints[i]->t = charges[i] < 0 ? 0 : 1;
            level->hints[i]->dMyLoad = std::max(charges[i], 0.0f);
        }
        return level;
    }
};

TEST_F(HintButtons, PickupsFillTheButtonNearestToFullFirst) {
    struct Case {
        const char* what;
        std::vector<float> charges;
        // A pickup adds 0.25, and those in flight count as if landed. 0.75 with one on its way is
        // full, so the next goes elsewhere; 0.25 with two reaches only 0.75 and can take another.
        std::vector<int> inFlight;  // the buttons that pickups are already flying to
        int target;                 // -1: none
    } cases[] = {
        {"no buttons", {}, {}, -1},
        {"all charged", {-1, -1}, {}, -1},
        {"the fullest", {0.25f, 0.5f, 0}, {}, 1},
        {"the first among equals", {0.5f, 0.5f}, {}, 0},
        {"a charged one is skipped", {-1, 0}, {}, 1},
        {"one on its way fills it", {0.75f, 0.25f}, {0}, 1},
        {"enough on their way", {0.5f}, {0, 0}, -1},
        {"two of three on their way", {0.25f}, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        auto level = withButtons(c.charges);
        std::vector<const THint*> inFlight;
        // A button may be listed twice, once for each pickup flying to it.
        for (int i : c.inFlight) inFlight.push_back(level->hints[i].get());
        const THint* expected = c.target < 0 ? nullptr : level->hints[c.target].get();
        EXPECT_EQ(level->getUnloadedHint(inFlight), expected) << c.what;
    }
}

TEST_F(HintButtons, ALandedPickupChargesTheFullestUsedButton) {
    auto level = withButtons({0.5f, 0.75f, 0.75f});
    // Buttons 1 and 2 tie at 0.75, and the first of them wins: 0.75 + 0.25 = 1. The second call
    // fills button 2, and only then does button 0 rise from 0.5 to 0.75.
    level->AddHintPower();
    EXPECT_TRUE(level->hints[1]->loaded());  // exactly full: charged again
    EXPECT_FLOAT_EQ(level->hints[1]->dMyLoad, 1);
    EXPECT_FALSE(level->hints[2]->loaded());
    level->AddHintPower();
    EXPECT_TRUE(level->hints[2]->loaded());
    level->AddHintPower();
    EXPECT_FLOAT_EQ(level->hints[0]->dMyLoad, 0.75f);

    // Through the game screen, and with nothing to charge.
    auto none = withButtons({});
    play(none);
    // With no button to charge, the landed pickup must simply have no effect.
    mainGame->AddHintPower();
    EXPECT_EQ(none->getMinUnlodedHint(), nullptr);
}

}  // namespace
