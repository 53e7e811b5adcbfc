#pragma once
// The lines between the blocks of a board, laid under its cells.

#include <vector>

#include "puzzle/level.h"

/// Draws the lines in black, each at `opacity` times its own alpha. Where two lines cross,
/// or a corner piece meets a line, the place is darkened once, as dark as the darker of
/// them, not twice.
void drawBoardLines(const std::vector<TAddFrame>& lines, float opacity);
