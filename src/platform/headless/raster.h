#pragma once
// A small software rasteriser that stands in for the GPU under test: RGBA textures
// (nearest, bilinear or trilinear over a mip chain), textured and coloured triangles,
// the four blend operations, a scissor rectangle and a clear limited to it.
//
// It follows the rules a GPU follows, so that a fault of the drawing layer shows up in
// the pixels: a pixel belongs to a triangle when its centre lies inside (shared edges by
// the top-left rule, so a quad's diagonal is never blended twice), textures clamp at
// their edges, and a mipmap level is chosen per triangle from its texel-to-pixel ratio.
//
// Pixels are made only when someone reads them. Drawing records its commands, with the
// texture contents they saw, and a clear of the whole buffer forgets what came before;
// so an hour of play that nobody looks at costs no rasterising at all.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/backend.h"

namespace plat::headless {

class Raster {
public:
    /// Replaces the frame buffers with black ones of the size; textures stay.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    int createTexture(int width, int height, bool filtered, int levels);
    void updateTexture(int texture, int level, int x, int y, int width, int height,
                       std::span<const std::uint8_t> rgba);
    void deleteTexture(int texture);
    int liveTextures() const { return static_cast<int>(textures_.size()); }

    void setScissor(int x, int y, int width, int height);
    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void drawTriangles(int texture, detail::BlendOp blend,
                       std::span<const detail::Vertex> vertices);
    /// The back buffer becomes the front one; the back buffer keeps its pixels.
    void present() { front_ = back_; }

    /// RGBA of a rectangle, top row first; pixels outside the buffer read as zero.
    std::vector<std::uint8_t> read(int x, int y, int width, int height, bool back);

private:
    struct Level {
        int width, height;
        std::vector<std::uint8_t> rgba;
    };
    using Levels = std::vector<Level>;  ///< level 0 first
    struct Texture {
        bool filtered, mipmapped;
        std::shared_ptr<Levels> levels;  ///< shared with the draws that saw these contents
    };
    struct Scissor {
        int x0, y0, x1, y1;
    };
    struct Command {
        Scissor scissor;
        bool isClear;
        std::uint8_t r, g, b;  ///< clear colour
        bool filtered, mipmapped;
        std::shared_ptr<const Levels> levels;  ///< null for plain white
        detail::BlendOp blend;
        std::vector<detail::Vertex> vertices;
    };
    /// A frame buffer as a starting picture and the commands still to apply to it.
    struct Frame {
        std::shared_ptr<const std::vector<std::uint8_t>> base;  ///< null: all `fill`
        std::uint8_t fill[3] = {0, 0, 0};
        std::vector<std::shared_ptr<const Command>> commands;
    };
    struct Walk;

    const std::vector<std::uint8_t>& pixels(Frame& frame);
    void apply(const Command& c, std::vector<std::uint8_t>& target) const;
    void triangle(const Command& c, const detail::Vertex* v,
                  std::vector<std::uint8_t>& target) const;

    int width_ = 0, height_ = 0;
    Frame back_, front_;
    std::size_t pendingVertices_ = 0;
    Scissor scissor_{0, 0, 0, 0};  ///< clipped to the buffer
    std::map<int, Texture> textures_;
    int nextTexture_ = 1;
};

}  // namespace plat::headless
