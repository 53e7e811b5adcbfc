/*
 * Records clears and triangle batches as commands and draws them in software once pixels are
 * wanted. Each command captures the scissor, the blend mode and the texture contents of its
 * moment; `pixels` replays a frame's commands in order through `apply` and `triangle`, keeps the
 * result as the frame's base, and `read` copies from that. Texture levels are shared between the
 * texture table and the recorded commands, so an update copies them first while a command still
 * holds them. `resize` sets the dimensions on which scissors, clears and row offsets depend, so it
 * comes before drawing.
 */
#include "platform/headless/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace plat::headless {

namespace {

using detail::BlendOp;
using detail::Vertex;

constexpr int kSubpixelBits = 8;  // vertex positions snap to 1/256 pixel, as a GPU's do
constexpr std::int64_t kSubpixelSteps = 1 << kSubpixelBits;
constexpr float kSubpixel = kSubpixelSteps;
// At 256 steps per pixel a position stays within 2^28, a difference within 2^29 and a product of
// two differences within 2^58.
constexpr float kMaxCoordinate = 1 << 20;  // keeps the edge products inside 64 bits
/// Past this many recorded vertices without a whole clear, the back buffer is drawn.
constexpr std::size_t kMaxPendingVertices = 1 << 20;

/// value / 255, rounded, for values up to 255 * 255.
int divide255(int value) {
    // Gives the rounded quotient without a division. For 127 * 200 = 25400, v is 25528, v >> 8 is
    // 99, and (25528 + 99) >> 8 is 100, as 25400 / 255 = 99.6 rounds to.
    const unsigned v = static_cast<unsigned>(value) + 128;
    return static_cast<int>((v + (v >> 8)) >> 8);
}

}  // namespace

// Drops both frames and opens the scissor to the full size; textures are untouched. No pixel
// memory is taken here, `pixels` allocates it when needed.
void Raster::resize(int width, int height) {
    width_ = width;
    height_ = height;
    back_ = Frame{};
    front_ = Frame{};
    pendingVertices_ = 0;
    scissor_ = {0, 0, width, height};
}

int Raster::createTexture(int width, int height, bool filtered, int levels) {
    if (width <= 0 || height <= 0 || levels < 1) {
        throw std::invalid_argument("texture of " + std::to_string(width) + "x" +
                                    std::to_string(height) + " pixels, " + std::to_string(levels) +
                                    " levels");
    }
    auto chain = std::make_shared<Levels>();
    int w = width, h = height;
    for (int k = 0; k < levels; ++k) {
        // Texels start as zeros. Each level halves the one before, rounding down but not below 1:
        // 5x3 is followed by 2x1 and 1x1.
        chain->push_back({w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)});
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    const int id = nextTexture_++;
    textures_.emplace(id, Texture{filtered, levels > 1, std::move(chain)});
    return id;
}

void Raster::updateTexture(int texture, int level, int x, int y, int width, int height,
                           std::span<const std::uint8_t> rgba) {
    const auto it = textures_.find(texture);
    if (it == textures_.end()) {
        throw std::invalid_argument("update of unknown texture " + std::to_string(texture));
    }
    Texture& t = it->second;
    if (level < 0 || level >= static_cast<int>(t.levels->size())) {
        throw std::invalid_argument("update of missing level " + std::to_string(level) +
                                    " of texture " + std::to_string(texture));
    }
    const Level& target = (*t.levels)[level];
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > target.width ||
        y + height > target.height || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        throw std::invalid_argument("texture update outside texture " + std::to_string(texture));
    }
    // Recorded draws keep the contents they saw.
    if (t.levels.use_count() > 1) t.levels = std::make_shared<Levels>(*t.levels);
    // Looked up again because the copy above may have replaced the levels; `target` would still
    // refer to the old ones, which recorded draws use.
    Level& into = (*t.levels)[level];
    for (int row = 0; row < height; ++row) {
        // The source rows are packed at the width of the update, the destination rows at the width
        // of the level.
        std::copy_n(rgba.data() + static_cast<std::size_t>(row) * width * 4, width * 4,
                    into.rgba.data() + (static_cast<std::size_t>(y + row) * into.width + x) * 4);
    }
}

// Draws already recorded share ownership of the levels, so they still show the texture.
void Raster::deleteTexture(int texture) {
    if (textures_.erase(texture) == 0) {
        throw std::invalid_argument("deletion of unknown texture " + std::to_string(texture));
    }
}

void Raster::setScissor(int x, int y, int width, int height) {
    // The far corner is computed from the unclamped start: x = -10 with width 30 covers 0 to 20,
    // not 0 to 30. A negative size gives an empty area.
    scissor_ = {std::clamp(x, 0, width_), std::clamp(y, 0, height_),
                std::clamp(x + std::max(0, width), 0, width_),
                std::clamp(y + std::max(0, height), 0, height_)};
}

void Raster::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Only a clear of the whole display may discard the recorded commands. A partial one is
    // recorded like a draw, since it must keep its place among them.
    if (scissor_.x0 == 0 && scissor_.y0 == 0 && scissor_.x1 == width_ && scissor_.y1 == height_) {
        back_ = Frame{nullptr, {r, g, b}, {}};  // nothing before shows any more
        pendingVertices_ = 0;
        return;
    }
    auto c = std::make_shared<Command>();
    c->scissor = scissor_;
    c->isClear = true;
    c->r = r, c->g = g, c->b = b;
    back_.commands.push_back(std::move(c));
}

void Raster::drawTriangles(int texture, BlendOp blend, std::span<const Vertex> vertices) {
    auto c = std::make_shared<Command>();
    c->scissor = scissor_;
    c->isClear = false;
    c->blend = blend;
    // Texture 0 means none: `levels` stays null and the vertex colours are drawn alone.
    if (texture != 0) {
        const auto it = textures_.find(texture);
        if (it == textures_.end()) {
            throw std::invalid_argument("drawing with unknown texture " + std::to_string(texture));
        }
        c->filtered = it->second.filtered;
        c->mipmapped = it->second.mipmapped;
        // Shares the texels instead of copying them; the raised use count tells `updateTexture` to
        // leave these alone.
        c->levels = it->second.levels;
    }
    // Checked before the early return, so a wrong count throws even when nothing would show.
    if (vertices.size() % 3 != 0) throw std::invalid_argument("vertex count not a multiple of 3");
    if (vertices.empty() || scissor_.x0 >= scissor_.x1 || scissor_.y0 >= scissor_.y1) return;
    c->vertices.assign(vertices.begin(), vertices.end());
    back_.commands.push_back(std::move(c));
    pendingVertices_ += vertices.size();
    if (pendingVertices_ > kMaxPendingVertices) {
        // Called for its effect: it turns the commands into pixels and frees them, which bounds
        // the memory of a back buffer that is drawn to without a whole clear.
        pixels(back_);
        pendingVertices_ = 0;
    }
}

const std::vector<std::uint8_t>& Raster::pixels(Frame& frame) {
    // A frame without a base needs drawing even if it has no commands, because its fill colour has
    // not become pixels yet. Once drawn, further calls return the same buffer until new commands
    // arrive.
    if (!frame.base || !frame.commands.empty()) {
        // Draws into a fresh buffer, so another holder of the old base keeps its pixels unchanged.
        auto buffer = frame.base ? std::make_shared<std::vector<std::uint8_t>>(*frame.base)
                                 : std::make_shared<std::vector<std::uint8_t>>(
                                       static_cast<std::size_t>(width_) * height_ * 4);
        if (!frame.base) {
            for (std::size_t i = 0; i < buffer->size(); i += 4) {
                std::copy_n(frame.fill, 3, buffer->data() + i);
                (*buffer)[i + 3] = 255;
            }
        }
        for (const auto& c : frame.commands) apply(*c, *buffer);
        frame.base = std::move(buffer);
        // Also gives up the commands' hold on texture levels, which can spare a later update its
        // copy.
        frame.commands.clear();
    }
    return *frame.base;
}

void Raster::apply(const Command& c, std::vector<std::uint8_t>& target) const {
    if (c.isClear) {
        for (int y = c.scissor.y0; y < c.scissor.y1; ++y) {
            std::uint8_t* p =
                target.data() + (static_cast<std::size_t>(y) * width_ + c.scissor.x0) * 4;
            for (int x = c.scissor.x0; x < c.scissor.x1; ++x, p += 4) {
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
            }
        }
        return;
    }
    // `drawTriangles` admits only multiples of three vertices, so none are left over.
    for (std::size_t i = 0; i + 2 < c.vertices.size(); i += 3) triangle(c, &c.vertices[i], target);
}

namespace {

// Integer division in C++ truncates towards zero, which is wrong for spans left of zero: -7 / 2
// gives -3, while this gives -((7 + 1) / 2) = -4.
std::int64_t floorDiv(std::int64_t n, std::int64_t d) {  // d > 0
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
std::int64_t ceilDiv(std::int64_t n, std::int64_t d) {
    return -floorDiv(-n, d);
}

}  // namespace

namespace {

// `memcpy` avoids alignment and aliasing trouble. The shifts in `triangle` take red from the
// lowest byte, which presumes a little-endian machine.
std::uint32_t load(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

/// Mixes two RGBA texels, two channels at a time; `w` from 0 (all a) to 256 (all b).
std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    // The mask leaves eight free bits above each channel. As the weights add up to 256, a channel
    // reaches at most 255 * 256 = 65280 before the shift and cannot spill into its neighbour.
    const std::uint32_t rb = (((a & 0xFF00FF) * (256 - w) + (b & 0xFF00FF) * w) >> 8) & 0xFF00FF;
    const std::uint32_t ag =
        ((((a >> 8) & 0xFF00FF) * (256 - w) + ((b >> 8) & 0xFF00FF) * w) >> 8) & 0xFF00FF;
    return rb | (ag << 8);
}

}  // namespace

/// Walks a mipmap level along a row: the texel position in 16.16 fixed point and its
/// step per pixel, in wrapping unsigned arithmetic. Holds copies of the level's
/// dimensions, so the compiler need not reload them after every pixel written.
struct Raster::Walk {
    const std::uint8_t* data = nullptr;
    int width = 0, height = 0;
    std::uint32_t x = 0, y = 0, dx = 0, dy = 0;

    // `u` and `v` are fractions of the texture, so the same values fit each level once scaled by
    // its size. A `centre` of 0.5 makes the whole part name the first of two neighbouring texels
    // and the fraction the weight of the second: u = 0.5 on a width of 4 gives 1.5, half of texel
    // 1 and half of texel 2.
    static Walk start(const Level& l, float u, float v, float du, float dv, float centre) {
        // The limit keeps the result within 32 signed bits: 30000 * 65536 is 1966080000, below
        // 2^31.
        auto fixed = [](float f) {
            return static_cast<std::uint32_t>(
                static_cast<std::int32_t>(std::lround(std::clamp(f, -30000.0f, 30000.0f) * 65536)));
        };
        return {l.rgba.data(),
                l.width,
                l.height,
                fixed(u * l.width - centre),
                fixed(v * l.height - centre),
                fixed(du * l.width),
                fixed(dv * l.height)};
    }
    // Both steps belong to one pixel to the right; `dy` is how far the texel row changes along the
    // way.
    void step() { x += dx, y += dy; }

    std::uint32_t at(int tx, int ty) const {
        return load(data + (static_cast<std::size_t>(ty) * width + tx) * 4);
    }
    std::uint32_t nearest() const {
        // The signed shift rounds down, so positions before the texture become negative and clamp
        // to its first texel; the border texels extend outwards.
        const int tx = std::clamp(static_cast<std::int32_t>(x) >> 16, 0, width - 1);
        const int ty = std::clamp(static_cast<std::int32_t>(y) >> 16, 0, height - 1);
        return at(tx, ty);
    }
    std::uint32_t bilinear() const {
        const int sx = static_cast<std::int32_t>(x) >> 16, sy = static_cast<std::int32_t>(y) >> 16;
        // `x1` comes from the unclamped `sx`. At sx = -1 both columns are then 0, and the border
        // colour is not mixed with texel 1.
        const int x0 = std::clamp(sx, 0, width - 1), x1 = std::clamp(sx + 1, 0, width - 1);
        const int y0 = std::clamp(sy, 0, height - 1), y1 = std::clamp(sy + 1, 0, height - 1);
        const std::uint32_t wx = (x >> 8) & 255, wy = (y >> 8) & 255;
        return lerp(lerp(at(x0, y0), at(x1, y0), wx), lerp(at(x0, y1), at(x1, y1), wx), wy);
    }
};

// Finds for each row the exact span of covered pixels, then takes each pixel through texture, tint
// and blend. Coverage uses integers, so it does not depend on rounding along the way; attributes
// use floats.
void Raster::triangle(const Command& cmd, const Vertex* in,
                      std::vector<std::uint8_t>& target) const {
    const Levels* levels = cmd.levels.get();
    const bool filtered = cmd.filtered, mipmapped = levels && cmd.mipmapped;
    const BlendOp blend = cmd.blend;
    const int sx0 = cmd.scissor.x0, sx1 = cmd.scissor.x1;
    const int sy0 = cmd.scissor.y0, sy1 = cmd.scissor.y1;
    const Vertex* v[3] = {&in[0], &in[1], &in[2]};
    for (const Vertex* p : v) {
        // One bad vertex drops the whole triangle. This must precede the conversion below, whose
        // results would otherwise not fit the integer arithmetic.
        if (!std::isfinite(p->x) || !std::isfinite(p->y) || std::abs(p->x) > kMaxCoordinate ||
            std::abs(p->y) > kMaxCoordinate) {
            return;
        }
    }
    std::int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        X[i] = std::llround(v[i]->x * kSubpixel);
        Y[i] = std::llround(v[i]->y * kSubpixel);
    }
    // Twice the signed area in subpixel units. Zero also catches thin triangles whose corners fall
    // on one line after snapping.
    std::int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return;
    if (area < 0) {  // mirrored drawing turns the winding; both windings are drawn
        // The vertices are swapped along with their snapped positions, so colours and texture
        // coordinates stay with their corners.
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        area = -area;
    }

    // Edge i runs from vertex i+1 to vertex i+2; E(p) = a * px + b * py + c is positive
    // inside, and a pixel centre on the edge belongs to it when it is a left or top edge.
    struct Edge {
        std::int64_t a, b, c, threshold;
    };
    Edge e[3];
    for (int i = 0; i < 3; ++i) {
        const int p = (i + 1) % 3, q = (i + 2) % 3;
        const std::int64_t dx = X[q] - X[p], dy = Y[q] - Y[p];
        // With a positive area, a > 0 means the inside lies to the right, and a horizontal edge
        // with dx > 0 has it below. Other edges need at least 1, which for integers means strictly
        // inside. Pixels on an edge shared by two triangles are thus drawn once, not blended
        // twice.
        const bool leftOrTop = -dy > 0 || (dy == 0 && dx > 0);
        e[i] = {-dy, dx, dy * X[p] - dx * Y[p], leftOrTop ? 0 : 1};
    }

    const auto [minY, maxY] = std::minmax({Y[0], Y[1], Y[2]});
    // One spare row on either side costs little: rows that miss the triangle get an empty span
    // below.
    const int py0 = static_cast<int>(std::max<std::int64_t>(sy0, (minY >> kSubpixelBits) - 1));
    const int py1 = static_cast<int>(std::min<std::int64_t>(sy1 - 1, (maxY >> kSubpixelBits) + 1));
    if (py0 > py1 || sx0 >= sx1) return;

    // Attributes are planes over the triangle: a value at the first vertex and steps
    // per pixel across and down.
    const float det = float(area) / (kSubpixel * kSubpixel);
    const float x10 = v[1]->x - v[0]->x, y10 = v[1]->y - v[0]->y;
    const float x20 = v[2]->x - v[0]->x, y20 = v[2]->y - v[0]->y;
    struct Plane {
        float at0, dx, dy;
    };
    auto plane = [&](float f0, float f1, float f2) {
        const float f10 = f1 - f0, f20 = f2 - f0;
        // Solves for the steps from the two sides that leave the first vertex. With sides (100, 0)
        // and (0, 50), `det` is 5000; a value rising from 0 to 1 along the first side gets dx = 1
        // * 50 / 5000 = 0.01 and dy = 0.
        return Plane{f0, (f10 * y20 - f20 * y10) / det, (f20 * x10 - f10 * x20) / det};
    };
    const Plane pu = plane(v[0]->u, v[1]->u, v[2]->u), pv = plane(v[0]->v, v[1]->v, v[2]->v);
    const bool flat = v[0]->r == v[1]->r && v[0]->r == v[2]->r && v[0]->g == v[1]->g &&
                      v[0]->g == v[2]->g && v[0]->b == v[1]->b && v[0]->b == v[2]->b &&
                      v[0]->a == v[1]->a && v[0]->a == v[2]->a;
    const Plane pc[4] = {plane(v[0]->r, v[1]->r, v[2]->r), plane(v[0]->g, v[1]->g, v[2]->g),
                         plane(v[0]->b, v[1]->b, v[2]->b), plane(v[0]->a, v[1]->a, v[2]->a)};

    // One level of detail for the whole triangle: its mapping is affine.
    int level = 0, levelBlend = 0;
    if (mipmapped) {
        const float w = float((*levels)[0].width), h = float((*levels)[0].height);
        // Texels passed per pixel, across or down, whichever is more. A 256-texel texture over 64
        // pixels gives 4, so level 2 exactly; over 100 pixels it gives 2.56, whose logarithm 1.356
        // means level 1 with 91/256 of level 2.
        const float rho =
            std::max(std::hypot(pu.dx * w, pv.dx * h), std::hypot(pu.dy * w, pv.dy * h));
        // Enlarged textures stay on level 0, and strong reduction stops at the last level.
        const float lod = rho > 1 ? std::min(std::log2(rho), float(levels->size() - 1)) : 0.0f;
        level = static_cast<int>(lod);
        levelBlend = level + 1 < static_cast<int>(levels->size())
                         ? static_cast<int>(std::lround((lod - level) * 256))
                         : 0;
        // A fraction that rounds up to 256 is all of the next level, so a second sample is not
        // needed.
        if (levelBlend == 256) ++level, levelBlend = 0;
    }

    constexpr std::int64_t kHalf = 1 << (kSubpixelBits - 1);
    for (int py = py0; py <= py1; ++py) {
        // The row's span: where every edge function reaches its threshold.
        const std::int64_t cy = (std::int64_t(py) << kSubpixelBits) + kHalf;
        std::int64_t lo = sx0, hi = sx1 - 1;
        for (const Edge& edge : e) {
            // Solved for the pixel: first the smallest or largest subpixel position, then the
            // pixel whose centre, 128 steps in, reaches it. A left edge at x = 10.3 snaps to 2637,
            // and (2637 - 128) / 256 = 9.8 rounds up to pixel 10, whose centre 10.5 is inside.
            const std::int64_t need = edge.threshold - edge.b * cy - edge.c;  // a * cx >= need
            if (edge.a > 0) {
                lo = std::max(lo, ceilDiv(ceilDiv(need, edge.a) - kHalf, kSubpixelSteps));
            } else if (edge.a < 0) {
                hi = std::min(hi, floorDiv(floorDiv(-need, -edge.a) - kHalf, kSubpixelSteps));
            } else if (need > 0) {
                // A horizontal edge admits or rejects the row as a whole. The span stays empty
                // afterwards, as the other edges can only narrow it.
                hi = lo - 1;
            }
        }
        if (lo > hi) continue;

        // Attributes are evaluated afresh at the centre of the span's first pixel, so errors from
        // repeated stepping do not build up from row to row.
        const float fx = float(lo) + 0.5f - v[0]->x, fy = float(py) + 0.5f - v[0]->y;
        const float u = pu.at0 + pu.dx * fx + pu.dy * fy, vv = pv.at0 + pv.dx * fx + pv.dy * fy;
        Walk walk[2];
        if (levels) {
            const float centre = filtered ? 0.5f : 0.0f;
            walk[0] = Walk::start((*levels)[level], u, vv, pu.dx, pv.dx, centre);
            if (levelBlend > 0) {
                walk[1] = Walk::start((*levels)[level + 1], u, vv, pu.dx, pv.dx, centre);
            }
        }
        float col[4];
        for (int c = 0; c < 4; ++c) col[c] = pc[c].at0 + pc[c].dx * fx + pc[c].dy * fy;
        int tint[4] = {v[0]->r, v[0]->g, v[0]->b, v[0]->a};
        // Alpha is left out on purpose: it is multiplied in separately below, even for white
        // vertices.
        const bool untinted = flat && tint[0] == 255 && tint[1] == 255 && tint[2] == 255;

        std::uint8_t* out = target.data() + (static_cast<std::size_t>(py) * width_ + lo) * 4;
        for (std::int64_t px = lo; px <= hi; ++px, out += 4) {
            // Opaque white, so that without a texture the tint comes through unchanged.
            std::uint32_t texel = 0xFFFFFFFF;
            if (levels) {
                if (!filtered) {
                    texel = walk[0].nearest();
                } else {
                    texel = walk[0].bilinear();
                    if (levelBlend > 0) texel = lerp(texel, walk[1].bilinear(), levelBlend);
                    // Without a second level, its position and steps are all zero and this does
                    // nothing.
                    walk[1].step();
                }
                walk[0].step();
            }
            int r = texel & 255, g = (texel >> 8) & 255, b = (texel >> 16) & 255, a = texel >> 24;
            if (!flat) {
                for (int c = 0; c < 4; ++c) {
                    // Clamped to a byte first, so adding a half and truncating rounds it.
                    tint[c] = static_cast<int>(std::clamp(col[c] + 0.5f, 0.0f, 255.0f));
                    col[c] += pc[c].dx;
                }
            }
            if (!untinted) {
                r = divide255(r * tint[0]), g = divide255(g * tint[1]), b = divide255(b * tint[2]);
            }
            a = divide255(a * tint[3]);
            const std::uint32_t under = load(out);
            int dr = under & 255, dg = (under >> 8) & 255, db = (under >> 16) & 255;
            switch (blend) {
                case BlendOp::Alpha:
                    // Leaves the pixel as it was. The walks and colours have already been stepped
                    // above, which is why skipping the rest of the loop body keeps them in line
                    // with `px`.
                    if (a == 0) continue;
                    if (a == 255) {
                        dr = r, dg = g, db = b;
                    } else {
                        // The weights add up to 255, so the sum stays within the range of
                        // `divide255`: 200 at alpha 128 over 100 gives 38300 / 255, rounded to
                        // 150.
                        dr = divide255(r * a + dr * (255 - a));
                        dg = divide255(g * a + dg * (255 - a));
                        db = divide255(b * a + db * (255 - a));
                    }
                    break;
                case BlendOp::Additive:
                    dr = std::min(255, dr + divide255(r * a));
                    dg = std::min(255, dg + divide255(g * a));
                    db = std::min(255, db + divide255(b * a));
                    break;
                case BlendOp::Multiply:
                    // Alpha plays no part here; white leaves the pixel below unchanged and black
                    // makes it black.
                    dr = divide255(dr * r), dg = divide255(dg * g), db = divide255(db * b);
                    break;
                case BlendOp::Opaque:
                    dr = r, dg = g, db = b;
                    break;
            }
            // The frame itself stays opaque, whatever the alpha of the source.
            const std::uint32_t result =
                std::uint32_t(dr) | std::uint32_t(dg) << 8 | std::uint32_t(db) << 16 | 0xFF000000u;
            std::memcpy(out, &result, 4);
        }
    }
}

// The requested area may reach past the frame; pixels outside it stay zero, transparent black.
// Negative sizes give an empty result.
std::vector<std::uint8_t> Raster::read(int x, int y, int width, int height, bool back) {
    width = std::max(0, width);
    height = std::max(0, height);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4, 0);
    if (width_ == 0 || height_ == 0) return out;
    // Recorded commands are drawn at this point, so a read can cost far more than the copying
    // below.
    const auto& buffer = pixels(back ? back_ : front_);
    for (int row = 0; row < height; ++row) {
        const int sy = y + row;
        if (sy < 0 || sy >= height_) continue;
        for (int col = 0; col < width; ++col) {
            const int sx = x + col;
            if (sx < 0 || sx >= width_) continue;
            std::copy_n(buffer.data() + (static_cast<std::size_t>(sy) * width_ + sx) * 4, 4,
                        out.data() + (static_cast<std::size_t>(row) * width + col) * 4);
        }
    }
    return out;
}

}  // namespace plat::headless
