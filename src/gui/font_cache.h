#pragma once
// Image fonts of the two TrueType fonts carried inside the executable. The path only
// chooses the font: a base name "font2" (any case, any folder or extension) is the
// second font ("font2.ttf"), anything else the first ("font.ttf"). Each font is built
// once per pixel size and run, and shared by every caller.

#include <string>
#include <vector>

#include "platform/gfx.h"

/// One entry of the font cache.
struct TMyFont {
    std::string url;  ///< the embedded font it was built from: "font.ttf" or "font2.ttf"
    int size = 0;     ///< pixels
    plat::FontPtr font;

    /// The cache ("list of fonts"), in order of first request; entries are never removed.
    static std::vector<TMyFont> listaFontow;
};

/// The font at the pixel size; a size above 256 gives the font at 256, one of 0 or below
/// none (text is then drawn in the default font).
plat::FontPtr myLoadImageFont(const std::string& path, int size);
