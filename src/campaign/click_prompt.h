#pragma once
// The quiet line that tells the player a click goes on, where a screen waits for one with
// nothing to press: the outro's pages and the credits. Its text is line 1 of
// "txt/#LANG#/prompt.txt".

#include <string>

#include "gui/look.h"
#include "platform/gfx.h"

class TClickPrompt {
public:
    /// Reads the text and loads the font; once per run, later calls return at once.
    void setup();
    /// Draws the text with its right end at `right` and its top at `top`, at `alpha`, in
    /// `colour` over `shadow` (none at a strength of 0).
    void draw(float right, float top, float alpha, const TRGB& colour, const TShadow& shadow) const;

private:
    std::string text;
    plat::FontPtr font;
};
