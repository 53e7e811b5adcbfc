// Both tutorials played from a new profile by a pupil who does only what each tip asks,
// once straight through and once with a restart in the middle of every level: every tip
// shows, in order, none is left pending, and the tutorial hands over to the map.

#include <cstdlib>

#include "tutorial_fixture.h"
#include "tutorial_lessons.h"

namespace tutorialtest {
namespace {

constexpr long kFrameLimit = 60 * 60 * 15;

/// Where each tip's screenshot goes: this prefix, the tip's id and ".png". Set
/// TESSARIN_TUTORIAL_SHOTS to keep the pictures of two checkouts apart.
std::string shotPrefix() {
    const char* prefix = std::getenv("TESSARIN_TUTORIAL_SHOTS");
    return prefix && *prefix ? prefix : "/tmp/tessarin-tutorial-";
}

struct Run {
    const char* name;
    int tryb;
    std::map<std::string, Pupil::Lesson> (*lessons)();
    int tutorialLevels;
};

class TutorialPlay : public ::testing::TestWithParam<Run> {
protected:
    void SetUp() override { bootWithTutorial(); }
    void TearDown() override { plat::headless::OnFrame({}); }

    TProfile& profile() { return *profileManager->profile; }
    void startRun() {
        if (GetParam().tryb == kTrybPicross) {
            profile().QUEST_StartNewPicross();
        } else {
            profile().QUEST_StartNewFill();
        }
    }
    bool anyTipOfThisKindPending() {
        for (const std::string& id : profile().lekcjeTutoriala) {
            if (tutorial->getTipById(id)->tryb == GetParam().tryb) return true;
        }
        return false;
    }
};

TEST_P(TutorialPlay, EveryTipShowsInOrderAndTheTutorialEndsOnTheMap) {
    Pupil pupil(GetParam().lessons());
    pupil.shootTips(
        [prefix = shotPrefix()](const std::string& id) { return prefix + id + ".png"; });
    startRun();
    EXPECT_EQ(playThrough(pupil, kFrameLimit), "MAP-SCREEN");
    EXPECT_EQ(pupil.shown, tipIdsOf(GetParam().tryb));
    EXPECT_FALSE(anyTipOfThisKindPending());
    const int stage =
        GetParam().tryb == kTrybPicross ? profile().actStageId_Picross : profile().actStageId_Fill;
    EXPECT_EQ(stage, 1);
}

TEST_P(TutorialPlay, ARestartInTheMiddleOfEachLevelLeavesNoTipStuck) {
    Pupil pupil(GetParam().lessons());
    // On each level, a tip in its middle: the board is fresh, the tips before it done. The
    // click on Pause would itself end a tip that waits for a click, so it is the nearest
    // tip at or before the middle that waits for the board.
    const auto waitsForAClick = [](const TTutorialTip& tip) {
        return tip.eraseConds.size() == 1 && tip.eraseConds[0][0] == "MOUSE";
    };
    std::vector<std::string> restartedAt;
    for (int level = 1; level <= GetParam().tutorialLevels; ++level) {
        std::vector<const TTutorialTip*> onLevel;
        for (const auto& tip : tutorial->tipsList) {
            if (tip->tryb == GetParam().tryb && tip->numerLevelu == level) {
                onLevel.push_back(tip.get());
            }
        }
        ASSERT_GE(onLevel.size(), 2u) << "level " << level;
        std::size_t middle = onLevel.size() / 2;
        while (middle > 0 && waitsForAClick(*onLevel[middle])) --middle;
        pupil.leaveAt(onLevel[middle]->id, "restart");
        restartedAt.push_back(onLevel[middle]->id);
    }
    startRun();
    EXPECT_EQ(playThrough(pupil, kFrameLimit), "MAP-SCREEN");
    EXPECT_EQ(pupil.left, restartedAt);
    EXPECT_EQ(pupil.shown, tipIdsOf(GetParam().tryb));
    EXPECT_FALSE(anyTipOfThisKindPending());
}

TEST_P(TutorialPlay, AContinuedTutorialLevelShowsAllItsTipsAgainInOrder) {
    // Left for the title screen in the middle of level 1, then continued.
    std::vector<std::string> levelOne;
    for (const auto& tip : tutorial->tipsList) {
        if (tip->tryb == GetParam().tryb && tip->numerLevelu == 1) levelOne.push_back(tip->id);
    }
    Pupil pupil(GetParam().lessons());
    const std::string leftAt = levelOne[levelOne.size() / 2];
    pupil.leaveAt(leftAt, "mainMenu");
    startRun();
    ASSERT_EQ(playThrough(pupil, kFrameLimit), "MAIN-MENU");
    const std::vector<std::string> before = pupil.shown;
    pupil.shown.clear();
    ASSERT_EQ(profile().QUEST_Continue(), "MAIN-GAME");
    EXPECT_EQ(playThrough(pupil, kFrameLimit), "MAP-SCREEN");

    EXPECT_EQ(before,
              std::vector<std::string>(levelOne.begin(), levelOne.begin() + levelOne.size() / 2));
    EXPECT_EQ(pupil.shown, tipIdsOf(GetParam().tryb));
    EXPECT_FALSE(anyTipOfThisKindPending());
}

INSTANTIATE_TEST_SUITE_P(BothKinds, TutorialPlay,
                         ::testing::Values(Run{"Kestrava", kTrybPicross, kestravaLessons, 3},
                                           Run{"Dovod", kTrybFill, dovodLessons, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The Dovod tutorial from a new run, with some of the pupil's lessons changed.
class DovodTutorial : public ::testing::Test {
protected:
    void SetUp() override {
        bootWithTutorial();
        profileManager->profile->QUEST_StartNewFill();
    }
    void TearDown() override { plat::headless::OnFrame({}); }
};

TEST_F(DovodTutorial, ANumbersOwnCellRefusesOtherPaintAsItsTipSays) {
    auto lessons = dovodLessons();
    std::string said;
    bool redPicked = false, refused = false, blinked = false, wentOn = false;
    lessons["D5-OWN-CELL"] = [&](Pupil& p) {
        said = plat::UpperCase(tutorial->actTip->txt);
        redPicked = mainGame->pickedColor == mainGame->level->fillCell(1, 1)->number;
        p.player.moveTo(fillAt(3, 2)).wait(1).tap().wait(2).then([&] {
            refused = mainGame->level->fillCell(3, 2)->putColor == nullptr;
            blinked = mainGame->level->fillCell(3, 2)->refusalBlink() > 0;
            wentOn = tutorial->actTip && tutorial->actTip->erase;
        });
    };
    Pupil pupil(lessons);
    EXPECT_EQ(playThrough(pupil, kFrameLimit), "MAP-SCREEN");
    EXPECT_NE(said.find("OWN CELL TAKES ONLY"), std::string::npos) << said;
    EXPECT_NE(said.find("PICK RED AND CLICK THE GREEN 3"), std::string::npos) << said;
    EXPECT_TRUE(redPicked);
    EXPECT_TRUE(refused) << "the green 3's cell took red";
    EXPECT_TRUE(blinked);
    EXPECT_TRUE(wentOn);
}

// A player who closes the tip before with a click on green: the own-cell tip waits until
// its cell has refused red, so it never ends on a click that showed nothing.
TEST_F(DovodTutorial, TheOwnCellTipWaitsForARefusalWhateverPaintIsPicked) {
    auto lessons = dovodLessons();
    bool stayedOpen = false, wentOn = false;
    lessons["D5-COLOURS"] = [](Pupil& p) { p.pickPalette(2); };  // green, which closes it too
    lessons["D5-OWN-CELL"] = [&](Pupil& p) {
        p.player.moveTo(fillAt(3, 2)).wait(1).tap().wait(2).then([&] {
            stayedOpen = tutorial->actTip && tutorial->actTip->id == "D5-OWN-CELL" &&
                         !tutorial->actTip->erase;
        });
        p.drag({{3, 2}});  // the green paint off again
        p.pickPalette(1);
        p.player.moveTo(fillAt(3, 2)).wait(1).tap().wait(2).then([&] {
            wentOn = tutorial->actTip && tutorial->actTip->erase;
        });
    };
    Pupil pupil(lessons);
    EXPECT_EQ(playThrough(pupil, kFrameLimit), "MAP-SCREEN");
    EXPECT_TRUE(stayedOpen) << "a click that painted the green 3 green ended the tip";
    EXPECT_TRUE(wentOn);
}

TEST_F(DovodTutorial, TheStrayBandWaitsUntilTheTutorialHasTaughtStrays) {
    // A stray beside a board whose numbers are all met, before the strays tip (level 1)
    // and after it (level 5): the button is offered both times, its band only the second.
    struct Seen {
        bool button = false, band = false;
    };
    Seen before, after;
    const auto look = [](Seen& seen) {
        return [&seen] {
            seen.button = mainGame->butA > 0;
            seen.band = mainGame->strayBandShows();
        };
    };
    auto lessons = dovodLessons();
    lessons["D1-ALONE"] = [&](Pupil& p) {
        p.drag({{0, 4}});  // no number sees this corner
        p.drag({{2, 3}, {2, 4}, {3, 4}, {3, 3}, {3, 2}, {4, 2}, {4, 3}, {4, 4}});
        p.player.wait(30).then(look(before));
        p.drag({{0, 4}});
        p.finishAlone();
    };
    lessons["D5-GREEN"] = [&](Pupil& p) {
        p.drag({{4, 0}});  // red, in the corner that the strays tip shows
        p.pickPalette(2);
        p.drag({{2, 3}, {2, 4}, {3, 4}, {3, 3}, {4, 3}, {4, 4}});
        p.player.wait(30).then(look(after));
        p.pickPalette(1);
        p.drag({{4, 0}});
        p.finishAlone();
    };
    Pupil pupil(lessons);
    EXPECT_EQ(playThrough(pupil, kFrameLimit), "MAP-SCREEN");
    EXPECT_TRUE(before.button);
    EXPECT_FALSE(before.band);
    EXPECT_TRUE(after.button);
    EXPECT_TRUE(after.band);
}

}  // namespace
}  // namespace tutorialtest
