#pragma once
// The story map's ambient emitters: volcano smoke, magic sparkles, lava sparks, fog,
// coloured fog, snow and water glints. Each has a due time on the millisecond clock; once
// the clock has passed it, the emitter spawns into the default particle list and sets its
// next due time a period from now, so an emitter fires at most once a frame and missed
// periods are not made up. Four of them spawn at points of fixed tables that follow the
// features of the map picture (gfx/gui/map/back.jpg): lava down the two volcanoes, glints
// on the rivers and lakes, fog over the marsh and round the tower, coloured mist in three
// places. The tables live in emitters.cpp; the map copies them into its point arrays once,
// in its set-up.

#include <cstddef>

inline constexpr std::size_t kLavaPoints = 184;
inline constexpr std::size_t kFogPoints = 44;
inline constexpr std::size_t kWaterPoints = 170;
inline constexpr std::size_t kMagicFogPoints = 21;
