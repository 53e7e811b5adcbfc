// The shipped mark of a met Fill clue, read from its pictures: a tick beside the digit that
// the next cell's cover does not cut.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/gfx_decode.h"
#include "rig/rig.h"

namespace {

using plat::detail::Decoded;
using plat::detail::decodeImageFile;

constexpr int kSizeClasses = 5;
constexpr double kMarkOffset = 0.26;  // of the digit's width, right of the cell's centre
constexpr double kGrout = 0.028;      // of a cell, the joint before the next cell's body

struct Ink {
    int right = -1;                             ///< one past the last column with solid ink
    int topLeft = 1 << 20, topRight = 1 << 20;  ///< highest solid row in the left, right third
};

Ink inkOf(const Decoded& picture) {
    Ink ink;
    const int w = picture.pixels.width;
    for (int y = 0; y < picture.pixels.height; ++y) {
        for (int x = 0; x < w; ++x) {
            if (picture.pixels.rgba[(y * w + x) * 4 + 3] < 128) continue;
            ink.right = std::max(ink.right, x + 1);
            if (3 * x < w) ink.topLeft = std::min(ink.topLeft, y);
            if (3 * x >= 2 * w) ink.topRight = std::min(ink.topRight, y);
        }
    }
    return ink;
}

TEST(MetClueMark, IsATickThatStaysInsideItsCell) {
    rig::EnsurePlatform();
    for (int s = 0; s < kSizeClasses; ++s) {
        SCOPED_TRACE("size class " + std::to_string(s));
        const std::string folder = rig::Resources() + "gfx/";
        const std::optional<Decoded> cover =
            decodeImageFile(folder + "tiles/empty" + std::to_string(s) + ".png");
        const std::optional<Decoded> digit =
            decodeImageFile(folder + "numbers/8_" + std::to_string(s == 0 ? 1 : s) + ".png");
        for (const std::string set : {"point", "bpoint"}) {
            const std::optional<Decoded> mark =
                decodeImageFile(folder + "gui/game/" + set + std::to_string(s) + ".png");
            ASSERT_TRUE(cover && digit && mark) << set;
            const double cell = cover->pixels.width * 0.5;  // the cover is drawn at half size
            const Ink ink = inkOf(*mark);
            // Ink past the cell's edge would lie under the next cell's cover.
            EXPECT_LE(kMarkOffset * digit->pixels.width + ink.right, cell * (0.5 + kGrout)) << set;
            // A round dot after a digit reads as a degree sign; a tick rises to its right.
            EXPECT_GT(ink.topLeft, ink.topRight + 1) << set;
        }
    }
}

}  // namespace
