#pragma once
// The game screen: plays one level of either puzzle kind, from its opening to a win (the
// board zooms, then the level summary) or, in Picross, a loss (the cells fall, then the
// lose dialog). It turns the mouse into cell actions, runs the hint buttons and the play
// aids, offers the options overlay as its pause menu, and answers the cells, the effects,
// the tutorial and the dialogs drawn over it.
//
// The type is split by concern: main_game.cpp (set-up, loop, states), board_draw.cpp,
// side_panel.cpp, fill_input.cpp, picross_input.cpp, win_loss.cpp, hint_buttons.cpp,
// flying_hints.cpp, fill_intro.cpp and fill_aids.cpp.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/screen.h"
#include "gui/himage.h"
#include "gui/img.h"
#include "gui/records.h"
#include "platform/gfx.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "puzzle/level.h"
#include "puzzle/size_class.h"

class TColor;
class THint;

/// What the game screen is doing with its level: the opening, play, the win zoom, done
/// (the screen's loop ends), and the Picross loss with its dialog.
enum class PlayState { Begin, Play, Win, Finished, Lose };

/// The Picross tools, as the profile stores them in `tool`: with the hand the left button
/// uncovers, with the tick it breaks.
constexpr int kHandTool = 0;
constexpr int kTickTool = 1;

class TMainGame : public TEkran {
public:
    TMainGame();
    ~TMainGame() override;

    // ---- The screen and its level ----

    /// Loads the screen's images, fonts, layout and texts and fills the shared font tables
    /// of the cells and clues. Once a run: later calls do nothing.
    void setup();
    void Setup() override { setup(); }
    /// Binds the level that the next mainloop plays. Another level than the one bound
    /// drops the mistake marks, hints and pickups still in the air, which belong to the
    /// old one; the same level keeps them.
    void setLevel(TLevel* newLevel);
    /// Plays the bound level until the screen ends and returns the next screen id:
    /// "NEXT-LEVEL", "RESTART-LEVEL", "MAIN-MENU" or "MAP-SCREEN".
    std::string mainloop();
    void update() override;
    /// One frame of the screen. The dialogs over the game draw it behind themselves.
    void draw() override;

    // ---- What the cells, the effects, the tutorial and the dialogs ask ----

    /// True while the current profile plays the tutorial stage (stage 0) of its mode.
    bool isTutorialLevel() const {
        const TProfile* profile = profileManager ? profileManager->profile : nullptr;
        if (!profile) return false;
        return (profile->tryb != 0 ? profile->actStageId_Picross : profile->actStageId_Fill) == 0;
    }
    /// True once the level is won: the zoom or the level summary runs.
    bool levelFinished() const;
    /// True when the Fill cells of rows 0-2 in columns 0-1 (is6Done) or 0-2 (is9Done) are
    /// all done; false on a smaller board and in Picross.
    bool is6Done() const;
    bool is9Done() const;
    /// True while a Fill clue cell blinks because it refused another colour's paint.
    bool refusalShows() const;
    /// The Dovod tutorial's tip that teaches stray cells. Until the current profile has
    /// completed it, the Dovod tutorial keeps the stray-cells help band away: it would
    /// speak of strays over a tip, in words the player has not met yet.
    static constexpr const char* kStrayCellsTip = "D5-STRAYS";
    /// True while the stray-cells help band is drawn: the stray-cells button is offered
    /// and the player has been taught what strays are.
    bool strayBandShows() const;
    /// A quadratic curve from (x1, y1) to (x2, y2) through (cx, cy), in 21 line pieces.
    void _drawSpecArrow(float x1, float y1, float x2, float y2, float cx, float cy,
                        const TRGB& colour) const;
    /// The level's background, its board, and the side panel: what the level summary
    /// draws of the game behind itself.
    void _drawBack() const;
    void _drawLevel();
    void _drawPanel();
    /// Picks the n-th colour of the Fill palette, counted from 1.
    void pickColor(int n);
    /// Makes the colour the active palette entry. Picking the X marker keeps the colour in
    /// use as the one its marks are made in.
    void pickColor2(TColor* colour);
    /// A mistake mark has landed: one more mistake in the level being played.
    void AddMistake() {
        if (level) level->mistakes += 1;
    }
    /// An earned hint pickup has landed: a quarter charge for the level's fullest used button.
    void AddHintPower() {
        if (level) level->AddHintPower();
    }

    TLevel* level = nullptr;  ///< the level being played; the current profile owns it
    PlayState state = PlayState::Begin;
    TColor* pickedColor = nullptr;  ///< the Fill palette colour in use (id 1: the X marker)
    /// The painting colour in use when the X marker was picked: X marks are made in it.
    TColor* lastColor = nullptr;
    /// The dot of a decided empty Picross cell, per size class, centred.
    std::array<plat::ImagePtr, kSizeClasses> gridPoint;

    // ---- Play state that the drawing, the hints and the tests read ----

    /// The last painting colour picked (never the X marker); the X marker's palette button
    /// shows it.
    TColor* xColor = nullptr;
    TColor* overColor = nullptr;      ///< the palette colour under the pointer
    TTile* overTile = nullptr;        ///< the Fill cell under the pointer
    int oRow = -1, oCol = -1;         ///< its row and column, -1 when none
    TATile* aOverTile = nullptr;      ///< the Picross cell under the pointer; none outside play
    THint* overHint = nullptr;        ///< the hint button under the pointer
    THint* lastPickedHint = nullptr;  ///< the button used last; in Fill the armed one
    /// True while a Fill hint is armed and waits for a click on a cell ("dovod" names the
    /// Fill puzzles).
    bool dovodActionType = false;
    int actionType = kHandTool;  ///< the Picross tool in force
    /// How the hovered Picross cell is lit: light (uncover) or dark (break).
    bool overClick = true;
    std::vector<TATile*> overTiles;  ///< the Picross drag line, anchor first
    /// The Picross drag: the cell where it began and the button that holds it.
    enum class DragButton { None = 0, Left = 1, Right = 2 };
    TATile* holdedTile = nullptr;
    DragButton holdedType = DragButton::None;
    int overTool = -1;  ///< the tool button under the pointer: -1 none, or the tool
    float oldTool = 0;  ///< the tool frame's place: 0 at the hand, 1 at the tick

    // Fill input.
    bool isWin = false;     ///< every clue met as the frame began
    bool koloryOk = false;  ///< every colour painted as often as the solution has it ("kolory")
    int action = 0;         ///< fixed by the first cell a stroke reaches: 1 put on, 0 take away
    bool lastMouseLeftHolded = false;
    bool lastMouseRightHolded = false;
    /// The pointer as the last frame of Fill play saw it: where a stroke's next stretch
    /// starts.
    float strokeX = 0, strokeY = 0;

    // Fill aids.
    std::vector<TTile*> badTiles;       ///< painted cells whose solution is empty, blinking
    float batAlpha = 0, dBatAlpha = 0;  ///< their blink
    float butA = 0;                     ///< opacity of the wrong-cells button and its help text
    float dButA = 0;                    ///< 1 while the button is offered
    bool pomButtonOver = false;         ///< the pointer is on the wrong-cells button
    TTile* lastShowTile = nullptr;      ///< the clue cell that "show" pointed out last

    // Win and loss.
    int winTime = 0;           ///< clock time before which the summary or lose dialog waits
    float wP = 0;              ///< win zoom progress, 0 to 1
    float dLS = 0;             ///< board scale at the end of the zoom
    float dLSS = 0;            ///< board scale when the zoom began
    float dlx = 0, dly = 0;    ///< the level's x and y at the end of the zoom
    float dlsx = 0, dlsy = 0;  ///< and when it began
    int secondTime = 0;  ///< clock time of the level clock's next tick; kept from level to level

    // ---- Resources ----

    std::array<THImagePtr, 2> panel;   ///< side-panel picture: [0] Fill, [1] Picross
    THImagePtr pauseFrame;             ///< the plaque behind the pause button
    plat::ImagePtr gradient;           ///< shading along the inner edges of the clue bands
    THImagePtr checkedImg;             ///< the picked palette colour's mark
    THImagePtr tick;                   ///< a complete palette colour's mark
    TImgPtr toolFrame;                 ///< slides between the two tool buttons
    std::array<THImagePtr, 2> reka;    ///< the hand tool ("reka"): [0] normal, [1] hovered
    std::array<THImagePtr, 2> hak;     ///< the tick tool ("hak"): [0] normal, [1] hovered
    std::array<TImgPtr, 9> aFrame;     ///< the nine pieces of the board frame, row by row
    std::array<TImgPtr, 2> pomButton;  ///< the wrong-cells button ("pom": help): [1] hovered
    plat::FontPtr hintFont;            ///< the armed-hint band
    plat::FontPtr mistakesFont;        ///< the mistake counter
    plat::FontPtr hintFont2;           ///< the stray-cells help text, in the tips' face
    std::string txtHintInfo;           ///< shown while a Fill hint is armed
    std::string txtSpecHint;           ///< the wrong-cells help text
    std::string txtShowBadTiles;       ///< the wrong-cells button's caption
    int helpTextH = 0;                 ///< height of the stray-cells help text, wrapped

    // Places on the side panel.
    int toolsX = 860, toolsY = 170;  ///< the hand tool's box; the tick's is toolsW further
    int toolsW = 80;
    int colSX = 886, colSY = 280;  ///< the first palette entry's centre

    /// A point of the side panel.
    struct PanelPoint {
        float x, y;
    };
    /// The centre of the k-th colour of the palette, counted from 0: three a row, 52 units
    /// apart each way. An entry that is no colour takes no place.
    PanelPoint paletteCentre(int k) const {
        constexpr int kColumns = 3;
        constexpr float kStep = 52;
        return {colSX + kStep * static_cast<float>(k % kColumns),
                colSY + kStep * static_cast<float>(k / kColumns)};
    }
    /// The stray-cells button's top-left corner; its picture gives its size. It stands in a
    /// well of its own between the palette and the hint rack, clear of the first row of
    /// hints (from y 520), which a button at y 510 covered.
    static constexpr PanelPoint kPomButtonSpot{850, 468};

    /// Where the stray-cells help band and its text stand.
    struct HelpBand {
        float y, h;   ///< the band, across the whole width of the screen
        int textTop;  ///< the top of the text block, centred in the band
    };
    /// Across the foot of the screen, unless the board reaches into it: then it fills the
    /// larger free stretch, below the board or above it, so that no row is hidden.
    static HelpBand helpBandFor(float boardTop, float boardBottom, int textHeight);
    HelpBand helpBand() const;

    // What the board and frame drawing computed, read by the next frame's input.
    float lFrameX = 0, lFrameY = 0, lFrameW = 0, lFrameH = 0;  ///< the board frame
    float scx = 0, scy = 0;        ///< stretch of the frame's edge pieces
    float pomscX = 0, pomscY = 0;  ///< stretch of its centre piece
    std::string mistTxt;           ///< the mistake counter as last drawn

private:
    // Set-up.
    void _setupGUI();
    void _setupFrame();
    void _setupGameGFX();
    void _setupTexts();

    // Opening a level.
    void prepare();
    void _prepareSelf();
    void _prepareLevelNumbers();
    void _prepareBegin();
    /// The Fill opening: the cells fly in, one of five ways at random.
    void _prepareBeginNormal();
    void _prepareBeginKestrava();
    /// Forgets the hovered cells and button, the drag and the wrong-cells button.
    void forgetPointerState();

    // The frame.
    void _updateFrameAlpha();
    void _updateState();
    void _update_BEGIN();
    void _update_NORMAL();
    void _updateTime();
    void CONTROL_KEYBOARD();
    void CONTROL_GUI();
    void goMenu();
    void goMainMenu();
    void goRestart();
    void goMapScreen();

    // Win and loss.
    void WIN();
    void WINNormal();
    void _update_WIN();
    void _updateLoseKestrava();
    void LOSE();
    void _update_LOSE();
    void WIN_CHEAT();
    void WIN_CHEAT_FULL();
    /// The play input stops in a sequence: nothing is hovered or dragged.
    void dropHover();

    // Fill input.
    void _updateTilesOver();
    void _updateColorsOver();
    /// Where this frame's stretch of a Fill stroke starts, in the pointer's units.
    PanelPoint strokeStart() const;
    /// What the stroke's left or right button does to one cell that it crosses.
    void strokeLeft(TTile& cell);
    void strokeRight(TTile& cell);

    // Picross input.
    void _updateTilesOverKestrava();
    void _updateKestravaTilePlay();
    void _updateMouseHolded();
    void _updateKestravaStandardAction();
    void _updateNumbers();
    void _updateTools();
    std::vector<TATile*> GetTilesFromTo(const TATile* from, const TATile* to) const;
    void ShowTilesKestrava(const std::vector<TATile*>& cells);
    void BrakeTilesKestrava(const std::vector<TATile*>& cells);
    /// Schedule one cell; true when it was decided already (nothing scheduled).
    static bool ShowTileKestrava(TATile* cell, int delayMs);
    static bool BrakeTileKestrava(TATile* cell, int delayMs);

    // Hint buttons.
    void _updateHintsOver();
    void _updateGameTryb();
    void _updateDovodHint();
    void _updateHintParticles(int r, int c);

    // Fill aids.
    void _updatePomButton();
    bool pointerOnPomButton() const;
    void ShowBadTiles();
    void goShow();

    // Drawing.
    void _drawNormalLevel();
    void _drawMyFrame(int x, int y, float w, float h);
    void _drawLevelFrame();
    void _drawLevelFrame2();
    void drawAddFrames() const;
    void _drawKestravaTileCross() const;
    void _drawNumbersback_left();
    void _drawNumbersBack_up();
    void _drawKestravaNumbers() const;
    void _drawKestravaOvers2() const;
    void _drawKestravaOvers();
    void _drawKestravaLevel();
    void _drawBadTiles();
    void _drawHand(int x, int y) const;
    void _drawHook(int x, int y) const;
    void _drawTools() const;
    void _drawPomBut() const;
    void _drawPomHint() const;
    /// Lays the wrong-cells help text out from the line `top`, centred in its column, in
    /// the current font and alpha; returns the block's height. The set-up measures with it
    /// what the drawing then draws.
    int layOutHelpText(int top) const;
    void _drawColors() const;
    void _drawHints() const;
    void _drawHintInfo() const;
    void _drawMistakes();

    /// The current profile's mode, or the level's without a profile.
    int profileTryb() const;
    bool playable() const;

    int levelSerial_ = 0;   ///< the bound level's serial: another level drops the flights
    long heldFlushes_ = 0;  ///< mouse flushes as of the last frame that saw a drag held

    // The Fill stroke under way.
    long strokeFlushes_ = 0;        ///< mouse flushes as of the last frame that saw it held
    bool strokeActionDue_ = false;  ///< it has reached no cell yet
    bool refusalHeard_ = false;     ///< it has sounded a refused clue cell
};

inline std::unique_ptr<TMainGame> mainGame;
