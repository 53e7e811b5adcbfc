// The whole game, played to its end from an empty home: the program starts as it does for
// a player, and a player who knows every level's solution plays both tutorials and both
// campaigns through the map, the stage screens and the level summaries to each outro and
// the credits, with the pointer and the keys alone, on the virtual clock and without the
// developer keys. On the way the player loses a Picross level once, uses hints, and quits
// each kind in the middle of a level to continue it from the title screen. In the end the
// player quits, and the profile on disk shows both campaigns finished.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>

#include "campaign/credits.h"
#include "campaign/level_manager.h"
#include "campaign/level_summary.h"
#include "campaign/lose_screen.h"
#include "campaign/main_menu.h"
#include "campaign/outro_screen.h"
#include "campaign/pick_tryb.h"
#include "campaign/popup.h"
#include "campaign/quest_continue.h"
#include "campaign/stage.h"
#include "campaign/stage_screen.h"
#include "campaign_files.h"
#include "datafiles/rcm.h"
#include "frame/control.h"
#include "frame/folders.h"
#include "frame/program.h"
#include "game/hints.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "map/map_screen.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "profile/options.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"
#include "rig/game.h"
#include "rig/rig.h"
#include "rig/script_beside.h"
#include "tutorial/tutorial_lessons.h"

namespace playthrough {
namespace {

using tutorialtest::dovodLessons;
using tutorialtest::kestravaLessons;
using tutorialtest::Pupil;

using rig::ScriptBeside;

// How long, in frames of the virtual clock, each thing may take before the run counts as
// stuck.
constexpr long kShowLimit = 60 * 20;           // a screen or dialog to show
constexpr long kTutorialLimit = 60 * 60 * 15;  // a whole tutorial
constexpr long kBoardLimit = 60 * 60 * 5;      // a board to settle once played
constexpr long kCreditsWatch = 60 * 5;         // the credits roll before the player clicks

// The flag's hit box reaches 30 units left of its foot and 66 above it, 64 by 82 units.
constexpr int kFlagDX = 2, kFlagDY = -25;

/// A level of a campaign: its kind, its stage's id and its number on the stage, from 1.
struct Moment {
    int tryb, stage, level;
    bool operator==(const Moment&) const = default;
};
// Where the player goes off the straight road.
constexpr Moment kLoseHere{kTrybPicross, 1, 2};
constexpr Moment kQuitHere[] = {{kTrybPicross, 2, 3}, {kTrybFill, 2, 3}};

// ---- What the player sees -------------------------------------------------------------

TProfile& profile() {
    return *profileManager->profile;
}

bool titleShown() {
    return control->where == "MAIN-MENU" && mainMenu->alpha == 1 && mainMenu->fade == 0 &&
           mainMenu->dFade == 0;
}
bool dialogShown(const TEkran& dialog) {
    return dialog.alpha == 1 && dialog.dAlpha == 1;
}
bool stageScreenRunning() {
    const bool back = stageScreen->alpha == 0 && stageScreen->dAlpha == 0;
    const bool left = stageScreen->fade == 1 && stageScreen->dFade == 1;
    return !back && !left;
}
bool mapShown() {
    return control->where == "MAP-SCREEN" && mapScreen->fade == 0 && mapScreen->dFade == 0 &&
           !stageScreenRunning();
}
bool flagShown(int id) {
    const TStage* stage = levelManager->getStageById(id, profile().tryb);
    return stage && stage->unlockPer == 1;
}
bool stageShown(int id) {
    return stageScreen->stage && stageScreen->stage->id == id && dialogShown(*stageScreen) &&
           stageScreen->fade == 0 && stageScreen->dFade == 0;
}
/// The game screen plays the level of the moment, its opening over.
bool playing(const Moment& m) {
    if (control->where != "MAIN-GAME" || !mainGame->level) return false;
    if (mainGame->state != PlayState::Play || mainGame->fade != 0 || mainGame->dFade != 0) {
        return false;
    }
    const TProfile& p = profile();
    const bool picross = m.tryb == kTrybPicross;
    return p.tryb == m.tryb && (picross ? p.actStageId_Picross : p.actStageId_Fill) == m.stage &&
           (picross ? p.actLevelId_Picross : p.actLevelId_Fill) == m.level;
}
bool summaryShown() {
    return levelSummary->alpha == 1 && levelSummary->fade == 0 && levelSummary->dFade == 0;
}
bool outroPageShown() {
    return control->where == "END-OF-GAME" && outroScreen->pageAlpha == 1 &&
           outroScreen->alpha == 1 && outroScreen->fade == 0 && outroScreen->dFade == 0;
}

TLevel& board() {
    return *mainGame->level;
}
int decidedCells() {
    int n = 0;
    for (const auto& row : board().atiles) {
        for (const auto& cell : row) n += cell->isDone() ? 1 : 0;
    }
    return n;
}
bool anyCellPending() {
    for (const auto& row : board().atiles) {
        for (const auto& cell : row) {
            if (cell->state != TATile::Pending::None) return true;
        }
    }
    return false;
}
/// What the board shows: Picross cells decided, Fill cells painted (colour ids).
std::vector<int> boardShown() {
    std::vector<int> shown;
    for (const auto& row : board().atiles) {
        for (const auto& cell : row) shown.push_back(cell->isDone() ? 1 + cell->zepsute : 0);
    }
    for (const auto& row : board().tile) {
        for (const auto& cell : row) shown.push_back(cell->putColor ? cell->putColor->id : 0);
    }
    return shown;
}
const THint* firstChargedHint() {
    for (const auto& hint : board().hints) {
        if (hint->loaded()) return hint.get();
    }
    return nullptr;
}

// ---- The player -------------------------------------------------------------------------

class Player {
public:
    explicit Player(ScriptBeside& game) : game_(game) {}

    /// Each kind's tutorial and the first `stages` stages of its campaign: all of them to
    /// its outro and the credits, fewer back to the title screen from the map. Then quits.
    void playBothKinds(const std::vector<StageFile>& picross, const std::vector<StageFile>& fill,
                       std::size_t stages) {
        for (const int tryb : {kTrybPicross, kTrybFill}) {
            pickKind(tryb);
            playTutorial(tryb);
            playCampaign(tryb, tryb == kTrybPicross ? picross : fill, stages);
        }
        quit();
    }

    int levelsWon = 0;
    int creditsSeen = 0;
    int hintsUsed = 0;
    int lossesSeen = 0;
    int continued = 0;

private:
    // ---- Hands ----

    void waitFor(const std::function<bool()>& shown, const std::string& what,
                 long limit = kShowLimit) {
        game_.until(shown, limit, what);
    }

    // ---- Title screen ----

    /// From the title screen into the kind's mode; a kind with nothing to continue starts
    /// its tutorial at once.
    void pickKind(int tryb) {
        waitFor(titleShown, "the title screen");
        game_.clickWidget(mainMenu->gui.get(), "play");
        waitFor([] { return dialogShown(*pickTryb); }, "the mode picker");
        game_.clickWidget(pickTryb->gui.get(), tryb == kTrybPicross ? "kestrava" : "normal");
    }
    void continueKind(int tryb) {
        pickKind(tryb);
        waitFor([] { return dialogShown(*questContinue); }, "the continue dialog");
        game_.clickWidget(questContinue->gui.get(), "resume");
        ++continued;
    }
    void quit() {
        waitFor(titleShown, "the title screen at the end");
        game_.clickWidget(mainMenu->gui.get(), "x");
        waitFor([] { return dialogShown(*popUp); }, "the question before quitting");
        game_.key(plat::key::Enter);  // yes
        game_.until([] { return false; }, kShowLimit, "the program to end");
    }

    // ---- Tutorial ----

    void playTutorial(int tryb) {
        Pupil pupil(tryb == kTrybPicross ? kestravaLessons() : dovodLessons());
        game_.until([] { return control->where == "MAP-SCREEN"; }, kTutorialLimit,
                    "the tutorial to hand over to the map", [&] { pupil.frame(); });
        EXPECT_EQ(pupil.shown, tutorialtest::tipIdsOf(tryb)) << "the tips acted on";
    }

    // ---- Campaign ----

    void playCampaign(int tryb, const std::vector<StageFile>& stages, std::size_t count) {
        count = std::min(count, stages.size());
        for (std::size_t s = 0; s < count; ++s) {
            const StageFile& stage = stages[s];
            if (stage.levels.empty()) {
                game_.giveUp("stage " + std::to_string(stage.id) + " of kind " +
                             std::to_string(tryb) + " lists no level: the campaign cannot end");
            }
            openFromMap(stage);
            for (int number = 1; number <= static_cast<int>(stage.levels.size()); ++number) {
                const Moment here{tryb, stage.id, number};
                // After a won level the stage screen comes back on its own.
                if (number > 1) waitFor([&] { return stageShown(stage.id); }, "the stage screen");
                startLevel(number);
                waitFor([&] { return playing(here); }, "level " + describe(here));
                playLevel(here, stage.levels[number - 1]);
                waitFor(summaryShown, "the summary of " + describe(here), kBoardLimit);
                ++levelsWon;
                game_.clickWidget(levelSummary->gui.get(), "play");
            }
        }
        if (count == stages.size()) {
            watchOutroAndCredits();
        } else {
            waitFor(mapShown, "the map after stage " + std::to_string(stages[count - 1].id));
            game_.clickWidget(mapScreen->gui.get(), "MENU");
        }
    }

    void openFromMap(const StageFile& stage) {
        waitFor(mapShown, "the map before stage " + std::to_string(stage.id));
        // A newly unlocked flag fades in first.
        waitFor([&] { return flagShown(stage.id); },
                "the flag of stage " + std::to_string(stage.id));
        game_.click(static_cast<float>(stage.x + kFlagDX), static_cast<float>(stage.y + kFlagDY));
        waitFor([&] { return stageShown(stage.id); },
                "the screen of stage " + std::to_string(stage.id));
        EXPECT_EQ(stageScreen->dStoryA, 1) << "stage " << stage.id << " opens with its story";
        game_.clickWidget(stageScreen->gui.get(), "PLAY");  // the story goes
        waitFor([] { return stageScreen->storyA == 0; }, "the story to close");
    }

    /// By "PLAY" on odd levels and by the level's own button on even ones.
    void startLevel(int number) {
        if (number % 2 == 1 || number > TStageScreen::kLevelButtons) {
            game_.clickWidget(stageScreen->gui.get(), "PLAY");
        } else {
            const TDim& button = stageScreen->levelDims[number - 1];  // its centre
            game_.click(button.x, button.y);
        }
    }

    void playLevel(const Moment& here, const LevelFile& file) {
        expectBoardOf(file, here);
        if (here.tryb == kTrybPicross) game_.click(tutorialtest::kHandX, tutorialtest::kToolsY);
        if (here == kLoseHere) loseOnce(here, file);
        if (here.level == 1) useHint(file);
        for (const Moment& quitHere : kQuitHere) {
            if (here == quitHere) {
                solve(file, file.rows / 2);
                quitAndContinue(here);
            }
        }
        solve(file, file.rows);
    }

    /// The game shows the board of the file.
    void expectBoardOf(const LevelFile& file, const Moment& here) {
        ASSERT_EQ(board().rows, file.rows) << describe(here);
        ASSERT_EQ(board().cols, file.cols) << describe(here);
        for (int r = 0; r < file.rows; ++r) {
            for (int c = 0; c < file.cols; ++c) {
                const bool filled = file.tryb == kTrybPicross
                                        ? board().picrossCell(r, c)->td != nullptr
                                        : board().fillCell(r, c)->color != nullptr;
                ASSERT_EQ(filled, file.filled(r, c)) << describe(here) << " cell " << r << "," << c;
            }
        }
    }

    /// Rows from the top, up to `rows` of them.
    void solve(const LevelFile& file, int rows) {
        if (file.tryb == kTrybPicross) {
            solvePicross(file, rows);
        } else {
            solveFill(file, rows);
        }
    }

    // ---- Picross ----

    std::pair<float, float> cellAt(int r, int c) {
        if (board().tryb == kTrybPicross) {
            const TATile* cell = board().picrossCell(r, c);
            return {static_cast<float>(cell->x), static_cast<float>(cell->y)};
        }
        const TTile* cell = board().fillCell(r, c);
        return {cell->x, cell->y};
    }
    void tapCell(int r, int c, int button = plat::kLeftButton) {
        const auto [x, y] = cellAt(r, c);
        game_.point(x, y);
        game_.tapHere(button);
    }

    /// Uncovers every run of picture cells of the rows that is not decided yet: a click for
    /// a lone cell, a drag along the row for a longer run.
    void solvePicross(const LevelFile& file, int rows) {
        for (int r = 0; r < rows; ++r) {
            for (const auto& [first, last] : RunsOf(file, r)) {
                bool open = false;
                for (int c = first; c <= last; ++c) open |= !board().picrossCell(r, c)->isDone();
                if (!open) continue;
                if (first == last) {
                    tapCell(r, first);
                    continue;
                }
                auto [x, y] = cellAt(r, first);
                game_.point(x, y);
                plat::headless::SetButton(plat::kLeftButton, true);
                game_.nextFrame();  // the press sets the line's anchor
                std::tie(x, y) = cellAt(r, last);
                game_.point(x, y);
                game_.nextFrame();  // the line reaches the run's end
                plat::headless::SetButton(plat::kLeftButton, false);
                game_.nextFrame();  // the release schedules the run
            }
        }
    }

    /// One mistake more than the level allows: empty cells uncovered, or picture cells
    /// broken when there are too few empty ones; then the lose dialog's restart.
    void loseOnce(const Moment& here, const LevelFile& file) {
        int wrong = file.maxMistakes + 1;
        for (int pass = 0; pass < 2 && wrong > 0; ++pass) {
            for (int r = 0; r < file.rows && wrong > 0; ++r) {
                for (int c = 0; c < file.cols && wrong > 0; ++c) {
                    if (file.filled(r, c) != (pass == 1)) continue;
                    tapCell(r, c, pass == 0 ? plat::kLeftButton : plat::kRightButton);
                    --wrong;
                }
            }
        }
        waitFor([] { return dialogShown(*loseScreen); }, "the lose dialog", kBoardLimit);
        EXPECT_EQ(board().mistakes, file.maxMistakes + 1);
        ++lossesSeen;
        game_.clickWidget(loseScreen->gui.get(), "restart");
        waitFor([&] { return playing(here) && board().mistakes == 0 && decidedCells() == 0; },
                "the level again after the loss");
    }

    // ---- Fill ----

    /// The palette's place of the colour: three entries a row, 52 units apart, the X marker
    /// first.
    std::pair<float, float> paletteAt(int colourId) {
        int k = 0;
        for (const TColor* colour : board().availableColors) {
            if (!colour) continue;
            if (colour->id == colourId) {
                return {static_cast<float>(mainGame->colSX + 52 * (k % 3)),
                        static_cast<float>(mainGame->colSY + 52 * (k / 3))};
            }
            ++k;
        }
        game_.giveUp("colour " + std::to_string(colourId) + " is not on the palette");
    }

    /// Paints every cell of the rows with its solution colour, colour by colour: a stroke
    /// along each run of the colour that is not painted yet.
    void solveFill(const LevelFile& file, int rows) {
        std::vector<int> colours;
        for (const TColor* colour : board().availableColors) {
            if (colour && !isXMarker(colour)) colours.push_back(colour->id);
        }
        for (const int colour : colours) {
            const auto unpainted = [&](int r, int c) {
                const TColor* put = board().fillCell(r, c)->putColor;
                return file.solution[r][c] == colour && (!put || put->id != colour);
            };
            bool picked = false;
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < file.cols; ++c) {
                    if (!unpainted(r, c)) continue;
                    int last = c;
                    while (last + 1 < file.cols && unpainted(r, last + 1)) ++last;
                    if (!picked) {
                        const auto [x, y] = paletteAt(colour);
                        game_.click(x, y);
                        EXPECT_EQ(mainGame->pickedColor->id, colour) << file.path;
                        picked = true;
                    }
                    stroke(r, c, last);
                    c = last;
                }
            }
        }
    }
    void stroke(int r, int first, int last) {
        auto [x, y] = cellAt(r, first);
        game_.point(x, y);
        plat::headless::SetButton(plat::kLeftButton, true);
        game_.nextFrame();
        for (int c = first + 1; c <= last; ++c) {
            std::tie(x, y) = cellAt(r, c);
            game_.point(x, y);
            game_.nextFrame();
        }
        plat::headless::SetButton(plat::kLeftButton, false);
        game_.nextFrame();
    }

    // ---- Hints ----

    /// The first charged hint button: in Picross two cells decide themselves; in Fill the
    /// hint is armed and placed on the cell whose 3 x 3 block has the most to paint.
    void useHint(const LevelFile& file) {
        const THint* hint = firstChargedHint();
        if (!hint) return;
        if (file.tryb == kTrybPicross) {
            const int before = decidedCells();
            game_.click(hint->x, hint->y);
            waitFor([&] { return decidedCells() >= before + 2 && !anyCellPending(); },
                    "the flying hints to land", kBoardLimit);
        } else {
            game_.click(hint->x, hint->y);
            waitFor([] { return mainGame->dovodActionType; }, "the hint to arm");
            const auto [r, c] = busiestBlock(file);
            tapCell(r, c);
            waitFor([] { return !mainGame->dovodActionType; }, "the hint to land");
            for (int rr = std::max(r - 1, 0); rr <= std::min(r + 1, file.rows - 1); ++rr) {
                for (int cc = std::max(c - 1, 0); cc <= std::min(c + 1, file.cols - 1); ++cc) {
                    const TColor* put = board().fillCell(rr, cc)->putColor;
                    EXPECT_EQ(put ? put->id : 0, file.solution[rr][cc])
                        << file.path << " cell " << rr << "," << cc << " after the hint";
                }
            }
        }
        EXPECT_FALSE(hint->loaded()) << file.path;
        ++hintsUsed;
    }
    static std::pair<int, int> busiestBlock(const LevelFile& file) {
        std::pair<int, int> best{0, 0};
        int most = -1;
        for (int r = 0; r < file.rows; ++r) {
            for (int c = 0; c < file.cols; ++c) {
                if (board().fillCell(r, c)->isZero) continue;  // takes no pointer
                int n = 0;
                for (int rr = std::max(r - 1, 0); rr <= std::min(r + 1, file.rows - 1); ++rr) {
                    for (int cc = std::max(c - 1, 0); cc <= std::min(c + 1, file.cols - 1); ++cc) {
                        n += file.filled(rr, cc) ? 1 : 0;
                    }
                }
                if (n > most) most = n, best = {r, c};
            }
        }
        return best;
    }

    // ---- Leaving in the middle ----

    /// The pause menu's way to the title screen, and back through Continue: the board is as
    /// it was left.
    void quitAndContinue(const Moment& here) {
        if (here.tryb == kTrybPicross) {
            waitFor([] { return !anyCellPending(); }, "the scheduled cells", kBoardLimit);
        }
        const std::vector<int> left = boardShown();
        game_.clickWidget(mainGame->gui.get(), "pause");
        waitFor([] { return dialogShown(*options); }, "the pause menu");
        game_.clickWidget(options->gui.get(), "mainMenu");
        continueKind(here.tryb);
        waitFor([&] { return playing(here); }, "the continued level " + describe(here));
        EXPECT_EQ(boardShown(), left) << "the continued board of " << describe(here);
    }

    // ---- The end of a campaign ----

    void watchOutroAndCredits() {
        int pages = 0;
        for (;;) {
            waitFor(outroPageShown, "outro page " + std::to_string(pages + 1));
            ++pages;
            const bool last = outroScreen->CurrText == outroScreen->LastTextInd;
            game_.tapHere();
            if (last) break;
        }
        EXPECT_EQ(pages, static_cast<int>(outroScreen->OutroPage.size()));
        waitFor([] { return control->where == "END-OF-GAME" && dialogShown(*credits); },
                "the credits");
        game_.frames(kCreditsWatch);
        game_.key(plat::key::Space);
        ++creditsSeen;
        waitFor(titleShown, "the title screen after the credits");
    }

    static std::string describe(const Moment& m) {
        return std::string(m.tryb == kTrybPicross ? "Picross" : "Fill") + " stage " +
               std::to_string(m.stage) + " level " + std::to_string(m.level);
    }

    ScriptBeside& game_;
};

// ---- The profile on disk ------------------------------------------------------------------

/// The first `played` stages of the campaign and all their levels recorded as played in the
/// saved profile.
void expectPlayed(const TRCMFile& saved, const std::string& group,
                  const std::vector<StageFile>& stages, std::size_t played) {
    const std::string key = "profile::" + group + "::";
    for (std::size_t s = 0; s < played; ++s) {
        const StageFile& stage = stages[s];
        bool found = false;
        for (int n = 1; n <= saved.getInt(key + "i"); ++n) {
            const std::string record = key + "stage" + std::to_string(n) + "::";
            if (saved.getInt(record + "id") != stage.id) continue;
            found = true;
            EXPECT_EQ(saved.getInt(record + "played"), 1) << group << " stage " << stage.id;
            ASSERT_EQ(saved.getInt(record + "levels"), static_cast<int>(stage.levels.size()))
                << group << " stage " << stage.id;
            for (int m = 1; m <= saved.getInt(record + "levels"); ++m) {
                EXPECT_EQ(saved.getFloat(record + "level" + std::to_string(m), 1), 1)
                    << group << " stage " << stage.id << " level " << m;
            }
        }
        EXPECT_TRUE(found) << group << " has no record of stage " << stage.id;
    }
}

// Under the sanitizers a frame costs some ten times as much: the whole game would take over
// five minutes there, so those builds take the short road instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif
constexpr std::size_t kShortRoadStages = 2;  // the loss, the hints and both quits lie on it

/// Plays the first `stagesEachKind` stages of each campaign from an empty home, all of them
/// to the credits, quits, and checks what the profile on disk says.
void playFromAnEmptyHome(std::size_t stagesEachKind) {
    std::vector<StageFile> picross = ReadCampaign(kTrybPicross);
    std::vector<StageFile> fill = ReadCampaign(kTrybFill);
    const bool whole = stagesEachKind >= picross.size() && stagesEachKind >= fill.size();
    rig::CreateGame(1024, 768);
    ASSERT_EQ(cheatsOn, 0) << "the developer keys are on";

    const auto started = std::chrono::steady_clock::now();
    ScriptBeside game;
    game.stuckShot = "/tmp/tessarin-playthrough-stuck.png";
    Player player(game);
    const int status = game.run([] { StartProgram(); },
                                [&] { player.playBothKinds(picross, fill, stagesEachKind); });
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "Played " << player.levelsWon << " levels in " << game.framesSeen() << " frames ("
              << game.framesSeen() / 60 / 60 << " minutes of play) in " << seconds << " s"
              << std::endl;

    EXPECT_EQ(status, 0);
    int levels = 0;
    for (const auto* campaign : {&picross, &fill}) {
        for (std::size_t s = 0; s < std::min(stagesEachKind, campaign->size()); ++s) {
            levels += static_cast<int>((*campaign)[s].levels.size());
        }
    }
    EXPECT_EQ(player.levelsWon, levels);
    EXPECT_EQ(player.lossesSeen, 1);
    EXPECT_EQ(player.continued, 2);
    EXPECT_GE(player.hintsUsed, 2);
    EXPECT_EQ(player.creditsSeen, whole ? 2 : 0);

    // The list names the one profile; its file shows what was played.
    const auto list = loadRCMFile(myDocsFolder + "/Profiles/profiles.dat");
    ASSERT_EQ(list->getInt("profiles::i"), 1);
    const std::string id = list->getString("profiles::profile1", 0);
    const auto saved = loadRCMFile(myDocsFolder + "/Profiles/" + id + "/profile.dat");
    EXPECT_EQ(saved->getInt("profile::data::trybPicrossEnd"), whole ? 1 : 0);
    EXPECT_EQ(saved->getInt("profile::data::trybFillEnd"), whole ? 1 : 0);
    expectPlayed(*saved, "stagesPicross", picross, std::min(stagesEachKind, picross.size()));
    expectPlayed(*saved, "stagesFill", fill, std::min(stagesEachKind, fill.size()));
}

TEST(Playthrough, BothKindsFromAnEmptyHomeToTheCreditsAndTheSavedProfileShowsThemFinished) {
    if (kSanitized) GTEST_SKIP() << "too long under the sanitizers; the short road runs there";
    playFromAnEmptyHome(SIZE_MAX);
}

TEST(Playthrough, ShortRoadUnderTheSanitizersThroughTheFirstTwoStagesOfEachKind) {
    if (!kSanitized) GTEST_SKIP() << "the whole game runs in this build";
    playFromAnEmptyHome(kShortRoadStages);
}

}  // namespace
}  // namespace playthrough
