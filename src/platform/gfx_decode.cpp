#include "platform/gfx_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "platform/frame_log.h"

namespace plat::detail {

namespace {

/// Far enough for every mipmap level that reads a picture's edge (see gfx_pages.cpp).
constexpr int kBleedRings = 16;

struct SurfaceCloser {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceCloser>;

bool carriesTransparency(SDL_Surface* s) {
    if (SDL_ISPIXELFORMAT_ALPHA(s->format->format) || SDL_HasColorKey(s)) return true;
    if (const SDL_Palette* palette = s->format->palette) {
        for (int i = 0; i < palette->ncolors; ++i) {
            if (palette->colors[i].a != 255) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<Decoded> decodeImageFile(const std::string& path) {
    const SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return std::nullopt;
    logLoad(path);
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    Decoded out;
    out.hasAlpha = carriesTransparency(loaded.get());
    out.pixels.width = rgba->w;
    out.pixels.height = rgba->h;
    out.pixels.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&out.pixels.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    src + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return out;
}

void keyOutBlack(Pixels& pixels) {
    auto& p = pixels.rgba;
    for (std::size_t i = 0; i + 3 < p.size(); i += 4) {
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 0) p[i + 3] = 0;
    }
}

void bleedIntoTransparent(Pixels& pixels) {
    const int w = pixels.width, h = pixels.height;
    auto& p = pixels.rgba;
    std::vector<std::uint8_t> known(static_cast<std::size_t>(w) * h);
    bool anyKnown = false, anyUnknown = false;
    for (std::size_t i = 0; i < known.size(); ++i) {
        known[i] = p[i * 4 + 3] != 0;
        (known[i] ? anyKnown : anyUnknown) = true;
    }
    if (!anyKnown || !anyUnknown) return;

    auto forNeighbours = [&](int index, auto&& fn) {
        const int x = index % w, y = index / w;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if ((dx || dy) && nx >= 0 && ny >= 0 && nx < w && ny < h) fn(ny * w + nx);
            }
        }
    };

    // Ring by ring outwards from the visible pixels; each ring reads only earlier ones.
    std::vector<int> ring;
    std::vector<std::uint8_t> queued(known.size());
    for (int i = 0; i < w * h; ++i) {
        if (known[i]) continue;
        bool touches = false;
        forNeighbours(i, [&](int n) { touches = touches || known[n]; });
        if (touches) {
            ring.push_back(i);
            queued[i] = 1;
        }
    }
    std::vector<std::uint8_t> colours;
    for (int r = 0; r < kBleedRings && !ring.empty(); ++r) {
        colours.assign(ring.size() * 3, 0);
        for (std::size_t k = 0; k < ring.size(); ++k) {
            int sum[3] = {0, 0, 0}, count = 0;
            forNeighbours(ring[k], [&](int n) {
                if (!known[n]) return;
                for (int c = 0; c < 3; ++c) sum[c] += p[static_cast<std::size_t>(n) * 4 + c];
                ++count;
            });
            for (int c = 0; c < 3; ++c)
                colours[k * 3 + c] = static_cast<std::uint8_t>(sum[c] / count);
        }
        std::vector<int> next;
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const int i = ring[k];
            for (int c = 0; c < 3; ++c) p[static_cast<std::size_t>(i) * 4 + c] = colours[k * 3 + c];
            known[i] = 1;
        }
        for (int i : ring) {
            forNeighbours(i, [&](int n) {
                if (!known[n] && !queued[n]) {
                    queued[n] = 1;
                    next.push_back(n);
                }
            });
        }
        ring = std::move(next);
    }
}

}  // namespace plat::detail
