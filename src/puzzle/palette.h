#pragma once
// The colour palette of the Fill puzzles: the colour catalogue read once from
// "data/colors.dat", each colour's paint images and digit tint, and the clue digits, done
// dots and X marks that all colours share. Every colour is one shared TColor: cells,
// palettes and the game screen point to the catalogue's objects, and two colours are the
// same colour exactly when they are the same object.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/himage.h"
#include "gui/img.h"
#include "puzzle/size_class.h"

class TLevel;
class TTile;

/// The X marker's id; it is also the colour of zero clues.
inline constexpr int kXMarkerId = 1;
/// A cell painted in this colour is highlighted in black rather than white.
inline constexpr int kDarkHighlightId = 6;
/// A clue of this colour on its own paint takes the black digits.
inline constexpr int kBlackDigitsId = 7;

class TColor {
public:
    /// The id in decimal: how the Fill cell string stores a colour.
    std::string getMyString() const;
    /// The palette tick: every clue of this colour is met and the colour is painted on as
    /// many cells as the solution gives it (the positions are not compared). Always true for
    /// the X marker.
    bool IsDone(const TLevel& level) const;
    /// True when the cell's clue and its paint are both the black-digit colour.
    static bool ForceBlack(const TTile* tile);
    /// A clue digit of this colour centred on (x, y) at alpha `a` (0.3 of it unless this is
    /// the `active` colour), with its done dot once the clue of `tile` is met. A digit
    /// outside 0 to 9 draws nothing.
    void drawNumber(float x, float y, int digit, int size, const TTile* tile, const TColor* active,
                    float a) const;
    /// The paint picture of a style (the settings' pickedColorType) on (x, y), in white at
    /// the current alpha and scale.
    void draw(float x, float y, int size, int style) const;

    int id = 0;
    /// Paint pictures: [style 0 or 1][size class], half scale, centred.
    std::array<std::array<THImagePtr, kSizeClasses>, 2> img;
    int rr = 0, gg = 0, bb = 0;           ///< tint of this colour's digits and dots
    int showR = 0, showG = 0, showB = 0;  ///< stored with the colour; nothing draws it

    // Shared by all colours, per size class.
    static std::array<std::array<TImgPtr, kSizeClasses>, 10> numbers;  ///< [digit][size]
    static std::array<std::array<TImgPtr, kSizeClasses>, 10> numbersBlack;
    static std::array<THImagePtr, kSizeClasses> xImg;   ///< the X mark, half scale, centred
    static std::array<TImgPtr, kSizeClasses> pointImg;  ///< done dot, top-left handle
    static std::array<TImgPtr, kSizeClasses> pointImgBlack;
};

/// True for the X marker (tested by id, the one colour that is).
inline bool isXMarker(const TColor* colour) {
    return colour && colour->id == kXMarkerId;
}

/// The catalogue in file order, filled once at start-up and kept: everything else points
/// into it.
extern std::vector<std::unique_ptr<TColor>> colorsList;

/// Loads the shared digit, dot and X images, then the catalogue "data/colors.dat".
void setupColors();
/// The first colour with that id, or null.
TColor* getColorById(int id);
/// The colour named by the first item (its integer value), or null. `parts` must not be
/// empty.
TColor* createColorFromStringTab(const std::vector<std::string>& parts);
