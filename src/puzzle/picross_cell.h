#pragma once
// One cell of a Picross board. It belongs to the picture (it holds a fragment of the tile
// catalogue) or is empty. The player never decides a cell directly: input schedules an
// uncover (ShowMe) or a break (BrakeMe, declaring the cell empty) with a delay, and the
// cell judges the decision when it is due: right or wrong, the score, the sound, the
// mistake mark or the earned hint pickup. A decision is final for the level.

#include <array>
#include <memory>
#include <string>

#include "gui/himage.h"
#include "platform/gfx.h"
#include "puzzle/size_class.h"

class TFlyingTile;
class TLevel;
class TTileData;

class TATile {
public:
    /// A scheduled decision.
    enum class Pending { None = 0, Show = 1, Brake = 2 };

    /// Schedules an uncover `delayMs` from now. Ignored while the cell is decided, pending or
    /// locked, and under the tutorial task "BROKE".
    void ShowMe(int delayMs);
    /// Schedules a break; the same refusals, with the task "UNCOVER".
    void BrakeMe(int delayMs);
    /// A hint on the cell: schedules the right decision at once (taken at the next update)
    /// and makes sure it earns no hint pickup.
    void Resolve();

    /// Once a frame while the level is played: fades, the due decision, the decision pop,
    /// the tutorial highlight and task. True when the pointer is over the cell.
    bool update();
    void _updateAlpha();
    /// The win: the decision pop is over.
    void Finish() { drawScale = 1; }
    /// Glitter over the cell while an armed hint hovers near it, at most every 50 ms.
    void _updateHintParticles();

    /// Decided, rightly or wrongly.
    bool isDone() const { return odkryte || zepsute; }
    /// The point (in the mouse's units) lies on the cell's box, edges included.
    bool holds(float px, float py) const;
    void lightMeUp() { dLightUpA = 1; }
    void lightMeDown() { dLightUpA = 0; }
    /// A tutorial task ("UNCOVER" or "BROKE") and what follows it ("LIGHT-DOWN" switches the
    /// highlight off); both are stored upper-cased.
    void setZadanie(const std::string& task, const std::string& after);

    // ---- Drawing ----

    /// The shared glow of highlighted cells, once a frame before the cells are drawn.
    static void updateTileAnim();
    void draw() const;
    /// The look of the hovered cell (count 0) or of the count-th cell of a drag selection;
    /// `add` marks an uncover, else a break.
    void drawAsOver(int count, bool add) const;
    /// The faint cross over the row and column of the hovered cell.
    void drawCross(float a) const;
    /// The cell centred on (fx, fy), with the drawing state that its flight has set.
    void drawAsFlying(float fx, float fy) const;
    /// A cell of one placement in the tutorial's row demonstration: lit in a light tint of
    /// its run's colour and framed in the colour itself.
    void drawPosibility(int red, int green, int blue) const;

    /// The Picross cell string "id|odkryte|zepsute".
    std::string getMyString() const;

    // ---- Flight ----

    /// Hands the cell to a flight for the rest of the level.
    void linkFlight(const std::shared_ptr<TFlyingTile>& flight);
    /// True once the cell has been handed to a flight: it no longer updates itself.
    bool inFlight() const { return _flown; }

    std::weak_ptr<TFlyingTile> _flyingTile;  ///< the flight that carries the cell away
    bool turnOff = false;                    ///< input lock: ShowMe and BrakeMe are refused
    const TTileData* td = nullptr;           ///< the picture fragment; none for an empty cell
    int x = 0, y = 0;                        ///< centre on the screen, from the board layout
    TLevel* _level = nullptr;  ///< the owning level; cleared when the level goes first
    int r = 0, c = 0;
    int size = 0;         ///< size class, from the board layout
    float drawScale = 1;  ///< swells to 1.3 during the decision pop
    float drawAlpha = 1;
    float dDrawAlpha = 1;
    float per = 1;  ///< decision pop progress; 1 at rest
    Pending state = Pending::None;
    int time = 0;           ///< clock time at which the pending decision is due
    bool odkryte = false;   ///< decided, whatever the outcome ("uncovered")
    bool zepsute = false;   ///< decided wrongly ("broken")
    std::string zadanie;    ///< tutorial task ("task"): "", "UNCOVER" or "BROKE"
    std::string poZadaniu;  ///< what follows the task ("after the task")
    float lightUPa = 0;     ///< tutorial highlight, 0 to 1
    float dLightUpA = 0;
    int hinttime = 0;               ///< clock time of the next hint glitter
    bool _dontGiveAddHint = false;  ///< a hint resolved the cell: no pickup for it

    /// The X image per size class. It is never drawn: the box it stands for (hover test,
    /// cross, selection, glitter) is the cell side of the size class.
    static std::array<THImagePtr, kSizeClasses> xImg;
    /// The cover per size class (half scale, centred).
    static std::array<THImagePtr, kSizeClasses> empty;
    /// Fonts per size class, filled by the game screen's set-up: `font` for its side panel,
    /// `font2` for the drag-selection count.
    static std::array<plat::FontPtr, kSizeClasses> font;
    static std::array<plat::FontPtr, kSizeClasses> font2;
    static float lightAnim;  ///< shared glow, sweeping between 0 and 1
    static float dLightAnim;
    /// Added to x where covers and pictures are drawn; the game screen sets -1 for boards
    /// of 10 rows.
    static int TileAdderX;

private:
    void ShowMeNow();
    void BrakeMeNow();
    /// The decision is taken: right or wrong, with its score, sound and flights.
    void decide(bool right, bool earnsPickup);
    void tutorialEndZadanie();
    bool _updateOver() const;
    int boxSide() const;
    float levelScale() const;

    void _drawHide() const;
    void _drawTD_Odkryte() const;
    void _drawX() const;
    void _drawLightUp() const;

    bool _flown = false;
};
