// The pictures the game ships: every campaign level a picture of its own, none a replay of
// a tutorial board, and the first Fill stage's paints easy to tell apart.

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

/// Which cells of a hand-written tutorial level hold picture or paint.
std::vector<bool> tutorialShape(const fs::path& file, bool fill) {
    std::ifstream in(file);
    std::vector<bool> shape;
    std::string line;
    const std::regex cell("\"([^\"]*)\"");
    while (std::getline(in, line)) {
        if (line.find("row") == std::string::npos) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), cell), end; it != end; ++it) {
            std::vector<std::string> fields;
            std::istringstream parts((*it)[1].str());
            for (std::string field; std::getline(parts, field, '|');) fields.push_back(field);
            // Picross "id|uncovered|broken"; Fill "count shown resolved|clue|solution|...".
            shape.push_back(fill ? fields.size() > 2 && !fields[2].empty()
                                 : !fields.empty() && fields[0] != "0");
        }
    }
    return shape;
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
        const fs::path tutorials = TESSARIN_SOURCE_DIR "content/data";
        for (int n = 1;; ++n) {
            const fs::path file =
                fill ? tutorials / ("levels/l-tutorial" + std::to_string(n) + ".lvl")
                     : tutorials / ("levelSA/level-tutorial-" + std::to_string(n) + ".lvl");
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

}  // namespace
