// Both tutorials played from a new profile by a pupil who does only what each tip asks,
// once straight through and once with a restart in the middle of every level: every tip
// shows, in order, none is left pending, and the tutorial hands over to the map.

#include "tutorial_fixture.h"

namespace tutorialtest {
namespace {

using Cells = std::vector<std::pair<int, int>>;
constexpr long kFrameLimit = 60 * 60 * 15;
const std::string kShots = "/tmp/tessarin-tutorial-";

std::map<std::string, Pupil::Lesson> kestravaLessons() {
    return {
        {"K1-WELCOME", [](Pupil& p) { p.clickToGoOn(); }},
        {"K1-CLUES", [](Pupil& p) { p.clickToGoOn(); }},
        {"K1-UNCOVER",
         [](Pupil& p) {
             p.clickCells({{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}});
         }},
        {"K1-DRAG",
         [](Pupil& p) {
             p.drag({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
         }},
        {"K1-BREAK",
         [](Pupil& p) {
             p.drag({{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}, plat::kRightButton);
         }},
        {"K1-ALONE", [](Pupil& p) { p.finishAlone(); }},
        {"K2-TWO-RUNS", [](Pupil& p) { p.clickToGoOn(); }},
        {"K2-THREE-WAYS",
         [](Pupil& p) {
             p.player.wait(200);  // the three ways, once over
             p.clickToGoOn();
         }},
        {"K2-OVERLAP",
         [](Pupil& p) {
             p.clickCells({{1, 1}});
         }},
        {"K2-THREE",
         [](Pupil& p) {
             p.clickCells({{2, 2}});
         }},
        {"K2-ALONE", [](Pupil& p) { p.finishAlone(); }},
        {"K3-ROWS",
         [](Pupil& p) {
             p.drag({{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}});
             p.drag({{2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}});
         }},
        {"K3-MISTAKE",
         [](Pupil& p) {
             p.clickCells({{4, 0}});
         }},
        {"K3-MISTAKES", [](Pupil& p) { p.clickToGoOn(); }},
        {"K3-TICK",
         [](Pupil& p) {
             p.clickAt(kTickX, kToolsY);
             p.clickCells({{0, 0}, {3, 0}});
         }},
        {"K3-HAND",
         [](Pupil& p) {
             p.clickAt(kHandX, kToolsY);
             p.clickCells({{3, 1}});
         }},
        {"K3-HINT", [](Pupil& p) { p.clickAt(kFirstHintX, kFirstHintY); }},
        {"K3-ALONE", [](Pupil& p) { p.finishAlone(); }},
    };
}

std::map<std::string, Pupil::Lesson> dovodLessons() {
    const auto block = [](int r0, int c0, int rows, int cols) {
        Cells cells;
        for (int r = r0; r < r0 + rows; ++r) {
            for (int c = 0; c < cols; ++c)
                cells.push_back({r, (r - r0) % 2 ? c0 + cols - 1 - c : c0 + c});
        }
        return cells;
    };
    return {
        {"D1-WELCOME", [](Pupil& p) { p.clickToGoOn(); }},
        {"D1-NINE", [block](Pupil& p) { p.drag(block(0, 0, 3, 3)); }},
        {"D1-ALONE", [](Pupil& p) { p.finishAlone(); }},
        {"D2-EDGE", [block](Pupil& p) { p.drag(block(0, 0, 3, 2)); }},
        {"D2-CORNER", [](Pupil& p) { p.finishAlone(); }},
        {"D3-ZERO", [](Pupil& p) { p.clickToGoOn(); }},
        {"D3-SIX", [block](Pupil& p) { p.drag(block(0, 0, 3, 2)); }},
        {"D3-ALONE", [](Pupil& p) { p.finishAlone(); }},
        {"D4-PAIR", [](Pupil& p) { p.clickToGoOn(); }},
        {"D4-XMARK",
         [](Pupil& p) {
             p.drag({{2, 0}}, plat::kRightButton);  // the cells beside the 3, not the clue
             p.drag({{2, 2}}, plat::kRightButton);
             p.clickToGoOn();
         }},
        {"D4-MIDDLE",
         [](Pupil& p) {
             p.drag({{1, 0}, {1, 1}, {1, 2}});
         }},
        {"D4-ALONE", [](Pupil& p) { p.finishAlone(); }},
        {"D5-COLOURS", [](Pupil& p) { p.clickToGoOn(); }},
        {"D5-RED", [block](Pupil& p) { p.drag(block(0, 0, 3, 3)); }},
        {"D5-GREEN", [](Pupil& p) { p.finishAlone(); }},
        {"D6-SHOW", [](Pupil& p) { p.clickAt(kShowX, kShowY); }},
        {"D6-ALONE", [](Pupil& p) { p.finishAlone(); }},
        {"D7-HINT",
         [](Pupil& p) {
             p.clickAt(kFirstHintX, kFirstHintY);
             p.player.moveTo(fillAt(1, 1)).wait(2).tap();
         }},
        {"D7-ALONE", [](Pupil& p) { p.finishAlone(); }},
    };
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
    pupil.shootTips([](const std::string& id) { return kShots + id + ".png"; });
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
    // On each level, a tip in its middle: the board is fresh, the tips before it done.
    std::vector<std::string> restartedAt;
    for (int level = 1; level <= GetParam().tutorialLevels; ++level) {
        std::vector<std::string> ids;
        for (const auto& tip : tutorial->tipsList) {
            if (tip->tryb == GetParam().tryb && tip->numerLevelu == level) ids.push_back(tip->id);
        }
        ASSERT_GE(ids.size(), 2u) << "level " << level;
        pupil.leaveAt(ids[ids.size() / 2], "restart");
        restartedAt.push_back(ids[ids.size() / 2]);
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

}  // namespace
}  // namespace tutorialtest
