#pragma once
// The curve that the flights of cells, particles and mistake marks follow, and that the
// tutorial's arcs are drawn along.

/// The quadratic Bezier curve from `from` to `to` pulled toward `control`, on one axis at
/// t (0 at `from`, 1 at `to`). Written out in this order, since positions depend on the
/// float rounding.
inline float bezier(float from, float control, float to, float t) {
    return from + 2 * t * (control - from) + t * t * (to - 2 * control + from);
}
