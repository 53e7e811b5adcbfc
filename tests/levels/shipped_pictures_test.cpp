// The pictures the game ships: every campaign level a picture of its own, none a replay of
// a tutorial board, no Picross board that plays as solid rows, the first Fill stage's
// paints easy to tell apart, and in every Fill level each paint's clue digits told from
// the others' at a glance.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels_fixture.h"
#include "picross_solver.h"

namespace {

using namespace levels;

using levelstest::art;

namespace fs = std::filesystem;

const fs::path kLevels = TESSARIN_SOURCE_DIR "content/levels";

std::vector<Picture> campaignPictures(const std::string& campaign, int onlyStage = 0) {
    std::vector<Picture> pictures;
    for (const auto& stage : fs::directory_iterator(kLevels / campaign)) {
        if (stage.path().filename().string().rfind("stage", 0) != 0) continue;
        for (const auto& entry : fs::directory_iterator(stage.path())) {
            if (entry.path().extension() != ".pic") continue;
            Picture picture = readPicture(entry.path(), art());
            if (onlyStage == 0 || picture.stage == onlyStage) pictures.push_back(picture);
        }
    }
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.source < b.source; });
    return pictures;
}

/// The cells of a hand-written tutorial level, each split into its "|" fields: Picross
/// "id|uncovered|broken", Fill "count shown resolved|clue|solution|...".
std::vector<std::vector<std::string>> tutorialCells(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::vector<std::string>> cells;
    std::string line;
    const std::regex cell("\"([^\"]*)\"");
    while (std::getline(in, line)) {
        if (line.find("row") == std::string::npos) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), cell), end; it != end; ++it) {
            std::vector<std::string>& fields = cells.emplace_back();
            std::istringstream parts((*it)[1].str());
            for (std::string field; std::getline(parts, field, '|');) fields.push_back(field);
        }
    }
    return cells;
}

/// Which cells of a hand-written tutorial level hold picture or paint.
std::vector<bool> tutorialShape(const fs::path& file, bool fill) {
    std::vector<bool> shape;
    for (const std::vector<std::string>& fields : tutorialCells(file)) {
        shape.push_back(fill ? fields.size() > 2 && !fields[2].empty()
                             : !fields.empty() && fields[0] != "0");
    }
    return shape;
}

const fs::path kFillTutorials = TESSARIN_SOURCE_DIR "content/data/levels";

fs::path fillTutorial(int n) {
    return kFillTutorials / ("l-tutorial" + std::to_string(n) + ".lvl");
}

std::vector<bool> shapeOf(const Picture& picture) {
    std::vector<bool> shape;
    for (int id : picture.cells) shape.push_back(id != 0);
    return shape;
}

TEST(ShippedPictures, EveryLevelIsAPictureOfItsOwn) {
    std::set<std::string> names;
    for (const std::string campaign : {"picross", "fill"}) {
        const std::vector<Picture> pictures = campaignPictures(campaign);
        EXPECT_EQ(pictures.size(), 100u) << campaign;
        std::map<std::vector<int>, std::string> grids;
        for (const Picture& picture : pictures) {
            EXPECT_TRUE(names.insert(picture.name).second) << picture.name << " twice";
            const auto [it, added] = grids.emplace(picture.cells, picture.source);
            EXPECT_TRUE(added) << picture.source << " draws " << it->second;
        }
        // A player who has just finished a tutorial board must not meet it again.
        const bool fill = campaign == "fill";
        for (int n = 1;; ++n) {
            const fs::path file = fill ? fillTutorial(n)
                                       : fs::path(TESSARIN_SOURCE_DIR "content/data/levelSA") /
                                             ("level-tutorial-" + std::to_string(n) + ".lvl");
            if (!fs::exists(file)) break;
            const std::vector<bool> tutorial = tutorialShape(file, fill);
            ASSERT_FALSE(tutorial.empty()) << file;
            for (const Picture& picture : pictures) {
                EXPECT_NE(shapeOf(picture), tutorial)
                    << picture.source << " replays " << file.filename();
            }
        }
    }
}

TEST(ShippedPictures, NoPicrossBoardPlaysAsSolidRows) {
    // A board whose lines mostly read the full side, or that one sweep over the rows and
    // columns decides, is filled in rather than solved. The first small boards may be that
    // easy. From the middle stages on, a board that is one run in every row and every
    // column is a filled blob, swept line by line however large it is.
    constexpr int kSmallestPuzzle = 10;
    constexpr int kSmallestLateBoard = 15;
    for (const Picture& picture : campaignPictures("picross")) {
        if (picture.side < kSmallestPuzzle) continue;
        const int side = picture.side;
        const std::vector<bool> filled = shapeOf(picture);
        int fullRows = 0, fullColumns = 0, splitLines = 0;
        for (int k = 0; k < side; ++k) {
            std::vector<bool> row, column;
            for (int j = 0; j < side; ++j) {
                row.push_back(filled[k * side + j]);
                column.push_back(filled[j * side + k]);
            }
            fullRows += std::ranges::count(row, true) == side;
            fullColumns += std::ranges::count(column, true) == side;
            splitLines += (runsOf(row).size() > 1) + (runsOf(column).size() > 1);
        }
        EXPECT_LE(2 * fullRows, side) << picture.source << ": " << fullRows << " full rows";
        EXPECT_LE(2 * fullColumns, side)
            << picture.source << ": " << fullColumns << " full columns";
        EXPECT_GT(solvePicross(side, side, filled).rounds, 1)
            << picture.source << " is decided in one sweep";
        if (side >= kSmallestLateBoard) {
            EXPECT_GT(splitLines, 0) << picture.source << " is one run in every row and column";
        }
    }
}

struct Lab {
    double lightness, a, b;
};

Lab labOf(std::uint32_t rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(rgb >> 16 & 0xff), g = linear(rgb >> 8 & 0xff), b = linear(rgb & 0xff);
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

TEST(ShippedPictures, TheFirstFillStagesPaintsDifferInLightnessAndHue) {
    // A newcomer tells two paints apart by lightness alone, and by hue as well unless one
    // of them is a grey.
    constexpr double kLighter = 15;     // CIE L*
    constexpr double kHueApart = 25;    // degrees
    constexpr double kGreyChroma = 12;  // below it a paint has no hue to speak of
    for (const Picture& picture : campaignPictures("fill", 1)) {
        const std::vector<int> paints = picture.colours();
        for (std::size_t i = 0; i < paints.size(); ++i) {
            for (std::size_t j = i + 1; j < paints.size(); ++j) {
                const ArtColour* first = art().byId(Campaign::Fill, paints[i]);
                const ArtColour* second = art().byId(Campaign::Fill, paints[j]);
                const Lab p = labOf(first->rgb), q = labOf(second->rgb);
                const std::string pair =
                    picture.source + ": " + first->name + " and " + second->name;
                EXPECT_GE(std::abs(p.lightness - q.lightness), kLighter) << pair;
                if (std::hypot(p.a, p.b) < kGreyChroma || std::hypot(q.a, q.b) < kGreyChroma)
                    continue;
                const double hue = std::abs(std::remainder(
                                       std::atan2(p.b, p.a) - std::atan2(q.b, q.a), 2 * M_PI)) *
                                   180 / M_PI;
                EXPECT_GE(hue, kHueApart) << pair;
            }
        }
    }
}

/// The CIEDE2000 difference of two colours; without its lightness term, how far apart they
/// are in colourfulness and hue alone.
double deltaE2000(const Lab& p, const Lab& q, bool withLightness = true) {
    const auto deg = [](double radians) { return radians * 180 / M_PI; };
    const auto rad = [](double degrees) { return degrees * M_PI / 180; };
    const double meanChroma = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
    const double c7 = std::pow(meanChroma, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double pa = (1 + g) * p.a, qa = (1 + g) * q.a;
    const double pc = std::hypot(pa, p.b), qc = std::hypot(qa, q.b);
    const auto hueOf = [&](double a, double b) {
        return a == 0 && b == 0 ? 0.0 : std::fmod(deg(std::atan2(b, a)) + 360, 360);
    };
    const double ph = hueOf(pa, p.b), qh = hueOf(qa, q.b);
    double dh = qh - ph;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
    if (pc * qc == 0) dh = 0;
    const double dL = withLightness ? q.lightness - p.lightness : 0;
    const double dC = qc - pc;
    const double dH = 2 * std::sqrt(pc * qc) * std::sin(rad(dh / 2));
    const double meanL = (p.lightness + q.lightness) / 2, meanC = (pc + qc) / 2;
    double meanH = ph + qh;
    if (pc * qc != 0)
        meanH = std::abs(ph - qh) <= 180 ? meanH / 2
                : meanH < 360            ? (meanH + 360) / 2
                                         : (meanH - 360) / 2;
    const double t = 1 - 0.17 * std::cos(rad(meanH - 30)) + 0.24 * std::cos(rad(2 * meanH)) +
                     0.32 * std::cos(rad(3 * meanH + 6)) - 0.20 * std::cos(rad(4 * meanH - 63));
    const double mc7 = std::pow(meanC, 7);
    const double rotation = -2 * std::sqrt(mc7 / (mc7 + std::pow(25.0, 7))) *
                            std::sin(rad(60 * std::exp(-std::pow((meanH - 275) / 25, 2))));
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanC, sh = 1 + 0.015 * meanC * t;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rotation * (dC / sc) * (dH / sh));
}

/// `rgb` laid at `alpha` over `under`, as the game blends a faint digit.
std::uint32_t over(std::uint32_t rgb, double alpha, std::uint32_t under) {
    std::uint32_t mixed = 0;
    for (int shift : {16, 8, 0}) {
        const double top = rgb >> shift & 0xff, bottom = under >> shift & 0xff;
        mixed |= static_cast<std::uint32_t>(std::lround(alpha * top + (1 - alpha) * bottom))
                 << shift;
    }
    return mixed;
}

TEST(ShippedPictures, DeltaE2000MatchesPublishedPairs) {
    // Pairs from the formula's published test data (Sharma, Wu and Dalal, 2005).
    struct Case {
        Lab p, q;
        double difference;
    };
    for (const Case& c : {Case{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                          Case{{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                          Case{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
                          Case{{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373}})
        EXPECT_NEAR(deltaE2000(c.p, c.q), c.difference, 1e-4);
}

TEST(ShippedPictures, EveryTwoPaintsOfAFillLevelShowTheirCluesInColoursApart) {
    // A clue's digit is a white body in a black rim, tinted with its paint's digit tint; the
    // clues of the paints not picked are drawn at 0.3 over the cell, mostly over the cover's
    // dark well. Two colours CIEDE2000 5 apart look different side by side; a digit is a few
    // strokes seen at a glance beside others, so faint digits must be twice that apart, and
    // apart in colourfulness and hue, not lightness alone. The clues of the picked paint
    // stand at full strength, where there is room for more.
    constexpr std::uint32_t kCoverWell = 0x252929;  // the cover's well behind a digit, averaged
    constexpr double kUnpicked = 0.3;
    constexpr double kApartFaint = 10, kHueApartFaint = 6, kApartFull = 15;

    std::vector<std::pair<std::string, std::vector<int>>> levels;
    for (const Picture& picture : campaignPictures("fill"))
        levels.emplace_back(picture.source, picture.colours());
    for (int n = 1; fs::exists(fillTutorial(n)); ++n) {
        std::set<int> paints;
        for (const std::vector<std::string>& fields : tutorialCells(fillTutorial(n))) {
            if (fields.size() > 2 && !fields[2].empty()) paints.insert(std::stoi(fields[2]));
        }
        levels.emplace_back(fillTutorial(n).filename().string(),
                            std::vector<int>(paints.begin(), paints.end()));
    }
    ASSERT_GT(levels.size(), 100u);

    for (const auto& [level, paints] : levels) {
        for (std::size_t i = 0; i < paints.size(); ++i) {
            for (std::size_t j = i + 1; j < paints.size(); ++j) {
                const ArtColour* first = art().byId(Campaign::Fill, paints[i]);
                const ArtColour* second = art().byId(Campaign::Fill, paints[j]);
                ASSERT_TRUE(first && second) << level;
                const std::string pair = level + ": " + first->name + " and " + second->name;
                const Lab full[] = {labOf(first->digitTint), labOf(second->digitTint)};
                const Lab faint[] = {labOf(over(first->digitTint, kUnpicked, kCoverWell)),
                                     labOf(over(second->digitTint, kUnpicked, kCoverWell))};
                EXPECT_GE(deltaE2000(full[0], full[1]), kApartFull) << pair;
                EXPECT_GE(deltaE2000(faint[0], faint[1]), kApartFaint) << pair;
                EXPECT_GE(deltaE2000(faint[0], faint[1], false), kHueApartFaint) << pair;
            }
        }
    }
}

}  // namespace
