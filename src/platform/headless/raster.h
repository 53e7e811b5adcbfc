#pragma once
// A small software rasteriser that stands in for the GPU under test: RGBA textures
// (nearest, bilinear or trilinear over a mip chain), textured and coloured triangles,
// the four blend operations, a scissor rectangle and a clear limited to it.
//
// It follows the rules a GPU follows, so that a fault of the drawing layer shows up in
// the pixels: a pixel belongs to a triangle when its centre lies inside (shared edges by
// the top-left rule, so a quad's diagonal is never blended twice), textures clamp at
// their edges, and a mipmap level is chosen per triangle from its texel-to-pixel ratio.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "platform/backend.h"

namespace plat::headless {

struct Rgba {
    std::uint8_t r, g, b, a;
};

class Raster {
public:
    /// Replaces the frame buffers with black ones of the size; textures stay.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    int createTexture(int width, int height, bool filtered, bool mipmapped);
    void updateTexture(int texture, int x, int y, int width, int height,
                       std::span<const std::uint8_t> rgba);
    void deleteTexture(int texture);
    int liveTextures() const { return static_cast<int>(textures_.size()); }

    void setScissor(int x, int y, int width, int height);
    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void drawTriangles(int texture, detail::BlendOp blend,
                       std::span<const detail::Vertex> vertices);
    /// Copies the back buffer to the front one.
    void present() { front_ = back_; }

    /// RGBA of a rectangle, top row first; pixels outside the buffer read as zero.
    std::vector<std::uint8_t> read(int x, int y, int width, int height, bool back) const;

private:
    struct Level {
        int width, height;
        std::vector<std::uint8_t> rgba;
    };
    struct Texture {
        bool filtered, mipmapped;
        std::vector<Level> levels;  ///< level 0 only, unless mipmapped
    };

    void rebuildMips(Texture& t, int x, int y, int width, int height);
    Rgba sample(const Texture& t, float u, float v, float lod) const;
    void triangle(const Texture* t, detail::BlendOp blend, const detail::Vertex* v);

    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> back_, front_;
    int sx0_ = 0, sy0_ = 0, sx1_ = 0, sy1_ = 0;  ///< scissor, clipped to the buffer
    std::map<int, Texture> textures_;
    int nextTexture_ = 1;
};

}  // namespace plat::headless
