#pragma once
// The clue numbers of a Picross board: one number per run of picture cells in a row or a
// column, in the order of the runs, or a single 0 for a line without picture cells. They
// are built from the board whenever a level loads and never saved. A clue is done once
// every cell of its run and the empty cells that bound it are decided; it is then crossed
// out with a growing stroke, and a line whose clues are all done dims.

#include <array>
#include <vector>

#include "platform/gfx.h"
#include "puzzle/size_class.h"

class TATile;
class TLevel;

/// One clue number: a run of picture cells.
class TNumber {
public:
    /// The done test and one animation step; true once the clue is fully crossed out.
    bool update();
    /// Marks the clue done for good.
    void hide() {
        dA = 0;
        isDone = true;
    }
    /// 0.5 + 0.5 x a: a crossed-out clue stands at half strength.
    float GetMyAlpha() const { return 0.5f + 0.5f * a; }
    /// The number centred on (x, y): yellow, or red for the hovered row or column.
    void draw(float x, float y) const;
    void drawCross(float x, float y) const;
    /// The top edge of the number's text when it is the count-th clue above a first-row
    /// cell at y.
    float GetMyY(float y, int count, float cellHeight) const;
    /// The number as shown: the run's length.
    int value() const { return static_cast<int>(tiles.size()); }

    TLevel* level = nullptr;
    std::vector<TATile*> tiles;  ///< the run's cells in line order; empty for a zero clue
    float alpha = 1;             ///< line dimming
    float dAlpha = 1;
    float a = 1;  ///< cross-out: 1 untouched, falling to 0 once done
    float dA = 1;
    int size = 0;              ///< size class, which picks the font
    int myCol = -1;            ///< the column of a column's zero clue, else -1
    int myRow = -1;            ///< the row of a row's zero clue, else -1
    TATile* myLim1 = nullptr;  ///< the empty cell just before the run, if any
    /// The empty cell just after the run; for a run that reaches the line's end, the same as
    /// myLim1.
    TATile* myLim2 = nullptr;
    bool isDone = false;

    /// The clue font per size class, filled by the game screen's set-up.
    static std::array<plat::FontPtr, kSizeClasses> font;

private:
    void drawIn(float x, float y, int red, int green, int blue) const;
    void _DrawLineCross(float x, float y, float opacity) const;
};

/// The clues of one board row, the clue of the row's last (rightmost) run first.
class TNumberRow {
public:
    /// Dims every clue of the row once all of them are done.
    void CheckIfAll();
    bool isAllDone() const;
    /// The clues leftward from the row's first cell at (x, y).
    void draw(int x, int y) const;
    void drawCross(int x, int y) const;
    /// The band width the row needs (and the clue font made current).
    float CountWidth(int size) const;

    std::vector<TNumber> list;
    int w = 0;   ///< step between the clues: the cell width when the row was built
    int nn = 0;  ///< the row
};

/// The clues of one board column, the clue of the column's last (bottom) run first.
class TNumberCol {
public:
    void CheckIfAll();
    bool isAllDone() const;
    /// The clues upward from the column's first cell at (x, y).
    void draw(int x, int y) const;
    void drawCross(int x, int y) const;
    float CountHeight(int size) const;

    std::vector<TNumber> list;
    int h = 0;  ///< step unit: the cell height when the column was built
};

TNumberRow CreateNumberRow(TLevel& level, int row, int size);
TNumberCol CreateNumberCol(TLevel& level, int column, int size);
