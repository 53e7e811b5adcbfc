#pragma once
// One cell of a Fill board: its solution colour, its clue (a colour and a count), the colour
// the player painted on it and the colours the player X-marked on it, with its painting
// operations, the Fill hint on it, its drawing and the text that stores it in a level file.
//
// The block of a cell is the cell with its up to eight neighbours; a clue is met when its
// block holds exactly `count` cells painted in the clue colour. A fixed X cell lies in the
// block of a zero clue (a clue in the X marker) and is never under the pointer.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/himage.h"
#include "puzzle/size_class.h"

class TColor;
class TFlyingTile;
class TLevel;

class TTile {
public:
    // ---- Painting (one stroke of a button; each cell is worked once per stroke) ----

    /// The left button's painting entry: nothing while the cell was worked in this stroke
    /// or while the current profile plays other rules than "NORMAL".
    void putColorByUser2(TColor* colour, int mode);
    /// One cell of a left-button stroke with `colour`: mode 0 takes away, any other mode
    /// puts on. Plays "good" for every cell it reaches.
    void putColorByUser_NORMAL2(TColor* colour, int mode);
    /// One cell of a right-button stroke: turns the X mark of the game screen's `lastColor`
    /// over on this cell, and takes that colour's paint off.
    void putXByUser_RIGHTHOLDED(int mode);

    // ---- Play and hint ----

    /// The Fill hint: a coloured cell takes its solution colour, a background cell gets an X
    /// of every real palette colour and loses its paint.
    void Resolve();
    /// True when the cell has no clue, or its clue is met.
    bool isDone() const;
    /// Once a frame: runs the show-me pulse; true when the pointer is over the cell.
    bool update();
    /// True when the cell's box holds the point (edges included); never for a fixed X cell.
    bool boxHolds(float px, float py) const;
    /// Ends a show-me pulse at once (a won level stops pointing out its clues).
    void stopShowMe();
    /// The clue refused a stroke's paint of another colour: its digit blinks for a moment.
    void showRefusal();
    /// How bright the refusal's blink is now, 0 to 1; 0 once it is over.
    float refusalBlink() const;
    /// Eases `alpha` toward `dAlpha`.
    void _updateAlpha();
    void _updateShowMeAlpha();
    /// Glitter over the cell while an armed Fill hint hovers near it, at most every 50 ms.
    void _updateHintParticles();

    // ---- Drawing; `active` is the colour whose marks and digits show at full strength ----

    void Draw(const TColor* active);
    void DrawX(const TColor* active) const;
    void DrawShow(const TColor* active);
    /// The blink of a refused clue's digit.
    void DrawRefusal() const;
    /// The highlight over a painted cell, by which the board blinks the wrongly painted ones.
    void drawLightUp(float a) const;
    /// The cell centred on (fx, fy), with the drawing state that its flight has set.
    void drawAsFlying(float fx, float fy) const;
    /// True when the clue colour is not the active colour.
    bool specXDraw(const TColor* active) const;
    /// The cover's drawn side for the cell's size class.
    int GetMySizeWH() const;

    // ---- The Fill cell string: "count showCount isResolved|clue|solution|paint|X ids" ----

    std::string getMyString() const;
    std::string getMyXListString() const;
    /// Fills the cell from the five parts of its string; a missing part is "".
    void putDataFromString(const std::string& p1, const std::string& p2, const std::string& p3,
                           const std::string& p4, const std::string& p5);
    /// The colours named by the items, skipping 0 and ids that no colour has.
    static std::vector<TColor*> createXList(const std::vector<std::string>& items);

    /// True while a flight carries the cell; it then draws nothing of its own.
    bool inFlight() const { return !_flyingTile.expired(); }

    std::weak_ptr<TFlyingTile> _flyingTile;  ///< the flight carrying the cell, if any
    TLevel* _level = nullptr;    ///< the owning level; cleared when the level goes first
    TColor* color = nullptr;     ///< solution colour; none for a background cell
    TColor* putColor = nullptr;  ///< painted colour; none when unpainted
    TColor* number = nullptr;    ///< clue colour; none when the cell has no clue
    float alpha = 1;             ///< of the fixed X, the clue digit and (in places) the paint
    float dAlpha = 1;
    std::vector<TColor*> xList;  ///< X-marked colours, in the order they were added
    int size = 0;                ///< size class, from the board layout
    float x = 0, y = 0;          ///< centre on the screen, from the board layout
    int r = 0, c = 0;
    bool isZero = false;    ///< a fixed X cell
    int count = 0;          ///< the clue's count, 0 to 9
    int showCount = 0;      ///< 1 when the clue digit is shown
    int isResolved = 0;     ///< carried through the level file; nothing else uses it
    int userCount = 0;      ///< block cells painted in the clue colour (the recount)
    bool holded = false;    ///< reached in the current stroke: worked, or refused by its clue
    float showMeAlpha = 0;  ///< the show-me pulse, rising to 1.5 and back to 0
    float dShowMeAlpha = 0;
    int showTimePart = 0;  ///< clock time of the pulse's next particle
    int timePartRot = 0;   ///< degrees: where the pulse emits its next particle
    int hinttime = 0;      ///< clock time of the next hint glitter

    std::optional<int> refusedAt;  ///< clock time of the latest refusal, if any

    /// The cover of each size class (half scale, centred), loaded by setupTiles.
    static std::array<THImagePtr, kSizeClasses> empty;
    /// The opacity of every cell's cover and X marks; the level's cover fade eases it.
    static float eAlpha;
    static float dEAlpha;

private:
    void recount() const;
    /// Draws the paint at the current alpha, faded when it is not the active colour.
    void drawPaint(float px, float py, bool duringPlay) const;
    bool paintIsActive() const;
};
