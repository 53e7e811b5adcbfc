#pragma once
// One scripted tip of the tutorial: a band of text over the game screen with its start
// conditions, its queue of actions and its end conditions, and the arrows and the row
// demonstration that its actions put up.
//
// Every script line of a tip is a tip command: the line cut at each single space into
// words, word 0 naming the condition or action, the words after it its arguments. Words
// are compared upper-cased; a word that is missing reads as the empty word, and a number
// read from it as 0. Cells are named by row and column, both from 0, row 0 at the top.
//
// A tip's life: reset when it starts; then each frame update (fade, actions, end test,
// arrows, demonstration) and draw. When its end conditions hold it leaves the profile's
// pending tips and fades out, and once faded it stops running. The split by concern:
// tutorial_tip.cpp (life, fade, text band), tip_conditions.cpp, tip_actions.cpp,
// tip_arrows.cpp and row_demonstration.cpp.

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/records.h"
#include "platform/gfx.h"

class TEkran;
class TLevel;

/// One script line cut into its words.
using TTipCommand = std::vector<std::string>;

/// Word i of a command, or the empty word when the command is shorter.
const std::string& tipWord(const TTipCommand& command, std::size_t i);
/// Word i read as a whole number ("$" hexadecimal, "%" binary); 0 without digits.
int tipNumber(const TTipCommand& command, std::size_t i);
/// A script line cut at every single space: two spaces make an empty word between them,
/// a leading space an empty first word; an empty line has no words.
TTipCommand splitTipLine(const std::string& line);

/// An arrow that a tip points with: it fades in, swings along its own axis for as long
/// as the tip runs, and fades out when the tip ends.
class TArrow {
public:
    /// One frame of the fade and the swing.
    void update();
    /// Draws the arrow at its own opacity (not the tip's); leaves white, alpha blending,
    /// its alpha, scale and rotation set.
    void draw() const;

    float x = 0, y = 0;  ///< the centre at rest
    float p = 0;         ///< swing, 0 at rest to 1 fully forward
    float dP = 1;        ///< the end the swing heads for; turns over on arrival
    float a = 0;         ///< opacity
    float dA = 1;        ///< 1 while the tip runs, 0 once it has ended
    float rot = 0;       ///< degrees: 0 points down, 90 left, 180 up, 270 right
    int n = 0;           ///< the image drawn

    /// The two arrow pictures (the second is loaded and drawn by no arrow), centred.
    static std::array<plat::ImagePtr, 2> img;
};

/// One arc of the row demonstration, a curve from a clue (x1, y1) to a cell of its run
/// (x2, y2) on the screen.
struct TDemonstrationArc {
    float x1, y1, x2, y2;
    TRGB colour;
};
/// The arcs of an arc set ("2_AND_1_ROW" or "3_ROW", upper case), one list for each of
/// the first steps of its demonstration; none for any other word.
const std::vector<std::vector<TDemonstrationArc>>& demonstrationArcs(const std::string& arcSet);

/// The row demonstration ("possibility"): one row of the Picross board shown as a
/// sequence of patterns, each held for `interwal` ms; a pattern lights the cells of its
/// marked columns, and the first three steps of the two known arc sets draw curved arcs
/// from the row's clues to their runs. The arcs stand at fixed places of the screen that
/// fit one tutorial board (see tutorial.dat).
class TPosibility {
public:
    /// The next step is due `interwal` ms from now.
    void reset();
    /// Moves on when the step is due; true once every pattern has been shown.
    bool update();
    /// Darkens the marked cells of the pattern shown (lit cells excepted), then its arcs.
    void draw() const;

    std::string rowOrCol;  ///< "ROW": the only kind drawn
    int n = 0;             ///< the row
    int interwal = 0;      ///< ms per pattern ("interval")
    /// The patterns in order; character i stands for column i, a digit 1-9 marks it.
    std::vector<std::string> pos;
    int time = 0;          ///< clock time of the next step
    int actPos = 0;        ///< the pattern shown
    std::string arrowTyp;  ///< "2_AND_1_ROW" or "3_ROW"; any other draws no arcs

private:
    void drawArrows() const;
    void draw_2_and_1_row() const;
    void draw_3_row() const;
};

class TTutorialTip {
public:
    TTutorialTip();
    ~TTutorialTip();

    // ---- Its life, called by the runner ----

    /// Starts the tip afresh: hidden, not ending, the whole queue again, no arrows. The
    /// current action and a running demonstration are kept: a tip cut short goes on with
    /// them first.
    void reset();
    /// One frame: fade, actions, end conditions, arrows, demonstration, in this order.
    void update(TEkran& screen);
    /// The text band, the demonstration and the arrows; nothing while the tip is hidden.
    void draw(TEkran& screen);
    /// True when every start condition holds now.
    bool check(TEkran& screen) const;

    // ---- Reading the script ----

    /// Each replaces its list with the lines cut into commands.
    void compileConditions(const std::vector<std::string>& lines);
    void compileActions(const std::vector<std::string>& lines);
    void compileEraseConditions(const std::vector<std::string>& lines);
    /// Does nothing: the box is read with the script.
    void countDims() {}
    /// No automatic place is computed for a band that asks for one.
    std::optional<TDim> countAutoDims() const { return std::nullopt; }

    // ---- The steps; public for the tests ----

    bool checkCondition(const TTipCommand& words, TEkran& screen) const;
    bool checkEraseCond(const TTipCommand& words, TEkran& screen);
    /// A press of the named button (either without a name) since the last frame; the
    /// press is consumed.
    bool checkEraseCond_Mouse(const TTipCommand& words, TEkran& screen);
    void _updateErase(TEkran& screen);
    /// The end: the tip fades out with its arrows and is no longer pending.
    void eraseMe();
    void _updateAlpha();
    void _updateActions(TEkran& screen);
    void resetAction(TEkran& screen);
    void getNextAction(TEkran& screen);
    void _updateArrows();
    void _updatePosibility(TEkran& screen);
    void createArrow(const TTipCommand& words);
    void compileRowPosibility(const TTipCommand& words);
    TPosibility& createRowPosiblity(int n, int interwal, std::vector<std::string> pos,
                                    const std::string& arrowTyp);

    // ---- From the script ----

    std::string id;                 ///< upper case; pending tips are kept and found by it
    std::string title;              ///< read, never shown
    std::string txt;                ///< the whole text
    std::vector<std::string> txts;  ///< its display lines, split at "#ENTER#"
    int tryb = 0;                   ///< the puzzle kind ("mode"): 1 Picross, 0 Fill
    std::string screen;             ///< upper case: the screen the tip runs on, "MAIN-GAME"
    int numerLevelu = 0;            ///< "level number": the tutorial level it belongs to; 0 none
    int rememberMe = 0;             ///< read, never used
    plat::ImagePtr img;             ///< read, never drawn
    plat::FontPtr font;
    /// Where the band goes: only y counts, the top of the first line. (-2500, -2500) asks
    /// for an automatic place, which is the default box.
    TDim dim;
    std::vector<TTipCommand> conditions;
    std::vector<TTipCommand> allActions;
    std::vector<TTipCommand> eraseConds;

    // ---- Run state ----

    std::deque<TTipCommand> actions;  ///< the queue, front first
    TTipCommand actAction;            ///< the current action; empty when none
    float a = 0;                      ///< opacity of all the tip draws
    float dA = 0;                     ///< its target: 1 after SHOW-ME, 0 after HIDE-ME or the end
    int time = 0;                     ///< clock time at which the current WAIT is over
    bool erase = false;               ///< the end conditions have held
    std::vector<TArrow> arrows;       ///< in creation order; the last lies on top
    std::unique_ptr<TPosibility> actPosibility;  ///< the running row demonstration

    /// The box of a tip without a usable position.
    static constexpr TDim kDefaultBox{400, 300, 0, 0, 0, 0};
    static constexpr float kAutoPosition = -2500;

private:
    void _drawTxt() const;
    void _drawArrows() const;
    void _drawPosibility() const;
    /// Runs the current action; true when it has to wait.
    bool runAction(TEkran& screen);
};

/// The level being played when it is a Picross level with a board, else null: the cell
/// words of the script act only there.
TLevel* tutorialPicrossLevel();
