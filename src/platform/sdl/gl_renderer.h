#pragma once
// Drawing through legacy OpenGL (1.x with one 1.4 entry point looked up at run
// time), which every desktop driver and Mesa's software renderer offer. Vertices are
// client-side arrays in display pixels with the origin at the top left.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "platform/backend.h"

namespace plat::sdl {

class GlRenderer {
public:
    /// Sets the fixed state once the context is current. False when it is unusable.
    bool start();
    /// The drawable's size in pixels; sets the projection and keeps the scissor valid.
    void resize(int width, int height);

    int createTexture(int width, int height, bool filtered, int levels);
    void updateTexture(int texture, int level, int x, int y, int width, int height,
                       std::span<const std::uint8_t> rgba);
    void deleteTexture(int texture);

    void setScissor(int x, int y, int width, int height);
    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void drawTriangles(int texture, detail::BlendOp blend,
                       std::span<const detail::Vertex> vertices);
    std::vector<std::uint8_t> readPixels(int x, int y, int width, int height);

private:
    struct TextureInfo {
        int width, height, levels;
    };
    void applyScissor();
    void bind(int texture);
    void setBlend(detail::BlendOp blend);

    int width_ = 0, height_ = 0;
    int scissorX_ = 0, scissorY_ = 0, scissorW_ = 0, scissorH_ = 0;
    unsigned white_ = 0;  ///< texture 0: one white texel
    std::map<int, TextureInfo> textures_;
    int boundTexture_ = -1;
    int blend_ = -1;
};

}  // namespace plat::sdl
