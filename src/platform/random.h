#pragma once
// Seeded random numbers. The game draws every random number here.

namespace plat {

void SeedRnd(int seed);

/// A whole number from `lo` to `hi`, both included; the bounds may come in either order.
int Rand(int lo, int hi);

/// A float in [lo, hi).
float Rnd(float lo, float hi);

}  // namespace plat
