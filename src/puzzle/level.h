#pragma once
// One level of either puzzle kind with its whole play state: the board of Picross or Fill
// cells, the size class, score, play time, mistakes, hint buttons, the Fill palette, the
// Picross clue lists and the board layout that the drawing reads. A level comes only from
// LoadLevel (a level file read into a new level) and goes back into a file with SaveLevel;
// restarting or moving on loads a new level, never resets one.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/hints.h"
#include "gui/img.h"
#include "puzzle/clue_numbers.h"
#include "puzzle/fill_cell.h"
#include "puzzle/picross_cell.h"

class TColor;
class TRCMFile;

/// One filled rectangle of the Picross grid frame, drawn black at `a` times the level's
/// cover opacity.
struct TAddFrame {
    int x = 0, y = 0, w = 0, h = 0;
    float a = 0;   ///< 0.5 for block lines and corners, 0.2 for the thin lines of 10-row boards
    int spec = 0;  ///< 1 for a block line (every fifth cell boundary)
};

/// The mode values of a level file ("tryb" is Polish for mode).
inline constexpr int kTrybFill = 0;
inline constexpr int kTrybPicross = 1;
/// The largest number of rows or columns a board may have.
inline constexpr int kMaxBoardSide = 100;

template <class Cell>
using TBoard = std::vector<std::vector<std::shared_ptr<Cell>>>;  ///< [row][column]

class TLevel {
public:
    TLevel();
    /// Cells that outlive the level (in flight) lose their link to it.
    ~TLevel();
    TLevel(const TLevel&) = delete;
    TLevel& operator=(const TLevel&) = delete;

    /// True when the file gave a board to play: mode 0 or 1 with 1 to 100 rows and columns.
    /// A level without one has no layout and is never played or won.
    bool hasBoard() const { return boardRead_; }

    // ---- Score, hints, background ----

    void AddScore(int points) { score += points; }
    /// A landed pickup: a quarter charge for the used button nearest to full.
    void AddHintPower();
    /// The used button with the highest target charge (the first among equals), or null.
    THint* getMinUnlodedHint() const;
    /// The used button that a new pickup should fly to, or null. `inFlight` names the button
    /// of every pickup still in the air, one entry per pickup: a button never gets more
    /// pickups than it needs.
    THint* getUnloadedHint(const std::vector<const THint*>& inFlight) const;
    /// The hint buttons: `maxHintsCount` of them, button i charged when its flag is not 0.
    std::vector<std::shared_ptr<THint>> initHints(const std::array<int, 9>& flags) const;
    /// The number in the background file name ("background_3.jpg" gives 3, "_A" gives 10,
    /// a name without "_" 0); it only picks the music number.
    int GetBackGroundNr() const;
    /// Loads the background picture of the current profile's stage.
    void loadMyBackground();
    int COUNT_MaxMistakes() const { return maxMistakes; }

    /// Locks, respectively unlocks, every Picross cell against input.
    void turnOffAll();
    void turnOnAll();

    // ---- Picross clues ----

    /// Rebuilds the clue lists from the board.
    void COUNT_Numbers();
    /// True when every cell of the row (column) is decided.
    bool rowClear(int row) const;
    bool colClear(int column) const;

    // ---- Fill rules ----

    /// Recounts `userCount` of every Fill cell.
    void COUNT_UserPutColorNumber();
    /// True when (r, c) is on the board and painted in `colour`.
    bool COUNT_Single_Tile_ByUser(const TColor* colour, int r, int c) const;
    /// The palette: the X marker, then every solution colour once in board order.
    void COUNT_Colors();
    /// Marks the blocks of the zero clues as fixed X cells.
    void COUNT_0Tiles();
    void putZeroXToTile(int r, int c);
    /// The Fill hint: resolves every cell of the h by w rectangle at (row, col) that lies
    /// on the board.
    void ResolveDovodTiles(int row, int col, int h, int w);
    /// The two halves of the Fill win as the board stands. The game screen's input asks it
    /// every frame: both won, clues alone offer the wrong-cells button.
    struct FillProgress {
        bool cluesMet = true;         ///< every clue's block holds its count
        bool coloursBalanced = true;  ///< every colour painted on as many cells as it solves
        bool won() const { return cluesMet && coloursBalanced; }
    };
    /// A Picross level, or one without a board, has made no progress.
    FillProgress fillProgress() const;
    bool isFillSolved() const { return fillProgress().won(); }

    // ---- Layout ----

    void COUNT_Dims();
    void COUNT_Dims_Kestrava();
    int COUNT_NumbersHeight() const;
    int COUNT_NumbersWidth() const;
    void COUNT_Position();
    void COUNT_Position_Kestrava();
    void COUNT_AdditionalFrame();
    void COUNT_AdditionalFrame10();
    void COUNT_Back();
    void COUNT_Back_Left();
    void COUNT_Back_Up();
    /// The board's size at scale 1, without clue bands or gaps.
    float COUNT_Standard_Width() const;
    float COUNT_Standard_Height() const;
    /// At the start of a Picross win: the board centre and its offset from the screen
    /// point, which the zoom then closes.
    void COUNT_Dif();
    /// Picross cell positions during the win zoom, `p` its progress 0 to 1.
    void COUNT_Position2(float p);
    /// One step of the cover fade after a win or a loss. It also ends any show-me pulse.
    void updateAlpha();

    // ---- Cells ----

    /// The cell at (r, c), or null off the board.
    TTile* fillCell(int r, int c) const;
    TATile* picrossCell(int r, int c) const;

    // ---- The level file ----

    /// Writes the whole file anew; false when it cannot. Sets `hintsCount` to the charged
    /// buttons.
    bool _Save(const std::string& path);
    void _Load(const std::string& path, int flag);

    TBoard<TTile> tile;     ///< the Fill board; empty in a Picross level
    TBoard<TATile> atiles;  ///< the Picross board; empty in a Fill level
    int rows = 0;
    int cols = 0;
    int myX = 0;  ///< the file's position pair, written back unchanged
    int myY = 0;
    /// The Fill palette: the X marker first (null when the catalogue lacks it), then the
    /// solution colours.
    std::vector<TColor*> availableColors;
    int actMusicN = 0;           ///< music number from the file, carried to the next save
    float NormalFrameAlpha = 0;  ///< opacity of the Fill board's frame
    float dNormalFrameAlpha = 0;
    std::vector<std::shared_ptr<THint>> hints;  ///< the hint buttons, at most 9
    int hintsCount = 0;                         ///< charged buttons as of the last load or save
    int maxHintsCount = 0;
    std::vector<TNumberRow> numberRows;  ///< Picross row clues, one per row
    std::vector<TNumberCol> numberCols;  ///< Picross column clues, one per column
    int size = 0;                        ///< size class, 0 to 4
    float tileW = 0, tileH = 0;          ///< cell size
    float width = 0, height = 0;         ///< board size; in Picross with the clue bands
    float drawX = 0, drawY = 0;          ///< centre of the first cell
    float centerX = 425, centerY = 384;  ///< the point on which the board is centred
    float cx = 0, cy = 0;                ///< board centre as laid out for play (Picross win)
    float stCX = 0, stCY = 0;            ///< board centre when the win zoom starts
    float centW = 0, centH = 0;          ///< how far the win zoom moves the board centre
    int mistakes = 0;
    int maxMistakes = 5;  ///< the level is lost once `mistakes` exceeds it
    /// The file's position pair while it loads, then the board's width and height. The save
    /// writes them as the position of a file whose own pair is (0, 0); the win zoom eases
    /// them toward its end values and the developer's arrow keys move them. Nothing draws
    /// by them.
    float x = 0, y = 0;
    float scale = 0;             ///< board drawing scale, from the file
    int tryb = kTrybFill;        ///< mode: kTrybFill or kTrybPicross ("tryb": mode)
    int time = 0;                ///< play time, whole seconds
    float modAX = 0, modAY = 0;  ///< carried from reading to writing unchanged
    float dEmptyA = 1;
    /// Opacity of undecided Picross covers, the board frames and the clue numbers.
    float emptyA = 1;
    int leftX = 0, leftY = 0, leftW = 0, leftH = 0;  ///< the row-clue band
    int upX = 0, upY = 0, upW = 0, upH = 0;          ///< the column-clue band
    float dWidth = 0, dHeight = 0;                   ///< cx - centerX, cy - centerY
    TImgPtr backgroundImg;
    std::string backgroundUrl;
    int score = 0;
    int maxLeftNumbers = 0;  ///< most clues in one row
    int firstLeftInt = 0;    ///< text width of the farthest clue of the first such row
    int maxUpNumbers = 0;    ///< most clues in one column
    int firstUpInt = 0;      ///< top edge of the topmost clue of the first such column
    std::vector<TAddFrame> additionalFrames;
    /// Unique within the run: flights remember it to tell their level from a later one.
    const int serial;

private:
    void _SAVE_Standard(TRCMFile& file);
    void _SAVE_Tiles(TRCMFile& file) const;
    void _LOAD_Standard(const TRCMFile& file, int flag);
    void _LOAD_Tiles2(const TRCMFile& file);
    void _LOAD_Tiles(const TRCMFile& file);

    bool boardRead_ = false;
};

/// A new level read from the level file at `path`. With flag 1 every hint button starts
/// charged; with 0 the charges come from the file. A missing or damaged file gives a level
/// without a board.
std::unique_ptr<TLevel> LoadLevel(const std::string& path, int flag);
/// Writes the level into a level file at `path`, replacing it. False when it cannot.
bool SaveLevel(TLevel& level, const std::string& path);
