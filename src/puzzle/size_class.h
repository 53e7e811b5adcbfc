#pragma once
// The size class of a board (0 to 4): it picks the cell size and indexes every per-size
// table of images and fonts, from the large cells of a 5x5 board to the small ones of a
// 30x30 board.

#include <algorithm>
#include <array>

inline constexpr int kSizeClasses = 5;

/// Cell side in virtual units per size class. The cover art ("gfx/tiles/empty{s}.png") is
/// drawn at half scale and so stored at twice these sizes; the layout takes them from
/// here, so a board stands where it should even before (or without) its art.
inline constexpr std::array<int, kSizeClasses> kCellUnits = {60, 45, 32, 24, 20};

/// Any number as a size class: values outside 0 to 4 are clamped into it.
inline int clampSizeClass(int size) {
    return std::clamp(size, 0, kSizeClasses - 1);
}

/// The cell side of a size class, clamped as above.
inline int cellUnits(int size) {
    return kCellUnits[clampSizeClass(size)];
}
