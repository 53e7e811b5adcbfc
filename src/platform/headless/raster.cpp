#include "platform/headless/raster.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace plat::headless {

namespace {

using detail::BlendOp;
using detail::Vertex;

constexpr int kSubpixelBits = 8;  // vertex positions snap to 1/256 pixel, as a GPU's do
constexpr float kSubpixel = 1 << kSubpixelBits;
constexpr float kMaxCoordinate = 1 << 22;  // keeps the edge products inside 64 bits

struct Colour {
    float r, g, b, a;
};

Colour mix(const Colour& p, const Colour& q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
            p.a + (q.a - p.a) * t};
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

int divide255(int value) { return (value + 127) / 255; }

}  // namespace

void Raster::resize(int width, int height) {
    width_ = width;
    height_ = height;
    back_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::size_t i = 3; i < back_.size(); i += 4) back_[i] = 255;
    front_ = back_;
    sx0_ = sy0_ = 0;
    sx1_ = width;
    sy1_ = height;
}

int Raster::createTexture(int width, int height, bool filtered, bool mipmapped) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("texture of " + std::to_string(width) + "x" +
                                    std::to_string(height) + " pixels");
    }
    Texture t{filtered, mipmapped, {}};
    int w = width, h = height;
    while (true) {
        t.levels.push_back({w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)});
        if (!mipmapped || (w == 1 && h == 1)) break;
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    const int id = nextTexture_++;
    textures_.emplace(id, std::move(t));
    return id;
}

void Raster::updateTexture(int texture, int x, int y, int width, int height,
                           std::span<const std::uint8_t> rgba) {
    const auto it = textures_.find(texture);
    if (it == textures_.end()) {
        throw std::invalid_argument("update of unknown texture " + std::to_string(texture));
    }
    Level& base = it->second.levels[0];
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > base.width ||
        y + height > base.height || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        throw std::invalid_argument("texture update outside texture " + std::to_string(texture));
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(rgba.data() + static_cast<std::size_t>(row) * width * 4, width * 4,
                    base.rgba.data() + (static_cast<std::size_t>(y + row) * base.width + x) * 4);
    }
    if (it->second.mipmapped) rebuildMips(it->second, x, y, width, height);
}

void Raster::rebuildMips(Texture& t, int x0, int y0, int width, int height) {
    int x1 = x0 + width, y1 = y0 + height;
    for (std::size_t k = 1; k < t.levels.size(); ++k) {
        const Level& src = t.levels[k - 1];
        Level& dst = t.levels[k];
        x0 /= 2;
        y0 /= 2;
        x1 = std::min(dst.width, (x1 + 1) / 2);
        y1 = std::min(dst.height, (y1 + 1) / 2);
        for (int j = y0; j < y1; ++j) {
            for (int i = x0; i < x1; ++i) {
                const int sx[2] = {std::min(2 * i, src.width - 1), std::min(2 * i + 1, src.width - 1)};
                const int sy[2] = {std::min(2 * j, src.height - 1),
                                   std::min(2 * j + 1, src.height - 1)};
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int yy : sy) {
                        for (int xx : sx) sum += src.rgba[(static_cast<std::size_t>(yy) * src.width + xx) * 4 + c];
                    }
                    dst.rgba[(static_cast<std::size_t>(j) * dst.width + i) * 4 + c] =
                        static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
    }
}

void Raster::deleteTexture(int texture) {
    if (textures_.erase(texture) == 0) {
        throw std::invalid_argument("deletion of unknown texture " + std::to_string(texture));
    }
}

void Raster::setScissor(int x, int y, int width, int height) {
    sx0_ = std::clamp(x, 0, width_);
    sy0_ = std::clamp(y, 0, height_);
    sx1_ = std::clamp(x + std::max(0, width), 0, width_);
    sy1_ = std::clamp(y + std::max(0, height), 0, height_);
}

void Raster::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    for (int y = sy0_; y < sy1_; ++y) {
        std::uint8_t* p = back_.data() + (static_cast<std::size_t>(y) * width_ + sx0_) * 4;
        for (int x = sx0_; x < sx1_; ++x, p += 4) {
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = 255;
        }
    }
}

namespace {

Colour texel(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return {float(p[0]), float(p[1]), float(p[2]), float(p[3])};
}

}  // namespace

Rgba Raster::sample(const Texture& t, float u, float v, float lod) const {
    auto nearest = [&](const Level& l) {
        const int x = std::clamp(static_cast<int>(std::floor(u * l.width)), 0, l.width - 1);
        const int y = std::clamp(static_cast<int>(std::floor(v * l.height)), 0, l.height - 1);
        return texel(l.rgba, l.width, x, y);
    };
    auto bilinear = [&](const Level& l) {
        const float tx = u * l.width - 0.5f, ty = v * l.height - 0.5f;
        const float fx0 = std::floor(tx), fy0 = std::floor(ty);
        const float fx = tx - fx0, fy = ty - fy0;
        const int x0 = std::clamp(static_cast<int>(fx0), 0, l.width - 1);
        const int x1 = std::clamp(static_cast<int>(fx0) + 1, 0, l.width - 1);
        const int y0 = std::clamp(static_cast<int>(fy0), 0, l.height - 1);
        const int y1 = std::clamp(static_cast<int>(fy0) + 1, 0, l.height - 1);
        const Colour top = mix(texel(l.rgba, l.width, x0, y0), texel(l.rgba, l.width, x1, y0), fx);
        const Colour bottom =
            mix(texel(l.rgba, l.width, x0, y1), texel(l.rgba, l.width, x1, y1), fx);
        return mix(top, bottom, fy);
    };

    Colour c;
    if (!t.filtered) {
        c = nearest(t.levels[0]);
    } else if (!t.mipmapped || lod <= 0) {
        c = bilinear(t.levels[0]);
    } else {
        const float top = static_cast<float>(t.levels.size() - 1);
        lod = std::min(lod, top);
        const int l0 = static_cast<int>(lod);
        const float f = lod - l0;
        c = bilinear(t.levels[l0]);
        if (f > 0) c = mix(c, bilinear(t.levels[l0 + 1]), f);
    }
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

void Raster::drawTriangles(int texture, BlendOp blend, std::span<const Vertex> vertices) {
    const Texture* t = nullptr;
    if (texture != 0) {
        const auto it = textures_.find(texture);
        if (it == textures_.end()) {
            throw std::invalid_argument("drawing with unknown texture " + std::to_string(texture));
        }
        t = &it->second;
    }
    if (vertices.size() % 3 != 0) throw std::invalid_argument("vertex count not a multiple of 3");
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) triangle(t, blend, &vertices[i]);
}

void Raster::triangle(const Texture* t, BlendOp blend, const Vertex* in) {
    const Vertex* v[3] = {&in[0], &in[1], &in[2]};
    for (const Vertex* p : v) {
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
    std::int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return;
    if (area < 0) {  // mirrored drawing turns the winding; both windings are drawn
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        area = -area;
    }

    // Edge i runs from vertex i+1 to vertex i+2 and is positive inside.
    struct Edge {
        std::int64_t a, b, c;  ///< E(p) = a * px + b * py + c
        bool inclusive;        ///< a left or top edge owns the pixels on it
    };
    Edge e[3];
    for (int i = 0; i < 3; ++i) {
        const int p = (i + 1) % 3, q = (i + 2) % 3;
        const std::int64_t dx = X[q] - X[p], dy = Y[q] - Y[p];
        e[i] = {-dy, dx, dy * X[p] - dx * Y[p], -dy > 0 || (dy == 0 && dx > 0)};
    }

    const auto [minX, maxX] = std::minmax({X[0], X[1], X[2]});
    const auto [minY, maxY] = std::minmax({Y[0], Y[1], Y[2]});
    const int px0 = std::max<std::int64_t>(sx0_, (minX >> kSubpixelBits) - 1);
    const int px1 = std::min<std::int64_t>(sx1_ - 1, (maxX >> kSubpixelBits) + 1);
    const int py0 = std::max<std::int64_t>(sy0_, (minY >> kSubpixelBits) - 1);
    const int py1 = std::min<std::int64_t>(sy1_ - 1, (maxY >> kSubpixelBits) + 1);
    if (px0 > px1 || py0 > py1) return;

    // One level of detail for the whole triangle: its mapping is affine.
    float lod = 0;
    if (t && t->mipmapped) {
        const float det = float(area) / (kSubpixel * kSubpixel);
        const float x10 = v[1]->x - v[0]->x, y10 = v[1]->y - v[0]->y;
        const float x20 = v[2]->x - v[0]->x, y20 = v[2]->y - v[0]->y;
        const float w = float(t->levels[0].width), h = float(t->levels[0].height);
        const float u10 = (v[1]->u - v[0]->u) * w, u20 = (v[2]->u - v[0]->u) * w;
        const float v10 = (v[1]->v - v[0]->v) * h, v20 = (v[2]->v - v[0]->v) * h;
        const float dudx = (u10 * y20 - u20 * y10) / det, dudy = (u20 * x10 - u10 * x20) / det;
        const float dvdx = (v10 * y20 - v20 * y10) / det, dvdy = (v20 * x10 - v10 * x20) / det;
        const float rho = std::max(std::hypot(dudx, dvdx), std::hypot(dudy, dvdy));
        lod = rho > 0 ? std::log2(rho) : 0;
    }

    const float invArea = 1.0f / float(area);
    for (int py = py0; py <= py1; ++py) {
        const std::int64_t cy = (std::int64_t(py) << kSubpixelBits) + (1 << (kSubpixelBits - 1));
        std::uint8_t* out = back_.data() + (static_cast<std::size_t>(py) * width_ + px0) * 4;
        for (int px = px0; px <= px1; ++px, out += 4) {
            const std::int64_t cx =
                (std::int64_t(px) << kSubpixelBits) + (1 << (kSubpixelBits - 1));
            std::int64_t w[3];
            bool inside = true;
            for (int i = 0; i < 3 && inside; ++i) {
                w[i] = e[i].a * cx + e[i].b * cy + e[i].c;
                inside = w[i] > 0 || (w[i] == 0 && e[i].inclusive);
            }
            if (!inside) continue;
            const float b0 = float(w[0]) * invArea, b1 = float(w[1]) * invArea,
                        b2 = 1.0f - b0 - b1;
            auto at = [&](auto member) {
                return b0 * float(v[0]->*member) + b1 * float(v[1]->*member) +
                       b2 * float(v[2]->*member);
            };
            Rgba s{255, 255, 255, 255};
            if (t) s = sample(*t, at(&Vertex::u), at(&Vertex::v), lod);
            const int r = divide255(s.r * toByte(at(&Vertex::r)));
            const int g = divide255(s.g * toByte(at(&Vertex::g)));
            const int b = divide255(s.b * toByte(at(&Vertex::b)));
            const int a = divide255(s.a * toByte(at(&Vertex::a)));
            switch (blend) {
                case BlendOp::Alpha:
                    out[0] = divide255(r * a + out[0] * (255 - a));
                    out[1] = divide255(g * a + out[1] * (255 - a));
                    out[2] = divide255(b * a + out[2] * (255 - a));
                    break;
                case BlendOp::Additive:
                    out[0] = std::min(255, out[0] + divide255(r * a));
                    out[1] = std::min(255, out[1] + divide255(g * a));
                    out[2] = std::min(255, out[2] + divide255(b * a));
                    break;
                case BlendOp::Multiply:
                    out[0] = divide255(out[0] * r);
                    out[1] = divide255(out[1] * g);
                    out[2] = divide255(out[2] * b);
                    break;
                case BlendOp::Opaque:
                    out[0] = r;
                    out[1] = g;
                    out[2] = b;
                    break;
            }
        }
    }
}

std::vector<std::uint8_t> Raster::read(int x, int y, int width, int height, bool back) const {
    width = std::max(0, width);
    height = std::max(0, height);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4, 0);
    const auto& buffer = back ? back_ : front_;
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
