#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "monkey/monkey.h"

namespace {

// The long run is this same test: TESSARIN_MONKEY_SEEDS="1 2 3" picks the seeds and
// TESSARIN_MONKEY_FRAMES the frames of each (216000 is an hour of game time);
// TESSARIN_MONKEY_TRACE prints every change of screen and every key.
std::vector<unsigned> seeds() {
    const char* chosen = std::getenv("TESSARIN_MONKEY_SEEDS");
    if (!chosen) return {1, 2, 3};
    std::vector<unsigned> list;
    std::istringstream in(chosen);
    for (unsigned seed; in >> seed;) list.push_back(seed);
    return list;
}

long framesEach() {
    const char* chosen = std::getenv("TESSARIN_MONKEY_FRAMES");
    return chosen ? std::atol(chosen) : 4000;
}

TEST(Monkey, RandomInputOverEveryScreenBreaksNothing) {
    std::set<std::string> visited;
    for (const unsigned seed : seeds()) {
        monkey::Run run;
        run.seed = seed;
        run.frames = framesEach();
        // Odd seeds start from an empty home, even ones from a player well into both
        // campaigns, so that the map, the stage screens and the outro come within reach.
        run.stagesOpen = seed % 2 ? 0 : 1 + static_cast<int>(seed / 2 + 8) % 10;
        const monkey::Report report = monkey::Play(run);
        std::printf("monkey seed %u: %s\n", seed, report.summary().c_str());
        EXPECT_EQ(report.frames, run.frames) << "seed " << seed;
        EXPECT_TRUE(report.findings.empty()) << "seed " << seed << ": " << report.summary();
        for (const auto& [screen, frames] : report.screens) visited.insert(screen);
    }
    // However short the run, the input gets past the title screen.
    EXPECT_GE(visited.size(), 5u);
}

}  // namespace
