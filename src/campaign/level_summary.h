#pragma once
// The level summary: after a won level it lays its panel over the game screen, shows the
// board as the win left it with the level's title, for Picross offers a statistics view
// (score, mistakes, time), and asks whether to go on or to play the level again. As it
// opens it marks the level played and saves the profile.

#include <memory>
#include <string>
#include <vector>

#include "frame/screen.h"
#include "gui/img.h"
#include "platform/gfx.h"

class TLevelSummary : public TEkran {
public:
    /// Titles per campaign; a level whose running number lies beyond them has no title.
    static constexpr int kTitles = 200;

    /// Loads the texts, the fonts, the panels, the layout and both title lists, once a run.
    void Setup() override;
    void draw() override;
    /// Updates the layout; the statistics switch cross-fades between its two looks.
    void _updateGui() override;
    void update() override;

    /// The game screen's background and side panel.
    void _drawBack();
    void _drawPanel();
    void _drawTutorialTitle();
    /// The level's title at the top of the screen, in the current font.
    void _drawLevelTitle();
    /// The board, then the title.
    void _drawLevel();
    /// `text` at (x, y) over a black shadow, in white or else yellow.
    void _drawMyText(const std::string& text, int x, int y, bool white);
    /// The statistics panel over the board, while it is shown at all.
    void _drawStats();
    void _updateStats();
    /// Records the level as played and takes its score, time and mistakes.
    void prepare();
    /// Runs until the summary has faded to black: "NEXT-LEVEL" or "RESTART-LEVEL".
    std::string mainloop();
    /// Turns toward the other view from wherever the cross-fade stands.
    void SwitchStats();
    void goPlay();
    /// Asks first; on no nothing changes.
    void goReplay();

    plat::FontPtr font;   ///< titles
    plat::FontPtr font2;  ///< statistics
    TImgPtr panel;        ///< behind the board
    TImgPtr panelIn;      ///< the statistics panel, which hides the board
    std::string txtLevelScore;
    std::string txtMistakes;
    std::string txtLevelTime;
    std::string txtAreYouSure;  ///< asked before a replay
    std::string txtTutorial;    ///< the title of every tutorial level
    int levelScore = 0;
    int levelTime = 0;  ///< seconds
    int mistakes = 0;
    /// Level titles: Picross ("Kestrava") and Fill ("Dovod"), entry i from line i + 1.
    std::vector<std::string> namesKestrava = std::vector<std::string>(kTitles);
    std::vector<std::string> namesDovod = std::vector<std::string>(kTitles);
    float statA = 0;      ///< 0 board view, 1 statistics view
    float dStatA = 0;     ///< 0 or 1
    int numerLevelu = 0;  ///< the level's title index: its running number in the campaign - 1
};

extern std::unique_ptr<TLevelSummary> levelSummary;

/// A play time as minutes and seconds, two digits at least each: 65 gives "01:05", 3725
/// gives "62:05". Minutes are not capped.
std::string getTimeString(int seconds);
