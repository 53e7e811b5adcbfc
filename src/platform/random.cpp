/*
 * Draws every number from one shared Mersenne Twister engine, which starts from a fixed seed until
 * SeedRnd sets another.
 */
#include "platform/random.h"

#include <random>
#include <utility>

namespace plat {

namespace {
std::mt19937& generator() {
    static std::mt19937 engine{12345u};
    return engine;
}
}  // namespace

void SeedRnd(int seed) {
    generator().seed(static_cast<unsigned>(seed));
}

int Rand(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(generator());
}

float Rnd(float lo, float hi) {
    if (lo > hi) std::swap(lo, hi);
    // An empty range returns its bound and leaves the engine's sequence untouched.
    if (lo == hi) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(generator());
}

}  // namespace plat
