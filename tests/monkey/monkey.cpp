#include "monkey/monkey.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

#include "campaign/credits.h"
#include "campaign/level_summary.h"
#include "campaign/lose_screen.h"
#include "campaign/main_menu.h"
#include "campaign/outro_screen.h"
#include "campaign/pick_tryb.h"
#include "campaign/popup.h"
#include "campaign/quest_continue.h"
#include "campaign/stage_screen.h"
#include "effects/flying_tiles.h"
#include "effects/mistake_marks.h"
#include "effects/particles.h"
#include "frame/control.h"
#include "frame/display.h"
#include "frame/program.h"
#include "game/hints.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "map/map_screen.h"
#include "platform/aspect.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/input_state.h"
#include "platform/system.h"
#include "profile/options.h"
#include "profile/profile_manager.h"
#include "profile/profile_name.h"
#include "promo/more_games.h"
#include "rig/rig.h"

namespace monkey {

namespace {

// ---- Which screen ran the last frame -------------------------------------------------

// Every update of a layout resets each widget's `clicked`, which nothing outside the
// layout's own update reads; a mark left there after a frame tells, after the next one,
// whether that layout was updated in between.
constexpr int kUntouched = 7;

struct Layout {
    const char* name;
    std::function<TGui*()> gui;
};

// The innermost dialogs first: a dialog draws its caller behind itself but updates only
// its own layout, and the first layout found updated names the screen.
const std::vector<Layout>& layouts() {
    static const std::vector<Layout> all = {
        {"yes/no dialog", [] { return popUp ? popUp->gui.get() : nullptr; }},
        {"name dialog", [] { return profileName ? profileName->gui.get() : nullptr; }},
        {"picker", [] { return pickTryb ? pickTryb->gui.get() : nullptr; }},
        {"continue dialog", [] { return questContinue ? questContinue->gui.get() : nullptr; }},
        {"profile screen", [] { return profileManager ? profileManager->gui.get() : nullptr; }},
        {"options", [] { return options ? options->gui.get() : nullptr; }},
        {"lose dialog", [] { return loseScreen ? loseScreen->gui.get() : nullptr; }},
        {"summary", [] { return levelSummary ? levelSummary->gui.get() : nullptr; }},
        {"stage screen", [] { return stageScreen ? stageScreen->gui.get() : nullptr; }},
        {"map", [] { return mapScreen ? mapScreen->gui.get() : nullptr; }},
        {"game", [] { return mainGame ? mainGame->gui.get() : nullptr; }},
        {"more games", [] { return moreGames ? moreGames->gui.get() : nullptr; }},
        {"title", [] { return mainMenu ? mainMenu->gui.get() : nullptr; }},
    };
    return all;
}

struct Probe {
    std::string screen = "start-up";
    TGui* gui = nullptr;  ///< the layout of that screen, or null
    float outroMark = -1, creditsMark = 0;
    std::vector<TGui*> marked;  ///< the layouts marked after the last frame
    bool armed = false;         ///< the marks have been left once since the game started
    bool suspended = false;
};
Probe probe;

std::string kindOfLevel() {
    const TLevel* level = mainGame ? mainGame->level : nullptr;
    if (!level) return "";
    return level->tryb == kTrybPicross ? "Picross " : "Fill ";
}

/// Names the screen that ran the frame just presented, then marks every layout again.
void observe() {
    probe.gui = nullptr;
    std::string screen;
    if (!probe.armed) screen = "start-up";
    for (std::size_t n = 0; probe.armed && n < layouts().size(); ++n) {
        TGui* gui = layouts()[n].gui();
        // A layout loaded since (a screen's set-up) has not been marked yet.
        if (!gui || gui != probe.marked[n] || gui->objects.front()->clicked == kUntouched) continue;
        screen = layouts()[n].name;
        probe.gui = gui;
        break;
    }
    // The outro and the credits have no layout: the outro's page fade and the credits'
    // scroll move on in every update.
    const bool outro = probe.armed && outroScreen && outroScreen->pageAlpha != probe.outroMark;
    const bool creditsRan = probe.armed && credits && credits->y != probe.creditsMark;
    if (creditsRan) {
        screen = "credits";
        probe.gui = nullptr;
    } else if (outro) {
        screen = "outro";
        probe.gui = nullptr;
    }
    const std::string where = control ? control->where : "";
    if (screen == "options" && where == "MAIN-GAME") screen = "pause menu";
    if (screen == "game" || screen == "summary") screen = kindOfLevel() + screen;
    if (screen.empty()) screen = where.empty() ? "start-up" : "other (" + where + ")";
    if (probe.suspended) screen = "suspended";
    probe.screen = screen;

    probe.marked.clear();
    for (const Layout& layout : layouts()) {
        TGui* gui = layout.gui();
        if (gui && gui->objects.empty()) gui = nullptr;
        if (gui) gui->objects.front()->clicked = kUntouched;
        probe.marked.push_back(gui);
    }
    if (outroScreen) {
        // Nothing reads a page fade that is this close to 1 but the outro's next update,
        // which lands it on 1.
        if (outroScreen->pageAlpha == 1) outroScreen->pageAlpha = 0.99999f;
        probe.outroMark = outroScreen->pageAlpha;
    }
    if (credits) probe.creditsMark = credits->y;
    probe.armed = true;
}

// ---- The watchdog ---------------------------------------------------------------------

class Watchdog {
public:
    Watchdog(int seconds, const unsigned seed) : seconds_(seconds), seed_(seed) {
        thread_ = std::thread([this] { watch(); });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void tick(long frames, const std::string& screen) {
        std::lock_guard lock(mutex_);
        frames_ = frames;
        screen_ = screen;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        long seen = -1;
        while (!done_) {
            seen = frames_;
            if (wake_.wait_for(lock, std::chrono::seconds(seconds_), [&] { return done_; })) return;
            if (frames_ == seen) {
                std::fprintf(stderr,
                             "monkey: hang, no frame for %d s of wall time (seed %u, frame %ld, "
                             "screen %s)\n",
                             seconds_, seed_, frames_, screen_.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    int seconds_;
    unsigned seed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    long frames_ = 0;
    std::string screen_;
    std::thread thread_;
};

// ---- The gestures -----------------------------------------------------------------------

struct Point {
    float x, y;
};

/// Ends a run from inside the game's frame loops; nothing in the game catches it.
struct RunOver {};

class Monkey {
public:
    Monkey(const Run& run, Report& report) : run_(run), report_(report), random_(run.seed) {}

    void frame(long) {
        ++report_.frames;
        const int now = plat::headless::Now();
        if (lastNow_ >= 0 && now - lastNow_ > run_.gapMs) {
            finding("no frame for " + std::to_string(now - lastNow_) + " ms of virtual time on " +
                    probe.screen);
        }
        lastNow_ = now;

        observe();
        if (probe.screen != screen_) {
            if (trace_) std::printf("monkey %ld: %s\n", report_.frames, probe.screen.c_str());
            screen_ = probe.screen;
            onScreen_ = 0;
            report_.entries[screen_] += 1;
        }
        ++onScreen_;
        report_.screens[screen_] += 1;
        report_.longest[screen_] = std::max(report_.longest[screen_], onScreen_);
        if (onScreen_ == run_.stuckFrames)
            finding("stuck on " + screen_ + " for " + std::to_string(onScreen_) + " frames");
        watchdog_->tick(report_.frames, screen_);
        collectErrors();

        if (report_.frames >= run_.frames) throw RunOver{};
        ++tick_;
        if (tick_ >= busyUntil_) gesture();
        const auto due = steps_.find(tick_);
        if (due != steps_.end()) {
            const auto steps = std::move(due->second);
            steps_.erase(due);
            for (const auto& step : steps) step();
        }
    }

    /// The game has ended (or stopped): whatever the last gesture held is let go.
    void restarted() {
        steps_.clear();
        busyUntil_ = tick_;
        probe = Probe{};
        screen_.clear();
        lastNow_ = -1;
    }

    void finding(const std::string& what) {
        report_.findings.push_back("frame " + std::to_string(report_.frames) + ": " + what);
    }

    Watchdog* watchdog_ = nullptr;

private:
    // Random numbers.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    float between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    Point anywhere() { return {between(-20, 1044), between(-20, 788)}; }

    void at(long delay, std::function<void()> step) {
        steps_[tick_ + delay].push_back(std::move(step));
        busyUntil_ = std::max(busyUntil_, tick_ + delay);
    }

    /// A point inside one of the current layout's widgets, the enabled shown ones first.
    bool widgetPoint(Point& p) {
        if (!probe.gui) return false;
        std::vector<const TGuiObject*> shown, other;
        for (const auto& widget : probe.gui->objects) {
            if (!widget->active) continue;
            (widget->visible ? shown : other).push_back(widget.get());
        }
        const auto& pool = !shown.empty() && (other.empty() || chance(0.9)) ? shown : other;
        if (pool.empty()) return false;
        std::vector<double> weights;
        for (const TGuiObject* widget : pool) weights.push_back(widgetWeight(widget->id));
        std::discrete_distribution<int> pick(weights.begin(), weights.end());
        const TDim box = pool[pick(random_)]->CountOverDim();
        p = {box.x + between(0, std::max(box.w, 1.0f)), box.y + between(0, std::max(box.h, 1.0f))};
        return true;
    }

    /// How much likelier than others a widget is clicked: the ways deeper into the game
    /// more, the ways out of it less, so that the run spreads over the screens.
    static double widgetWeight(const std::string& id) {
        static const std::map<std::string, double> kWeights = {
            {"PLAY", 4},   {"RESUME", 3},     {"RESTART", 1.5}, {"BACKTOMAP", 2},
            {"X", 0.25},   {"EXIT", 0.7},     {"MORE", 0.6},    {"PAUSE", 0.4},
            {"MENU", 0.6}, {"MAINMENU", 0.6}, {"OK", 2}};
        const auto found = kWeights.find(id);
        return found == kWeights.end() ? 1 : found->second;
    }

    void click(Point p, int button) {
        const long hold = below(4);  // 0: press and release within one frame
        at(0, [p] { plat::MoveAspectMouse(p.x, p.y); });
        at(0, [button] { plat::headless::SetButton(button, true); });
        at(hold, [button] { plat::headless::SetButton(button, false); });
    }

    void drag(Point from, Point to, int button) {
        const long steps = 2 + below(30);
        at(0, [from] { plat::MoveAspectMouse(from.x, from.y); });
        at(1, [button] { plat::headless::SetButton(button, true); });
        for (long n = 1; n <= steps; ++n) {
            const float t = static_cast<float>(n) / static_cast<float>(steps);
            const Point p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            at(1 + n, [p] { plat::MoveAspectMouse(p.x, p.y); });
        }
        at(2 + steps, [button] { plat::headless::SetButton(button, false); });
    }

    void key(int code) {
        if (trace_) std::printf("monkey %ld: key %d\n", report_.frames, code);
        at(0, [code] { plat::headless::PressKey(code); });
    }

    /// A key pressed while a modifier is held.
    void chord(int modifier, int code) {
        at(0, [modifier] { plat::headless::HoldKey(modifier, true); });
        at(1, [code] { plat::headless::PressKey(code); });
        at(3, [modifier] { plat::headless::HoldKey(modifier, false); });
    }

    void typing() {
        static const int kExotic[] = {0xE9,    0x142, 0x15B, 0x17C, 0x416, 0x3A9, 0x4E2D,
                                      0x1F600, '"',   '\\',  '/',   '|',   '#',   '$',
                                      '[',     ']',   '{',   '}',   ';',   '='};
        const int count = 1 + below(below(4) == 0 ? 40 : 10);
        for (int n = 0; n < count; ++n) {
            int c;
            switch (below(8)) {
                case 0:
                    c = kExotic[below(static_cast<int>(std::size(kExotic)))];
                    break;
                case 1:
                    c = plat::key::Backspace;
                    break;
                default:
                    c = ' ' + below(95);
            }
            at(n, [c] { plat::headless::TypeChar(c); });
        }
    }

    int randomKey() {
        static const int kOthers[] = {plat::key::Tab,   plat::key::Left,  plat::key::Up,
                                      plat::key::Right, plat::key::Down,  plat::key::Delete,
                                      plat::key::F1,    plat::key::Tilde, plat::key::Backspace};
        switch (below(3)) {
            case 0:
                return 'A' + below(26);
            case 1:
                return '0' + below(10);
            default:
                return kOthers[below(static_cast<int>(std::size(kOthers)))];
        }
    }

    /// Picks and schedules the next gesture, after a pause of a few frames.
    void gesture() {
        const std::string& s = probe.screen;
        const bool game = s.find("game") != std::string::npos && s != "more games";
        const bool typingScreen = s == "name dialog";
        // The longer on one screen, the likelier the keys that close it.
        const double leave = (game ? 0.3 : 2) + std::min(onScreen_ / (game ? 1500.0 : 600.0), 40.0);
        const double widgets = !probe.gui ? 0.0 : game ? 10.0 : 40.0;
        const double weights[] = {
            widgets,                  // 0 a widget of the screen
            game ? 30.0 : 10.0,       // 1 a click anywhere
            game ? 25.0 : 5.0,        // 2 a drag
            leave,                    // 3 Esc
            leave * 0.6,              // 4 Enter
            2,                        // 5 Space
            4,                        // 6 another key
            typingScreen ? 30.0 : 1,  // 7 typing
            3,                        // 8 the pointer alone
            0.2,                      // 9 focus away and back
            0.05,                     // 10 the window's close button
            0.05,                     // 11 the quit keys
            0.2,                      // 12 the full-screen key
            game ? 4.0 : 0.5,         // 13 a developer key
        };
        std::discrete_distribution<int> pick(std::begin(weights), std::end(weights));
        Point p{};
        switch (pick(random_)) {
            case 0:
                if (widgetPoint(p)) click(p, plat::kLeftButton);
                break;
            case 1:
                click(anywhere(),
                      chance(game ? 0.35 : 0.1) ? plat::kRightButton : plat::kLeftButton);
                break;
            case 2:
                drag(anywhere(), anywhere(), chance(0.3) ? plat::kRightButton : plat::kLeftButton);
                break;
            case 3:
                key(plat::key::Escape);
                break;
            case 4:
                key(plat::key::Enter);
                break;
            case 5:
                key(plat::key::Space);
                break;
            case 6:
                key(randomKey());
                break;
            case 7:
                typing();
                break;
            case 8:
                p = anywhere();
                at(0, [p] { plat::MoveAspectMouse(p.x, p.y); });
                break;
            case 9: {
                const long away = 1 + below(90);
                at(0, [] {
                    probe.suspended = true;
                    plat::headless::LoseFocus();
                });
                at(away, [] {
                    probe.suspended = false;
                    plat::headless::GainFocus();
                });
                break;
            }
            case 10:
                at(0, [] { plat::headless::RequestClose(); });
                break;
            case 11:
                if (chance(0.5)) {
                    chord(plat::key::LeftAlt, plat::key::F4);
                } else {
                    chord(plat::key::LeftSystem, 'Q');
                }
                break;
            case 12:
                chord(plat::key::LeftSystem, 'F');
                break;
            case 13: {
                // In a level: win it, win the campaign, a hint, the solution; on the title
                // screen: the outro, the layout afresh.
                static const int kInLevel[] = {'W', 'W', 'W', 'W', 'G', 'H', 'D'};
                static const int kElsewhere[] = {'O', 'L'};
                if (game) {
                    key(kInLevel[below(static_cast<int>(std::size(kInLevel)))]);
                } else {
                    key(kElsewhere[below(static_cast<int>(std::size(kElsewhere)))]);
                }
                break;
            }
        }
        busyUntil_ = std::max(busyUntil_, tick_) + 1 + below(below(3) == 0 ? 60 : 12);
    }

    void collectErrors() {
        const auto& lines = plat::headless::ConsoleLines();
        if (lines.size() < 64) return;
        for (const std::string& line : lines)
            if (line.find("ERROR") != std::string::npos) report_.errors[line] += 1;
        plat::headless::ClearLogs();
    }

    const Run& run_;
    Report& report_;
    std::mt19937 random_;
    std::map<long, std::vector<std::function<void()>>> steps_;
    long tick_ = 0;       ///< frames seen by the monkey
    long busyUntil_ = 0;  ///< the frame at which the next gesture may begin
    std::string screen_;
    long onScreen_ = 0;
    int lastNow_ = -1;
    /// TESSARIN_MONKEY_TRACE set: every change of screen and every key is printed.
    const bool trace_ = std::getenv("TESSARIN_MONKEY_TRACE") != nullptr;
};

/// The program body's set-up in the home that $HOME names, as a start of the game would.
void createInSameHome(int width, int height) {
    // A new process would start with nothing in the air; what the last run left there
    // points into its images and palette.
    flyingTiles.clear();
    flyingRocksList.clear();
    flyingHints.clear();
    flyingAddHints.clear();
    clearParticles();
    storyTexts.clear();
    plat::detail::inputState() = plat::detail::InputState{};
    plat::headless::OnFrame({});
    // Nothing stays held from a gesture that the end cut short.
    for (int button : {plat::kLeftButton, plat::kRightButton, plat::kMiddleButton})
        plat::headless::SetButton(button, false);
    for (int modifier : {plat::key::LeftAlt, plat::key::LeftSystem})
        plat::headless::HoldKey(modifier, false);
    plat::headless::GainFocus();
    plat::headless::SetDesktopSize(width, height);
    pierwszeUruchomienie = 1;
    ShowSpecialBorders = 0;
    CreateProgram();
    // The developer keys, as a resource folder holding "cheats.txt" would turn them on:
    // they win levels and campaigns, so the monkey reaches the summaries and the outro.
    cheatsOn = 1;
}

/// A player past both tutorials, with the stages up to `open` open and all of them but
/// the last played, in both modes.
void writeVeteran(const std::string& home, int open) {
    const std::string folder = home + "/Library/Preferences/.Velmora/Tessarin/Profiles/";
    const std::string id = "80_76_65_89_69_82";  // PLAYER
    rig::WriteFile(folder + "profiles.dat",
                   "profiles {\n\ti = 1\n\tpickedProfile = 1\n\tprofile1 = \"" + id + "\"\n}\n");
    std::ostringstream p;
    p << "profile {\n\tdata {\n\t\tname = \"PLAYER\"\n\t\ttryb = 0\n\t\tgameType = \"NORMAL\"\n";
    for (const char* mode : {"Picross", "Fill"}) {
        p << "\t\tactLevelId_" << mode << " = 1\n\t\tactStageId_" << mode << " = " << open
          << "\n\t\ttryb" << mode << "End = 0\n\t\tscreen" << mode << " = \"MAP-SCREEN\"\n";
    }
    p << "\t\tmusic = 2\n\t\ttool = 0\n\t}\n";
    for (const char* mode : {"Picross", "Fill"}) {
        p << "\tstages" << mode << " {\n\t\ti = " << open << "\n";
        for (int stage = 1; stage <= open; ++stage) {
            const int played = stage < open ? 1 : 0;
            p << "\t\tstage" << stage << " {\n\t\t\tid = " << stage << "\n\t\t\tplayed = " << played
              << "\n\t\t\tunlocked = 1\n\t\t\tlevels = 10\n\t\t\tunlockShow = 1\n\t\t\tstoryRead = "
                 "1\n";
            for (int level = 1; level <= 10; ++level)
                p << "\t\t\tlevel" << level << " = " << level << ", " << played << ", 1\n";
            p << "\t\t}\n";
        }
        p << "\t}\n";
    }
    p << "\ttutorial {\n\t\ti = 0\n\t}\n}\n";
    rig::WriteFile(folder + id + "/profile.dat", p.str());
}

}  // namespace

std::string Report::summary() const {
    std::ostringstream s;
    s << frames << " frames, " << starts << " starts; screens (frames, entries, longest stay):";
    for (const auto& [name, count] : screens)
        s << "\n  " << name << ": " << count << ", " << entries.at(name) << ", "
          << longest.at(name);
    for (const auto& f : findings) s << "\n  FINDING " << f;
    for (const auto& [line, count] : errors) s << "\n  console x" << count << ": " << line;
    return s.str();
}

Report Play(const Run& run) {
    static const std::pair<int, int> kDesktops[] = {{1024, 768}, {1440, 900}, {1280, 1024}};
    const auto [width, height] = kDesktops[run.seed % std::size(kDesktops)];
    Report report;
    rig::EnsurePlatform();
    const std::string home = rig::FreshHome();
    if (run.stagesOpen > 0) writeVeteran(home, run.stagesOpen);
    Monkey monkey(run, report);
    Watchdog watchdog(run.wallSeconds, run.seed);
    monkey.watchdog_ = &watchdog;
    probe = Probe{};
    while (report.frames < run.frames) {
        createInSameHome(width, height);
        ++report.starts;
        plat::headless::OnFrame([&monkey](long frame) { monkey.frame(frame); });
        try {
            StartProgram();
        } catch (const plat::headless::ProcessEnded& ended) {
            if (ended.status != 0)
                monkey.finding("the game ended with status " + std::to_string(ended.status));
        } catch (const RunOver&) {
        } catch (const std::exception& e) {
            monkey.finding(std::string("the game stopped: ") + e.what() + " on " + probe.screen);
        }
        plat::headless::OnFrame({});
        monkey.restarted();
    }
    for (const std::string& line : plat::headless::ConsoleLines())
        if (line.find("ERROR") != std::string::npos) report.errors[line] += 1;
    plat::headless::ClearLogs();
    return report;
}

}  // namespace monkey
