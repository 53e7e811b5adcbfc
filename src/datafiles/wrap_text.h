#pragma once
// Word-wrapped paragraphs in the current image font.

#include <string>

#include "platform/gfx.h"

/// Draws the text wrapped into `width` from (x, y), aligned "LEFT", "RIGHT", "CENTER" or
/// "JUSTIFY" (anything else is "LEFT"), and returns the block's height: the line height
/// (font height + `spacing`) times the lines drawn. `font`, when given, becomes current.
int drawSpecText(const std::string& text, int x, int y, float width, const std::string& align,
                 float reserved, const plat::FontPtr& font, int spacing);
