#pragma once
// The tutorial: scripted tips that run one at a time over the game screen while the
// current profile plays the tutorial stage (stage 0) of its mode. Every tip is read once,
// while the game loads, from "data/tutorial.dat" and the text file that it names (see
// tutorial_script.cpp); a tip has start conditions, a queue of actions and end conditions
// (tutorial_tip.h).
//
// A profile keeps the ids of its pending tips, in order: a new run of a mode makes every
// tip of both modes pending, and a tip leaves them when its end conditions hold. Each
// frame the game screen calls _updateTutorial and _drawTutorial: the running tip goes on,
// or, when none runs, the first pending tip of this screen and mode whose start
// conditions hold starts. A tip stops running once it has faded out after its end, or
// when the game screen's loop ends (it is then still pending and starts afresh later).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx.h"

class TEkran;
class TRCMFile;
class TTutorialTip;
class TTxtFile;

class TTutorial {
public:
    TTutorial();
    /// Takes back the hooks and links that set-up gave the game screen and the profiles.
    ~TTutorial();
    TTutorial(const TTutorial&) = delete;
    TTutorial& operator=(const TTutorial&) = delete;

    /// Loads the arrow images, the three tip fonts and every tip of the script, and hooks
    /// the tutorial into the game screen and the profiles. Once, while the game loads,
    /// before the profiles are read.
    void setup();

    /// Advances the running tip, or starts the first pending tip of this mode whose start
    /// conditions hold on `ekr`. At most one tip starts per call.
    void update(int mode);
    /// Draws the running tip over `ekr`.
    void draw();
    /// Makes the tip the running one, from its start: flushes the mouse, so the press
    /// that led here does not reach the tip.
    void startTutorial(TTutorialTip& tip);
    /// "Was the tutorial": false while the current profile has a tip of this id pending
    /// (compared upper-cased), true once it has been completed, or when it never was.
    bool bylTutorial(const std::string& id) const;
    /// The tip of this id (any case): the level tips first, then the special ones; null
    /// when no tip has it.
    TTutorialTip* getTipById(const std::string& id) const;

    /// The tip fonts, shared by every tip: small (26), medium (32) and big (42).
    std::array<plat::FontPtr, 3> font;
    TEkran* ekr = nullptr;           ///< the screen the tutorial last ran on or was drawn over
    TTutorialTip* actTip = nullptr;  ///< the running tip, or null

    /// Every tip that belongs to a tutorial level, both modes, in script order. These
    /// lists own the tips for the whole run; the profiles refer to them by id.
    std::vector<std::unique_ptr<TTutorialTip>> tipsList;
    /// The tips of level 0: only a lookup by id reaches them.
    std::vector<std::unique_ptr<TTutorialTip>> specialTipsList;

private:
    std::unique_ptr<TTutorialTip> _loadExactTip(int n, const TRCMFile& script,
                                                const TTxtFile& texts);
    void _setupTipStandards(TTutorialTip& tip, const TRCMFile& script, const std::string& group,
                            const TTxtFile& texts) const;
    void _setupTipImg(TTutorialTip& tip, const TRCMFile& script, const std::string& group) const;
    void _setupTipFont(TTutorialTip& tip, const TRCMFile& script, const std::string& group) const;
    void _setupTipPosition(TTutorialTip& tip, const TRCMFile& script,
                           const std::string& group) const;
    void _setupTipConditions(TTutorialTip& tip, const TRCMFile& script,
                             const std::string& group) const;
    void _setupTipActions(TTutorialTip& tip, const TRCMFile& script,
                          const std::string& group) const;
    void _setupTipEraseConditions(TTutorialTip& tip, const TRCMFile& script,
                                  const std::string& group) const;
    void installHooks();

    bool hooked_ = false;  ///< set-up has hooked this object in
};

inline std::unique_ptr<TTutorial> tutorial;

/// The tutorial's step over the screen, once a frame from the game screen's update. Runs
/// only while the current profile is on the tutorial stage of its own mode.
void _updateTutorial(TEkran& screen, int mode);
/// Draws the running tip over the screen, once a frame from the game screen's draw, over
/// the board and below the side panel.
void _drawTutorial(TEkran& screen);
