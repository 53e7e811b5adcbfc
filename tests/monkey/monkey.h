#pragma once
// The monkey: the whole game from its start, fed seeded random clicks, drags, keys and
// typing on the virtual clock. Most gestures aim at the widgets of the screen that ran
// the last frame, read from its loaded layout, so that every screen gets visited; the
// longer the monkey stays on one screen, the likelier Esc and Enter become. When the game
// ends (its exit button, a close request, the quit keys) it starts again in the same home.
//
// What counts as a finding: the game stopping on an exception, a frame that arrives only
// after a long stretch of virtual time, and one screen running for too many frames in a
// row. A watchdog thread ends the process when no frame at all arrives for a while of
// wall time (a loop that never presents).

#include <map>
#include <string>
#include <vector>

namespace monkey {

struct Run {
    unsigned seed = 1;
    long frames = 6000;
    /// 0: a fresh home; n: a home with a player past both tutorials and stages 1 to n open.
    int stagesOpen = 0;
    /// Frames in a row on one screen that count as a hang.
    long stuckFrames = 5 * 60 * 60;
    /// Milliseconds of virtual time between two frames that count as a hang.
    int gapMs = 10000;
    /// Seconds of wall time without a frame after which the watchdog ends the process.
    int wallSeconds = 120;
};

struct Report {
    long frames = 0;
    int starts = 0;                       ///< times the game was started, the first included
    std::map<std::string, long> screens;  ///< frames per screen
    std::map<std::string, long> entries;  ///< times each screen was entered
    std::map<std::string, long> longest;  ///< most frames in a row on each screen
    std::vector<std::string> findings;
    /// Distinct console lines that report an error, with a count each.
    std::map<std::string, long> errors;

    std::string summary() const;
};

/// Runs the game under the monkey for `run.frames` presented frames in a home of its own.
Report Play(const Run& run);

}  // namespace monkey
