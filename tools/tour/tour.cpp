// The screen tour: the real game, started as a player starts it, is driven on the headless
// platform to every screen and state a player meets (the loading screen, the title and its
// dialogs, the map, the stage screen, boards of every size class of both kinds, hints,
// a loss, the summary, the options, the profiles, an outro page, the credits and every tip
// of both tutorials, with a stray cell painted before the Dovod tutorial teaches strays),
// and each one is saved as a PNG, then all of them as a contact sheet. Look at the sheet
// before and after every change of art or layout.
//
//   tour --out DIR [--full WxH]... [--window WxH]...
//
// --full plays full screen on a desktop of that size, --window in a window on a desktop of
// that size (the game opens a 1024x768 window on any desktop taller than 768). With
// neither, the tour plays both: full screen at 1440x900 and a window on a 1440x900 desktop.
// Each display gets a folder of its own under DIR, played in a process of its own, and a
// sheet DIR/sheet-NAME.png.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "campaign/credits.h"
#include "campaign/level_manager.h"
#include "campaign/level_summary.h"
#include "campaign/loading_screen.h"
#include "campaign/lose_screen.h"
#include "campaign/main_menu.h"
#include "campaign/outro_screen.h"
#include "campaign/pick_tryb.h"
#include "campaign/popup.h"
#include "campaign/quest_continue.h"
#include "campaign/stage.h"
#include "campaign/stage_screen.h"
#include "campaign_files.h"
#include "frame/control.h"
#include "frame/folders.h"
#include "frame/program.h"
#include "frame/screen_ids.h"
#include "game/hints.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "map/map_screen.h"
#include "platform/aspect.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/text.h"
#include "profile/options.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "profile/profile_name.h"
#include "promo/more_games.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"
#include "rig/game.h"
#include "rig/rig.h"
#include "rig/script_beside.h"
#include "tutorial/tutorial_lessons.h"

namespace fs = std::filesystem;

namespace {

using playthrough::LevelFile;
using playthrough::StageFile;

/// One display the tour plays on.
struct Display {
    std::string name;           ///< the folder and the sheet's name
    int width = 0, height = 0;  ///< the desktop
    bool full = true;
};

// Frames of the virtual clock (60 a second).
constexpr long kShowLimit = 60 * 20;           // a screen or dialog to show
constexpr long kBoardLimit = 60 * 60;          // a played board to settle
constexpr long kTutorialLimit = 60 * 60 * 15;  // a whole tutorial
/// Frames after a refused click until the clue's digit is brightest.
constexpr long kRefusalPeak = 6;
/// Frames a screen is given after it counts as shown, for the last fades and glows.
constexpr long kSettle = 45;
/// Frames after a press of the stray-cells button until the marked cells are brightest.
constexpr long kFlashPeak = 60;
/// Frames from then until the frame round each is halfway on its next way in.
constexpr long kFlashClosing = 30;

/// The middle of the profile screen's second name row.
constexpr float kSecondNameY = 304;
/// Player names for the profile screen; the default player is the first.
const char* const kNames[] = {"Ada", "Bartok", "Celine", "Dmitri", "Esme", "Farid", "Gwen"};

/// A dialog has faded in, and so has the dimming behind it (its `fade`, where it has one).
bool shown(const TEkran& dialog) {
    return dialog.alpha == 1 && dialog.dAlpha == 1 && dialog.fade == dialog.dFade;
}
/// A dialog has faded out; its loop may still run for the frame that returns.
bool gone(const TEkran& dialog) {
    return dialog.alpha == 0 && dialog.dAlpha == 0;
}
/// The title screen runs on its own, with none of the dialogs it opens over it.
bool titleShown() {
    return control->where == screen_id::kMainMenu && mainMenu->alpha == 1 && mainMenu->fade == 0 &&
           mainMenu->dFade == 0 && gone(*popUp) && gone(*options) && gone(*pickTryb) &&
           gone(*questContinue);
}
bool stageScreenRunning() {
    const bool back = stageScreen->alpha == 0 && stageScreen->dAlpha == 0;
    const bool left = stageScreen->fade == 1 && stageScreen->dFade == 1;
    return !back && !left;
}
bool mapShown() {
    return control->where == screen_id::kMapScreen && mapScreen->fade == 0 &&
           mapScreen->dFade == 0 && !stageScreenRunning();
}
bool playing() {
    return control->where == screen_id::kMainGame && mainGame->level &&
           mainGame->state == PlayState::Play && mainGame->fade == 0 && mainGame->dFade == 0;
}
bool outroPageShown() {
    return control->where == screen_id::kEndOfGame && outroScreen->pageAlpha == 1 &&
           outroScreen->alpha == 1 && outroScreen->fade == 0 && outroScreen->dFade == 0;
}
TProfile& profile() {
    return *profileManager->profile;
}
TLevel& board() {
    return *mainGame->level;
}
bool anyCellPending() {
    for (const auto& row : board().atiles) {
        for (const auto& cell : row) {
            if (cell->state != TATile::Pending::None) return true;
        }
    }
    return false;
}

/// Drives the game from beside it, saving a picture of each state it reaches.
class Tour {
public:
    Tour(rig::ScriptBeside& game, std::string folder) : game_(game), folder_(std::move(folder)) {}

    void run() {
        picross_ = playthrough::ReadCampaign(kTrybPicross);
        fill_ = playthrough::ReadCampaign(kTrybFill);
        loadingAndTitle();
        morePuzzles();
        profilesAndOptions();
        mapAndStage();
        kestravaBoards();
        dovodBoards();
        lastLevelToTheCredits();
        tutorial(kTrybFill);
        tutorial(kTrybPicross);
    }

    int shots = 0;

private:
    // ---- Hands ----

    /// Clicks the dialog's widget and waits until the dialog has faded out.
    void closeWith(const TEkran& dialog, const std::string& id) {
        game_.clickWidget(dialog.gui.get(), id);
        waitFor([&] { return gone(dialog); }, "a dialog to close after " + id);
    }
    /// One typed character; a field takes one a frame.
    void typeChar(int codepoint) {
        plat::headless::TypeChar(codepoint);
        game_.frames(2);
    }
    void waitFor(const std::function<bool()>& done, const std::string& what,
                 long limit = kShowLimit) {
        game_.until(done, limit, what);
    }

    /// Lets the screen settle, then saves the frame as NN-name.png.
    void shoot(const std::string& name, long settle = kSettle) {
        game_.frames(settle);
        const std::string path = nextShot(name);
        if (!plat::headless::SaveFramePng(path)) game_.giveUp("cannot write " + path);
    }
    /// The path of the next picture, NN-name.png.
    std::string nextShot(const std::string& name) {
        ++shots;
        const std::string number = (shots < 10 ? "0" : "") + std::to_string(shots);
        return folder_ + "/" + number + "-" + name + ".png";
    }

    // ---- The roads through the title screen ----

    void toTitle() { waitFor(titleShown, "the title screen"); }
    /// From the title screen, through the mode picker and the continue dialog, back into
    /// what the profile was left at.
    void resume(int tryb, bool shootDialogs = false) {
        toTitle();
        game_.clickWidget(mainMenu->gui.get(), "play");
        waitFor([] { return shown(*pickTryb); }, "the mode picker");
        if (shootDialogs) shoot("mode-picker");
        closeWith(*pickTryb, tryb == kTrybPicross ? "kestrava" : "normal");
        waitFor([] { return shown(*questContinue); }, "the continue dialog");
        if (shootDialogs) {
            shoot("continue-dialog");
            // The longest question the pop-up asks: starting the campaign anew.
            game_.clickWidget(questContinue->gui.get(), "new");
            waitFor([] { return shown(*popUp); }, "the question before starting anew");
            shoot("start-anew-question");
            closeWith(*popUp, "no");
        }
        closeWith(*questContinue, "resume");
    }
    /// The pause menu's way from a board to the title screen.
    void leaveBoard(const std::string& pausedShot = "") {
        game_.clickWidget(mainGame->gui.get(), "pause");
        waitFor([] { return shown(*options); }, "the pause menu");
        if (!pausedShot.empty()) {
            shoot(pausedShot);
            game_.clickWidget(options->gui.get(), "restart");
            waitFor([] { return shown(*popUp); }, "the question before restarting");
            shoot("restart-question-over-play");
            closeWith(*popUp, "no");
        }
        closeWith(*options, "mainMenu");
        toTitle();
    }

    /// Puts the current profile, while the title screen runs, where a player would stand who
    /// has won every level before (stage, level) of the kind's campaign; the game resumes
    /// it at `screen`.
    void arrange(int tryb, int stage, int level, const std::string& screen) {
        TProfile& p = profile();
        p.tryb = tryb;
        const auto& campaign = tryb == kTrybPicross ? picross_ : fill_;
        for (const StageFile& s : campaign) {
            if (s.id > stage) break;
            p.QUEST_UnlockShowDone(s.id);
            for (int l = 1; l <= static_cast<int>(s.levels.size()); ++l) {
                if (s.id == stage && l > level) break;
                TProfileLevel* record = p.QUEST_GetLevelData(s.id, l);
                record->unlocked = true;
                record->played = s.id < stage || l < level;
            }
            if (s.id < stage) p.QUEST_MarkStoryRead(s.id);
        }
        p.QUEST_SetLevelAndStage(stage, level);
        p.QUEST_LoadActLevel();
        p.SetActScreen(screen);
    }
    /// Plays the level of the campaign from the title screen.
    void openBoard(int tryb, int stage, int level) {
        toTitle();
        arrange(tryb, stage, level, screen_id::kMainGame);
        resume(tryb);
        waitFor(playing,
                "the board of stage " + std::to_string(stage) + " level " + std::to_string(level));
    }

    // ---- The states ----

    void loadingAndTitle() {
        waitFor([] { return loadingScreen->p >= loadingScreen->maxProgress / 2; },
                "the loading screen half way", kShowLimit);
        shoot("loading", 0);
        toTitle();
        shoot("title");
        game_.clickWidget(mainMenu->gui.get(), "x");
        waitFor([] { return shown(*popUp); }, "the question before quitting");
        shoot("yes-no-popup");
        closeWith(*popUp, "no");
    }

    void morePuzzles() {
        toTitle();
        game_.clickWidget(mainMenu->gui.get(), "more");
        waitFor(
            [] {
                return control->where == screen_id::kMoreGames && moreGames->fade == 0 &&
                       moreGames->dFade == 0 && moreGames->back;
            },
            "the more puzzles screen");
        shoot("more-puzzles");
        game_.clickWidget(moreGames->gui.get(), "EXIT");
        toTitle();
    }

    void profilesAndOptions() {
        toTitle();
        game_.clickWidget(mainMenu->gui.get(), "settings");
        waitFor([] { return shown(*options); }, "the options over the title");
        shoot("options-over-title");
        game_.clickWidget(options->gui.get(), "profile");
        const auto profilesShown = [] { return shown(*profileManager); };
        waitFor(profilesShown, "the profile screen");
        shoot("profiles-1");
        for (std::size_t n = 0; n < std::size(kNames); ++n) {
            game_.clickWidget(profileManager->gui.get(), "new");
            waitFor([] { return shown(*profileName); }, "the name dialog");
            // It opens on the default name, which the first player already has.
            if (n == 0) shoot("name-dialog-taken");
            for (int k = plat::CharCount(profileName->entry); k > 0; --k) {
                typeChar(plat::key::Backspace);
            }
            if (n == 0) shoot("name-dialog-empty");
            for (const char c : std::string(kNames[n])) typeChar(static_cast<unsigned char>(c));
            if (n == 0) shoot("name-dialog");
            typeChar(plat::key::Enter);
            waitFor([] { return gone(*profileName); }, "the name dialog to close");
            waitFor(profilesShown, "the profile screen after a new name");
            if (profileManager->profiles.size() == 3) {
                game_.point(kScreenCentreX, kSecondNameY);
                shoot("profiles-3-second-hovered");
            }
        }
        shoot("profiles-8");
        closeWith(*profileManager, "ok");
        waitFor([] { return shown(*options); }, "the options after the profiles");
        closeWith(*options, "ok");
        toTitle();
    }

    void mapAndStage() {
        const int first = picross_.front().id;
        arrange(kTrybPicross, first, 1, screen_id::kMapScreen);
        resume(kTrybPicross, true);
        waitFor(mapShown, "the map");
        const StageFile& stage = picross_.front();
        openStage(stage);
        game_.clickWidget(mapScreen->gui.get(), "MENU");
        toTitle();
    }
    /// Clicks the stage's flag, whose hit box reaches 30 units left of its foot and 66 above
    /// it, and waits for its stage screen.
    void enterStage(const StageFile& stage) {
        game_.click(static_cast<float>(stage.x + 2), static_cast<float>(stage.y - 25));
        waitFor(
            [&] {
                return stageScreen->stage && stageScreen->stage->id == stage.id &&
                       shown(*stageScreen);
            },
            "the screen of stage " + std::to_string(stage.id));
    }
    void openStage(const StageFile& stage) {
        shoot(stage.id == picross_.front().id ? "map-one-stage" : "map-all-stages", 90);
        enterStage(stage);
        if (stageScreen->dStoryA == 1) shoot("stage-story");
        closeStory();
        shoot("stage-levels");
        game_.clickWidget(stageScreen->gui.get(), "MAP");
        waitFor(mapShown, "the map again");
    }

    /// The stage screen's PLAY first closes the story of a stage not yet read.
    void closeStory() {
        if (stageScreen->dStoryA != 1) return;
        game_.clickWidget(stageScreen->gui.get(), "PLAY");
        waitFor([] { return stageScreen->storyA == 0 && stageScreen->dStoryA == 0; },
                "the story to close");
    }

    /// The first level of each board size in each size class of the campaign, by stage and
    /// level number.
    using BoardKind = std::pair<int, int>;  ///< rows, size class
    static std::map<BoardKind, std::pair<int, int>> levelsBySize(
        const std::vector<StageFile>& stages) {
        std::map<BoardKind, std::pair<int, int>> found;
        for (const StageFile& stage : stages) {
            for (int l = 1; l <= static_cast<int>(stage.levels.size()); ++l) {
                const LevelFile& level = stage.levels[l - 1];
                found.try_emplace(BoardKind{level.rows, level.sizeClass}, stage.id, l);
            }
        }
        return found;
    }
    /// "kind-ROWSxCOLS-classN" for the board in play.
    std::string sizeName(const std::string& kind) const {
        return kind + "-" + std::to_string(board().rows) + "x" + std::to_string(board().cols) +
               "-class" + std::to_string(board().size);
    }
    /// The same, and where the level stands in its campaign: "...-stage4-level1".
    std::string levelName(const std::string& kind, std::pair<int, int> where) const {
        return sizeName(kind) + "-stage" + std::to_string(where.first) + "-level" +
               std::to_string(where.second);
    }

    void kestravaBoards() {
        bool lost = false, recharged = false, paused = false;
        for (const auto& [size, where] : levelsBySize(picross_)) {
            openBoard(kTrybPicross, where.first, where.second);
            shoot(levelName("kestrava", where));
            if (!recharged && !board().hints.empty()) {
                rechargeHint();
                recharged = true;
            } else if (!lost) {
                loseOnce();
                lost = true;
                continue;  // the lose dialog leads to the title
            }
            leaveBoard(paused ? "" : "options-in-play");
            paused = true;
        }
    }

    /// Uses the first hint, then uncovers right cells one by one: each sends a pickup that
    /// charges the used button by a quarter.
    void rechargeHint() {
        const std::shared_ptr<THint> hint = board().hints.front();
        game_.click(hint->x, hint->y);
        waitFor([] { return !anyCellPending() && flyingHints.empty(); }, "the flying hints to land",
                kBoardLimit);
        for (int pickups = 1; pickups <= 3; ++pickups) {
            std::shared_ptr<TATile> target;
            for (const auto& row : board().atiles) {
                for (const auto& cell : row) {
                    if (!target && cell->td && !cell->isDone() &&
                        cell->state == TATile::Pending::None) {
                        target = cell;
                    }
                }
            }
            if (!target) game_.giveUp("no cell left to earn a pickup");
            game_.click(static_cast<float>(target->x), static_cast<float>(target->y));
            waitFor(
                [&] {
                    return flyingAddHints.empty() && !anyCellPending() &&
                           hint->myLoad == hint->dMyLoad;
                },
                "the pickup to land", kBoardLimit);
            game_.point(520, 740);  // off the board and the buttons
            shoot("kestrava-hint-after-" + std::to_string(pickups) + "-pickups");
        }
    }

    /// Empty cells uncovered, one more than the level allows.
    void loseOnce() {
        int wrong = board().maxMistakes + 1;
        for (const auto& row : board().atiles) {
            for (const auto& cell : row) {
                if (wrong == 0 || cell->td || cell->isDone()) continue;
                game_.click(static_cast<float>(cell->x), static_cast<float>(cell->y));
                --wrong;
            }
        }
        waitFor([] { return shown(*loseScreen); }, "the lose dialog", kBoardLimit);
        shoot("kestrava-loss");
        closeWith(*loseScreen, "mainMenu");
        toTitle();
    }

    void dovodBoards() {
        bool played = false;
        for (const auto& [size, where] : levelsBySize(fill_)) {
            openBoard(kTrybFill, where.first, where.second);
            shoot(levelName("dovod", where));
            if (!played && paints().size() >= 3) {
                midPlay();
                refusedClue();
                armHint();
                played = true;
            }
            leaveBoard();
        }
        everyPaint();
        strayCells();
    }

    /// The paints of the palette, without the X marker.
    std::vector<TColor*> paints() const {
        std::vector<TColor*> found;
        for (TColor* colour : board().availableColors) {
            if (colour && !isXMarker(colour)) found.push_back(colour);
        }
        return found;
    }
    /// The palette's place of the colour: three entries a row, 52 units apart, the X
    /// marker first.
    void pick(const TColor* colour) {
        int k = 0;
        for (const TColor* entry : board().availableColors) {
            if (!entry) continue;
            if (entry == colour) {
                game_.click(static_cast<float>(mainGame->colSX + 52 * (k % 3)),
                            static_cast<float>(mainGame->colSY + 52 * (k / 3)));
                return;
            }
            ++k;
        }
        game_.giveUp("a colour that is not on the palette");
    }
    void tapCell(const TTile& cell, int button) {
        game_.point(cell.x, cell.y);
        game_.nextFrame();
        plat::headless::SetButton(button, true);
        plat::headless::SetButton(button, false);
        game_.frames(2);
    }

    /// The first paint on some of its cells, and its X marks on cells of other paints and
    /// on background cells, the other paints' clues unpicked.
    void midPlay() {
        TColor* first = paints().front();
        pick(first);
        int painted = 0, marked = 0;
        for (const auto& row : board().tile) {
            for (const auto& cell : row) {
                if (cell->isZero) continue;
                if (cell->color == first && painted < 12 && (cell->r + cell->c) % 2 == 0) {
                    tapCell(*cell, plat::kLeftButton);
                    ++painted;
                } else if (cell->color != first && marked < 16 && (cell->r + cell->c) % 3 == 0) {
                    tapCell(*cell, plat::kRightButton);
                    ++marked;
                }
            }
        }
        game_.point(520, 740);
        shoot("dovod-mid-play");
    }

    /// A click with the first paint on the clue of another paint nearest the middle: the
    /// clue's digit blinks.
    void refusedClue() {
        const TColor* first = paints().front();
        const TTile* clue = nullptr;
        int best = 0;
        for (const auto& row : board().tile) {
            for (const auto& cell : row) {
                if (!cell->number || cell->number == first || isXMarker(cell->number)) continue;
                if (!cell->showCount) continue;
                const int distance =
                    std::abs(2 * cell->r - board().rows) + std::abs(2 * cell->c - board().cols);
                if (clue && distance >= best) continue;
                clue = cell.get();
                best = distance;
            }
        }
        if (!clue) game_.giveUp("no clue of another paint to refuse the first");
        tapCell(*clue, plat::kLeftButton);
        game_.point(520, 740);
        shoot("dovod-clue-refuses-another-paint", kRefusalPeak);
    }

    /// A charged hint armed, the pointer on the board.
    void armHint() {
        for (const auto& hint : board().hints) {
            if (!hint->loaded()) continue;
            game_.click(hint->x, hint->y);
            waitFor([] { return mainGame->dovodActionType; }, "the hint to arm");
            const TTile& middle = *board().tile[board().rows / 2][board().cols / 2];
            game_.point(middle.x, middle.y);
            shoot("dovod-hint-armed");
            game_.click(hint->x, hint->y);  // given back
            return;
        }
    }

    /// Boards of our own that between them show every paint of the catalogue (a level has
    /// at most 11, which the palette is made for), each paint in blocks, some of its cells
    /// painted and some X-marked: as the game would load a level in progress.
    void everyPaint() {
        std::vector<int> paints;
        for (const auto& colour : colorsList) {
            if (!isXMarker(colour.get())) paints.push_back(colour->id);
        }
        constexpr int kBoards = 2;
        const std::size_t perBoard = (paints.size() + kBoards - 1) / kBoards;
        for (int n = 0; n < kBoards; ++n) {
            const auto from =
                paints.begin() + static_cast<long>(std::min(n * perBoard, paints.size()));
            const auto to =
                paints.begin() + static_cast<long>(std::min((n + 1) * perBoard, paints.size()));
            toTitle();
            arrange(kTrybFill, fill_.back().id, 1, screen_id::kMainGame);
            const std::string path = std::string(std::getenv("HOME")) + "/every-paint.lvl";
            rig::WriteFile(path, everyPaintLevel({from, to}));
            profile().levelFill = LoadLevel(path, 1);
            resume(kTrybFill);
            waitFor(playing, "a board with every paint");
            game_.point(520, 740);
            shoot(sizeName("dovod-every-paint-" + std::to_string(n + 1) + "-of-" +
                           std::to_string(kBoards)));
            leaveBoard();
        }
    }
    /// A board with every clue met but a painted cell that the picture leaves empty, before
    /// and after the stray-cells button is pressed: the campaign's first board and its
    /// largest, which reaches the bottom of the screen.
    void strayCells() {
        const auto smallest = std::pair{fill_.front().id, 1};
        std::pair largest = smallest;
        int rows = 0;
        for (const StageFile& stage : fill_) {
            for (int l = 1; l <= static_cast<int>(stage.levels.size()); ++l) {
                if (stage.levels[l - 1].rows > rows) {
                    rows = stage.levels[l - 1].rows;
                    largest = {stage.id, l};
                }
            }
        }
        for (const auto& [stage, level] : {smallest, largest}) {
            toTitle();
            arrange(kTrybFill, stage, level, screen_id::kMainGame);
            paintWithOneStray(*profile().levelFill);
            resume(kTrybFill);
            waitFor(playing, "a board with a stray cell");
            waitFor([] { return mainGame->butA == 1; }, "the stray-cells button");
            game_.point(40, 300);  // beside the largest board, off the panel
            shoot(sizeName("dovod-stray-cells"));
            const auto& button = mainGame->pomButton[0];
            game_.click(mainGame->kPomButtonSpot.x + ImgWidth(button) / 2,
                        mainGame->kPomButtonSpot.y + ImgHeight(button) / 2);
            waitFor([] { return !mainGame->badTiles.empty(); }, "the stray cells to show");
            shoot(sizeName("dovod-stray-cells-shown"), kFlashPeak);
            shoot(sizeName("dovod-stray-cells-closing-in"), kFlashClosing);
            leaveBoard();
        }
    }
    /// Every cell of the picture painted in its paint, and one background cell, as near the
    /// middle as can be, in a paint that no clue around it counts: as the game would load a
    /// level in progress.
    void paintWithOneStray(TLevel& level) {
        for (const auto& row : level.tile) {
            for (const auto& cell : row) cell->putColor = cell->color;
        }
        const auto countedAround = [&](const TTile& cell, const TColor* paint) {
            for (int r = std::max(cell.r - 1, 0); r <= std::min(cell.r + 1, level.rows - 1); ++r) {
                for (int c = std::max(cell.c - 1, 0); c <= std::min(cell.c + 1, level.cols - 1);
                     ++c) {
                    if (level.tile[r][c]->number == paint) return true;
                }
            }
            return false;
        };
        TTile* stray = nullptr;
        TColor* strayPaint = nullptr;
        int bestDistance = 0;
        for (const auto& row : level.tile) {
            for (const auto& cell : row) {
                if (cell->color || cell->isZero || cell->number) continue;
                const int distance =
                    std::abs(2 * cell->r - level.rows) + std::abs(2 * cell->c - level.cols);
                if (stray && distance >= bestDistance) continue;
                for (TColor* paint : level.availableColors) {
                    if (!paint || isXMarker(paint) || countedAround(*cell, paint)) continue;
                    stray = cell.get();
                    strayPaint = paint;
                    bestDistance = distance;
                    break;
                }
            }
        }
        if (!stray) game_.giveUp("no background cell can take a stray paint");
        stray->putColor = strayPaint;
        level.COUNT_UserPutColorNumber();
        const TLevel::FillProgress progress = level.fillProgress();
        if (!progress.cluesMet || progress.coloursBalanced) {
            game_.giveUp("the stray cell upsets a clue");
        }
    }

    /// 20 x 20 cells in blocks of 4 x 4 cells, 25 blocks over the paints in turn; the clue
    /// of every cell counts its paint in the cell's 3 x 3 neighbourhood. Every fifth cell
    /// is painted, every seventh X-marked with the paint of the block to its right.
    static std::string everyPaintLevel(const std::vector<int>& paints) {
        constexpr int kSide = 20, kBlock = 4;
        const auto paintAt = [&](int r, int c) {
            const auto block =
                static_cast<std::size_t>((r / kBlock) * (kSide / kBlock) + c / kBlock);
            return paints[block % paints.size()];
        };
        std::string text = "level {\n\tdata {\n\t\tscale = 1\n\t\tsize = 3\n";
        text += "\t\tdims = " + std::to_string(kSide) + ", " + std::to_string(kSide) + "\n";
        text += "\t\ttryb = 0\n\t\thints = 3, 3\n\t}\n\ttiles {\n";
        for (int r = 0; r < kSide; ++r) {
            text += "\t\trow" + std::to_string(r) + " = ";
            for (int c = 0; c < kSide; ++c) {
                const int paint = paintAt(r, c);
                int count = 0;
                for (int rr = std::max(r - 1, 0); rr <= std::min(r + 1, kSide - 1); ++rr) {
                    for (int cc = std::max(c - 1, 0); cc <= std::min(c + 1, kSide - 1); ++cc) {
                        count += paintAt(rr, cc) == paint ? 1 : 0;
                    }
                }
                const int n = r * kSide + c;
                const std::string painted = n % 5 == 0 ? std::to_string(paint) : "";
                const std::string marked = n % 7 == 0 && n % 5 != 0
                                               ? std::to_string(paintAt(r, (c + kBlock) % kSide))
                                               : "";
                text += (c ? ", \"" : "\"") + std::to_string(count) + " 1 0|" +
                        std::to_string(paint) + "|" + std::to_string(paint) + "|" + painted + "|" +
                        marked + "\"";
            }
            text += "\n";
        }
        return text + "\t}\n}\n";
    }

    /// The campaign's last level, won: the summary in both views, the outro and the
    /// credits.
    void lastLevelToTheCredits() {
        const StageFile& last = picross_.back();
        toTitle();
        arrange(kTrybPicross, last.id, static_cast<int>(last.levels.size()), screen_id::kMapScreen);
        resume(kTrybPicross);
        waitFor(mapShown, "the map of the last stage");
        waitFor([&] { return levelManager->getStageById(last.id, kTrybPicross)->unlockPer == 1; },
                "the last flag");
        shoot("map-all-stages", 90);
        enterStage(last);
        closeStory();
        game_.clickWidget(stageScreen->gui.get(), "PLAY");
        waitFor(playing, "the last level");
        solvePicross(last.levels.back());
        waitFor([] { return shown(*levelSummary); }, "the summary", kBoardLimit);
        shoot("summary-picture");
        game_.clickWidget(levelSummary->gui.get(), "stats");
        waitFor([] { return levelSummary->statA == 1; }, "the summary's results");
        shoot("summary-results");
        game_.clickWidget(levelSummary->gui.get(), "play");
        waitFor(outroPageShown, "the first outro page");
        shoot("outro-page");
        for (;;) {
            waitFor(outroPageShown, "an outro page");
            const bool lastPage = outroScreen->CurrText == outroScreen->LastTextInd;
            game_.tapHere();
            if (lastPage) break;
        }
        waitFor([] { return control->where == screen_id::kEndOfGame && shown(*credits); },
                "the credits");
        shoot("credits", 60 * 3);
        game_.key(plat::key::Space);
        toTitle();
    }

    /// A new run of the kind from the title screen, its tutorial played as each tip asks: a
    /// picture of every tip once it has faded in, then the map it hands over to.
    void tutorial(int tryb) {
        const std::string kind = tryb == kTrybPicross ? "Kestrava" : "Dovod";
        toTitle();
        game_.clickWidget(mainMenu->gui.get(), "play");
        waitFor([] { return shown(*pickTryb); }, "the mode picker");
        closeWith(*pickTryb, tryb == kTrybPicross ? "kestrava" : "normal");
        waitFor([] { return shown(*questContinue) || playing(); },
                "the continue dialog or the first tutorial level");
        if (shown(*questContinue)) {
            game_.clickWidget(questContinue->gui.get(), "new");
            waitFor([] { return shown(*popUp); }, "the question before starting anew");
            closeWith(*popUp, "yes");
        }
        waitFor(playing, "the first " + kind + " tutorial level");
        auto lessons =
            tryb == kTrybPicross ? tutorialtest::kestravaLessons() : tutorialtest::dovodLessons();
        if (tryb == kTrybFill) {
            // Before the tutorial has taught stray cells: one in the corner that no number
            // sees, beside the finished picture, with no help band over the tip.
            lessons["D4-ALONE"] = [this](tutorialtest::Pupil& p) {
                p.drag({{4, 4}});
                p.drag({{1, 3}, {1, 4}, {2, 4}, {2, 3}, {3, 3}, {3, 4}});
                p.player.wait(kSettle).then([this] {
                    plat::headless::SaveFramePng(nextShot("dovod-tutorial-stray-before-strays"));
                });
                p.drag({{4, 4}});
            };
        }
        tutorialtest::Pupil pupil(lessons);
        pupil.shootTips([this, kind](const std::string& id) {
            std::string name = kind + "-tutorial-" + id;
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return nextShot(name);
        });
        game_.until([] { return control->where == screen_id::kMapScreen; }, kTutorialLimit,
                    "the " + kind + " tutorial to hand over to the map", [&] { pupil.frame(); });
        if (pupil.shown != tutorialtest::tipIdsOf(tryb)) {
            game_.giveUp("the " + kind + " tutorial did not show every tip in order");
        }
        waitFor(mapShown, "the map after the " + kind + " tutorial");
        game_.clickWidget(mapScreen->gui.get(), "MENU");
        toTitle();
    }

    /// Uncovers every picture cell by a drag along each run.
    void solvePicross(const LevelFile& file) {
        for (int r = 0; r < file.rows; ++r) {
            for (const auto& [first, last] : playthrough::RunsOf(file, r)) {
                const TATile* a = board().picrossCell(r, first);
                const TATile* b = board().picrossCell(r, last);
                game_.point(static_cast<float>(a->x), static_cast<float>(a->y));
                plat::headless::SetButton(plat::kLeftButton, true);
                game_.nextFrame();
                game_.point(static_cast<float>(b->x), static_cast<float>(b->y));
                game_.nextFrame();
                plat::headless::SetButton(plat::kLeftButton, false);
                game_.nextFrame();
            }
        }
    }

    rig::ScriptBeside& game_;
    std::string folder_;
    std::vector<StageFile> picross_, fill_;
};

/// Plays the tour on one display into its folder; the process's exit status.
int tourOn(const Display& display, const std::string& folder) {
    fs::create_directories(folder);
    // The game's console goes to a file of the display's own; the tour's lines stay here.
    const std::string console = folder + "/console.txt";
    const int terminal = dup(STDOUT_FILENO);
    if (!std::freopen(console.c_str(), "w", stdout) || dup2(STDOUT_FILENO, STDERR_FILENO) < 0) {
        std::perror(console.c_str());
        return 1;
    }
    std::FILE* out = fdopen(terminal, "w");

    rig::CreateGame(display.width, display.height);
    const std::string home = std::getenv("HOME");
    systemSetup();
    options->fullScreen = display.full ? 1 : 0;
    options->saveOptions();

    rig::ScriptBeside game;
    game.stuckShot = folder + "/stuck.png";
    Tour tour(game, folder);
    const auto started = std::chrono::steady_clock::now();
    game.run([] { StartProgram(); }, [&] { tour.run(); });
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fflush(stdout);

    const ::testing::TestResult& result = ::testing::UnitTest::GetInstance()->ad_hoc_test_result();
    for (int i = 0; i < result.total_part_count(); ++i) {
        std::fprintf(out, "%s: %s\n", display.name.c_str(), result.GetTestPartResult(i).message());
    }
    std::fprintf(out, "%s: %d pictures in %.0f s%s (the game's console: %s)\n",
                 display.name.c_str(), tour.shots, seconds, result.Failed() ? ", STOPPED" : "",
                 console.c_str());
    std::fclose(out);
    // The fresh home the rig gave the game, with its saves; never any other folder.
    if (fs::path(home).filename().string().starts_with("tessarin-test-")) fs::remove_all(home);
    return result.Failed() ? 1 : 0;
}

bool parseSize(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

int usage() {
    std::cerr << "usage: tour --out DIR [--full WxH]... [--window WxH]..." << std::endl;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::vector<Display> displays;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        if (arg == "--out") {
            out = value;
            continue;
        }
        Display display;
        if (arg != "--full" && arg != "--window") return usage();
        if (!parseSize(value, display.width, display.height)) return usage();
        display.full = arg == "--full";
        display.name = (display.full ? "full-" : "window-on-") + value;
        displays.push_back(display);
    }
    if (out.empty()) return usage();
    if (displays.empty()) {
        displays = {{"full-1440x900", 1440, 900, true}, {"window-on-1440x900", 1440, 900, false}};
    }
    out = fs::absolute(out).string();

    // Each display in a process of its own, all at once: the game's globals are one set.
    std::vector<pid_t> children;
    for (const Display& display : displays) {
        const std::string folder = out + "/" + display.name;
        fs::remove_all(folder);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0) std::_Exit(tourOn(display, folder));
        children.push_back(child);
    }
    int failures = 0;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
    }

    for (const Display& display : displays) {
        const std::string folder = out + "/" + display.name;
        const std::string sheet = out + "/sheet-" + display.name + ".png";
        const std::string command =
            "montage -label '%t' -pointsize 14 '" + folder +
            "'/[0-9]*.png -tile 6x -geometry 480x360+6+6 -depth 8 -background "
            "'#303030' -fill white '" +
            sheet + "'";
        if (std::system(command.c_str()) != 0) {
            std::cerr << "montage failed for " << sheet << std::endl;
            ++failures;
        } else {
            std::cout << "sheet: " << sheet << std::endl;
        }
    }
    return failures == 0 ? 0 : 1;
}
