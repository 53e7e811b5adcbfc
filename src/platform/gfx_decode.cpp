/*
 * Decodes image files into tightly packed RGBA bytes and adjusts the colours of transparent
 * pixels. A prefetch runs in steps: promiseDecoding registers a path, decodePromised does the work
 * on whichever thread calls it, and decodeImageFile collects the result or, with none promised,
 * decodes on the spot. The steps share two maps under one lock, which is held for map work but not
 * while decoding or waiting. keyOutBlack and bleedIntoTransparent work in place on the finished
 * pixels, without that shared state.
 */
#include "platform/gfx_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <mutex>

#include "platform/frame_log.h"

namespace plat::detail {

namespace {

/// Far enough for every mipmap level that reads a picture's edge (see gfx_pages.cpp).
constexpr int kBleedRings = 16;

struct SurfaceCloser {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceCloser>;

// Judged by the format, not by the picture: an RGBA file whose pixels are all opaque still counts,
// and so does a palette with one translucent entry that no pixel uses.
bool carriesTransparency(SDL_Surface* s) {
    if (SDL_ISPIXELFORMAT_ALPHA(s->format->format) || SDL_HasColorKey(s)) return true;
    if (const SDL_Palette* palette = s->format->palette) {
        for (int i = 0; i < palette->ncolors; ++i) {
            if (palette->colors[i].a != 255) return true;
        }
    }
    return false;
}

std::optional<Decoded> decodeNow(const std::string& path);

/// Decodings promised by prefetches, by path: those no thread has started, and those
/// nobody has taken.
struct Promises {
    std::mutex lock;
    std::map<std::string, std::promise<std::optional<Decoded>>> made;
    std::map<std::string, std::future<std::optional<Decoded>>> results;
};

Promises& promises() {
    static Promises* const instance = new Promises;  // never destroyed, like the pages
    return *instance;
}

}  // namespace

bool promiseDecoding(const std::string& path) {
    // The decoders load their libraries on first use, which is not safe on two threads.
    static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    (void)formats;
    Promises& p = promises();
    const std::lock_guard guard(p.lock);
    // A result still waiting to be taken, decoded or not, refuses a second promise for its path.
    if (p.results.contains(path)) return false;
    auto& promise = p.made[path];
    p.results[path] = promise.get_future();
    return true;
}

void decodePromised(const std::string& path) {
    std::promise<std::optional<Decoded>> promise;
    {
        Promises& p = promises();
        const std::lock_guard guard(p.lock);
        const auto it = p.made.find(path);
        if (it == p.made.end()) return;
        // The promise leaves the map before the slow work, so a second call for this path finds
        // nothing and returns, and other paths can be promised or taken meanwhile.
        promise = std::move(it->second);
        p.made.erase(it);
    }
    try {
        promise.set_value(decodeNow(path));
    } catch (...) {
        // The exception travels through the future and is thrown again in decodeImageFile, on the
        // thread that asked for the picture.
        promise.set_exception(std::current_exception());
    }
}

void endDecoderThread() {
    SDL_TLSCleanup();
}

// A decoding already under way holds its own promise, so it runs to its end and its unread result
// is freed with it.
void dropPromise(const std::string& path) {
    Promises& p = promises();
    const std::lock_guard guard(p.lock);
    p.made.erase(path);
    p.results.erase(path);
}

std::optional<Decoded> decodeImageFile(const std::string& path) {
    std::future<std::optional<Decoded>> promised;
    {
        Promises& p = promises();
        const std::lock_guard guard(p.lock);
        const auto it = p.results.find(path);
        if (it != p.results.end()) {
            // A result is handed out once; a later call for the same path decodes the file anew.
            promised = std::move(it->second);
            p.results.erase(it);
        }
    }
    // Blocks until decodePromised has delivered. The lock must be free by now, since
    // decodePromised needs it to fetch its promise.
    if (promised.valid()) return promised.get();
    return decodeNow(path);
}

namespace {

std::optional<Decoded> decodeNow(const std::string& path) {
    const SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return std::nullopt;
    logLoad(path);
    if (loaded->w <= 0 || loaded->h <= 0) return std::nullopt;

    Decoded out;
    // Asked of the surface as loaded: after conversion to RGBA32 every picture would have an alpha
    // channel.
    out.hasAlpha = carriesTransparency(loaded.get());
    out.pixels.width = loaded->w;
    out.pixels.height = loaded->h;
    out.pixels.rgba.resize(static_cast<std::size_t>(loaded->w) * loaded->h * 4);
    // Straight into our pixels where the format allows (a large picture would otherwise
    // sit in memory three times over); a palette or colour key goes through SDL's
    // surface conversion, which turns the key into transparency.
    SDL_Surface* from = loaded.get();
    // Owns the converted surface until the function returns; from only borrows one of the two.
    SurfacePtr converted;
    if (SDL_ISPIXELFORMAT_INDEXED(from->format->format) || SDL_HasColorKey(from)) {
        converted.reset(SDL_ConvertSurfaceFormat(from, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return std::nullopt;
        from = converted.get();
    }
    if (SDL_MUSTLOCK(from)) SDL_LockSurface(from);
    const int status =
        SDL_ConvertPixels(from->w, from->h, from->format->format, from->pixels, from->pitch,
                          SDL_PIXELFORMAT_RGBA32, out.pixels.rgba.data(), from->w * 4);
    if (SDL_MUSTLOCK(from)) SDL_UnlockSurface(from);
    if (status != 0) return std::nullopt;
    return out;
}

}  // namespace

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
    std::size_t visible = 0;
    for (std::size_t i = 0; i < known.size(); ++i) {
        // Any alpha above 0 counts as visible, so a faint edge pixel of alpha 1 keeps its colour
        // and passes it on.
        known[i] = p[i * 4 + 3] != 0;
        visible += known[i];
    }
    // With nothing visible there is no colour to spread, and with everything visible nowhere to
    // put it; an empty picture also leaves here.
    if (visible == 0 || visible == known.size()) return;

    // The eight neighbours of a pixel inside the picture; away from the edges without a
    // test for each.
    auto forNeighbours = [&](int index, auto&& fn) {
        const int x = index % w, y = index / w;
        if (x > 0 && y > 0 && x + 1 < w && y + 1 < h) {
            fn(index - w - 1), fn(index - w), fn(index - w + 1), fn(index - 1);
            fn(index + 1), fn(index + w - 1), fn(index + w), fn(index + w + 1);
            return;
        }
        // On an edge each neighbour is tested: in a 3x3 picture, index 0 yields only 1, 3 and 4.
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
        if (known[i]) {
            // Straight on to the next transparent pixel.
            const void* gap = std::memchr(&known[i], 0, known.size() - i);
            if (!gap) break;
            // The jump lands on a transparent pixel, which this same pass then examines: with
            // known = 1 1 1 0, i goes from 0 to 3.
            i = static_cast<int>(static_cast<const std::uint8_t*>(gap) - known.data());
        }
        bool touches = false;
        forNeighbours(i, [&](int n) { touches = touches || known[n]; });
        if (touches) {
            ring.push_back(i);
            queued[i] = 1;
        }
    }
    std::vector<std::uint8_t> colours;
    std::vector<int> next;
    for (int r = 0; r < kBleedRings && !ring.empty(); ++r) {
        colours.assign(ring.size() * 3, 0);
        for (std::size_t k = 0; k < ring.size(); ++k) {
            int sum[3] = {0, 0, 0}, count = 0;
            forNeighbours(ring[k], [&](int n) {
                if (!known[n]) return;
                const std::uint8_t* c = &p[static_cast<std::size_t>(n) * 4];
                sum[0] += c[0], sum[1] += c[1], sum[2] += c[2];
                ++count;
            });
            // count is at least 1, because a pixel enters a ring only when it touches a known one.
            // The mean is cut off, not rounded: reds of 200, 100 and 101 give 401 / 3 = 133.
            for (int c = 0; c < 3; ++c)
                colours[k * 3 + c] = static_cast<std::uint8_t>(sum[c] / count);
        }
        // Pixels become known only once the whole ring is averaged; otherwise later ones would mix
        // in colours from their own ring and the result would depend on scan order.
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const int i = ring[k];
            for (int c = 0; c < 3; ++c) p[static_cast<std::size_t>(i) * 4 + c] = colours[k * 3 + c];
            known[i] = 1;
        }
        next.clear();
        for (int i : ring) {
            forNeighbours(i, [&](int n) {
                // queued keeps a pixel that touches several ring members from entering the next
                // ring more than once.
                if (!known[n] && !queued[n]) {
                    queued[n] = 1;
                    next.push_back(n);
                }
            });
        }
        ring.swap(next);
    }
}

}  // namespace plat::detail
