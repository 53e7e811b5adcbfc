#pragma once
// Turning image files and raw pixels into what the texture pages store.

#include <optional>
#include <string>

#include "platform/gfx_pages.h"

namespace plat::detail {

struct Decoded {
    Pixels pixels;
    bool hasAlpha = false;  ///< the file carries transparency (an alpha channel or a colour key)
};

/// A PNG or JPEG file as RGBA; nothing when it is missing or cannot be decoded. Needs no
/// display.
std::optional<Decoded> decodeImageFile(const std::string& path);

/// Makes pure black (0, 0, 0) pixels transparent.
void keyOutBlack(Pixels& pixels);

/// Gives fully transparent pixels the colour of their nearest visible neighbours (their
/// alpha stays 0), so that filtering and mipmaps blend a picture's edge with its own
/// colour instead of a dark fringe.
void bleedIntoTransparent(Pixels& pixels);

}  // namespace plat::detail
