/*
 * Loads the colour catalogue and the images shared by all colours, then answers lookups, progress
 * checks and draw calls from them. setupColors fills the static image tables and colorsList;
 * getColorById hands out plain pointers into that list, which keeps ownership. IsDone and
 * drawNumber compare colours by these pointers, so set-up has to run before a lookup can find
 * anything. The draw methods clamp the size class before they index the tables.
 */
#include "puzzle/palette.h"

#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "platform/gfx.h"
#include "platform/text.h"
#include "puzzle/fill_cell.h"
#include "puzzle/level.h"

std::vector<std::unique_ptr<TColor>> colorsList;

std::array<std::array<TImgPtr, kSizeClasses>, 10> TColor::numbers;
std::array<std::array<TImgPtr, kSizeClasses>, 10> TColor::numbersBlack;
std::array<THImagePtr, kSizeClasses> TColor::xImg;
std::array<TImgPtr, kSizeClasses> TColor::pointImg;
std::array<TImgPtr, kSizeClasses> TColor::pointImgBlack;

namespace {

constexpr float kOtherColourDigitAlpha = 0.3f;
// The done dot sits at the digit's upper right, in shares of the digit image's size.
constexpr float kDotOffsetX = 0.26f;
constexpr float kDotOffsetY = -0.4f;

TImgPtr loadWhole(const std::string& path) {
    return LoadImg2(bDir + path, plat::kDefaultImage);
}

/// The digit file of a size class; class 0 shares the files of class 1.
std::string digitPath(const std::string& set, int digit, int size) {
    return "gfx/numbers/" + set + std::to_string(digit) + "_" + std::to_string(std::max(size, 1)) +
           ".png";
}

void loadDigits(std::array<std::array<TImgPtr, kSizeClasses>, 10>& table, const std::string& set) {
    for (int d = 0; d < 10; ++d) {
        for (int s = 0; s < kSizeClasses; ++s) {
            table[d][s] = loadWhole(digitPath(set, d, s));
            // Digits are drawn by their centre, while the dot images keep the handle they were
            // loaded with; the dot offsets in drawNumber count on that difference.
            MidHandleImg(table[d][s]);
        }
    }
}

int truncated(float v) {
    return plat::Truncate(v);
}

}  // namespace

void setupColors() {
    const auto file = loadRCMFile(bDir + "data/colors.dat");
    for (int s = 0; s < kSizeClasses; ++s) {
        TColor::pointImg[s] = loadWhole("gfx/gui/game/point" + std::to_string(s) + ".png");
        TColor::pointImgBlack[s] = loadWhole("gfx/gui/game/bpoint" + std::to_string(s) + ".png");
    }
    for (int s = 0; s < kSizeClasses; ++s) {
        TColor::xImg[s] = LoadHImage(bDir + "gfx/tiles/x" + std::to_string(s) + ".png", 0.5f, 0.5f);
        MidHandleHImage(TColor::xImg[s]);
    }
    loadDigits(TColor::numbers, "");
    loadDigits(TColor::numbersBlack, "b");

    // Clearing destroys the TColor objects, so this has to run before cells or palettes take
    // pointers to them.
    colorsList.clear();
    // Entries are numbered from 1: a count of 3 reads color1 to color3, and a count of 0 leaves
    // the catalogue empty.
    const int count = file->getInt("colors::i");
    for (int k = 1; k <= count; ++k) {
        const std::string key = "colors::color" + std::to_string(k) + "::";
        auto colour = std::make_unique<TColor>();
        colour->id = file->getInt(key + "id");
        const auto channel = [&](const char* name, int i) {
            return plat::Truncate(file->getFloat(key + name, i));
        };
        colour->rr = channel("rgb", 0);
        colour->gg = channel("rgb", 1);
        colour->bb = channel("rgb", 2);
        colour->showR = channel("showRGB", 0);
        colour->showG = channel("showRGB", 1);
        colour->showB = channel("showRGB", 2);
        for (int style = 0; style < 2; ++style) {
            const std::string prefix = file->getString(key + "img" + std::to_string(style), 0);
            for (int s = 0; s < kSizeClasses; ++s) {
                colour->img[style][s] =
                    LoadHImage(bDir + prefix + std::to_string(s) + ".png", 0.5f, 0.5f);
                MidHandleHImage(colour->img[style][s]);
            }
        }
        colorsList.push_back(std::move(colour));
    }
}

TColor* getColorById(int id) {
    for (const auto& colour : colorsList) {
        if (colour->id == id) return colour.get();
    }
    return nullptr;
}

// An empty list gives null, the same answer as an unknown id.
TColor* createColorFromStringTab(const std::vector<std::string>& parts) {
    return parts.empty() ? nullptr : getColorById(plat::ToInt(parts.front()));
}

std::string TColor::getMyString() const {
    return std::to_string(id);
}

// Works in two passes over the board: the first counts, the second fails on the first unmet clue
// of this colour. With 4 solution cells and 5 painted ones the result is false even if the clues
// are met; a colour absent from the board gives 0 == 0 and is done.
bool TColor::IsDone(const TLevel& level) const {
    if (id == kXMarkerId) return true;
    int painted = 0, solution = 0;
    for (const auto& row : level.tile) {
        for (const auto& cell : row) {
            if (cell->putColor == this) ++painted;
            if (cell->color == this) ++solution;
        }
    }
    for (const auto& row : level.tile) {
        for (const auto& cell : row) {
            if (cell->number == this && !cell->isDone()) return false;
        }
    }
    return painted == solution;
}

bool TColor::ForceBlack(const TTile* tile) {
    return tile && tile->number && tile->putColor && tile->number->id == kBlackDigitsId &&
           tile->putColor->id == kBlackDigitsId;
}

void TColor::drawNumber(float x, float y, int digit, int size, const TTile* tile,
                        const TColor* active, float a) const {
    // Leaves before the drawing state is touched, so a skipped digit changes neither tint nor
    // alpha.
    if (a == 0 || digit < 0 || digit > 9) return;
    size = clampSizeClass(size);
    // At `a` 0.5 a digit of another colour is drawn at 0.15; with a null `active` every digit is
    // dimmed this way.
    plat::SetAlpha(active == this ? a : kOtherColourDigitAlpha * a);
    const bool black = ForceBlack(tile);
    if (black) {
        plat::SetColor(255, 255, 255);
        DrawImg(numbersBlack[digit][size], truncated(x), truncated(y));
    } else {
        plat::SetColor(rr, gg, bb);
        DrawImg(numbers[digit][size], truncated(x), truncated(y));
    }
    plat::SetColor(255, 255, 255);

    if (tile && tile->userCount == tile->count) {
        // Measured on the coloured digit in both cases, so the black dot lands where the coloured
        // one would. A 20 by 30 image at (100, 100) puts the dot at (105, 88).
        const float w = ImgWidth(numbers[digit][size]);
        const float h = ImgHeight(numbers[digit][size]);
        const float dotX = truncated(x + kDotOffsetX * w);
        const float dotY = truncated(y + kDotOffsetY * h);
        if (black) {
            DrawImg(pointImgBlack[size], dotX, dotY);
        } else {
            plat::SetColor(rr, gg, bb);
            DrawImg(pointImg[size], dotX, dotY);
        }
        plat::SetColor(255, 255, 255);
    }
    // Alpha goes back to 1, not to its earlier value: a caller with its own alpha must set it
    // again.
    plat::SetAlpha(1);
}

void TColor::draw(float x, float y, int size, int style) const {
    plat::SetColor(255, 255, 255);
    DrawHImage(img[std::clamp(style, 0, 1)][clampSizeClass(size)], truncated(x), truncated(y));
}
