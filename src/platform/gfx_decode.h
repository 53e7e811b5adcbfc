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
/// display. Takes the result of a prefetch of this path when there is one.
std::optional<Decoded> decodeImageFile(const std::string& path);

/// Prefetching (plat::ImagePrefetch): a promise of a file's decoding, for a path not yet
/// promised (false when it already is); its fulfilment, on any thread; and dropping a
/// promise nobody took.
bool promiseDecoding(const std::string& path);
void decodePromised(const std::string& path);
void dropPromise(const std::string& path);
/// Frees what the decoders keep for the calling thread (an error message, for one):
/// the last call of a thread that decoded.
void endDecoderThread();

/// Makes pure black (0, 0, 0) pixels transparent.
void keyOutBlack(Pixels& pixels);

/// Gives fully transparent pixels the colour of their nearest visible neighbours (their
/// alpha stays 0), so that filtering and mipmaps blend a picture's edge with its own
/// colour instead of a dark fringe.
void bleedIntoTransparent(Pixels& pixels);

}  // namespace plat::detail
