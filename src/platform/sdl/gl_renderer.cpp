/*
 * Draws textured, coloured triangles with fixed-function OpenGL and manages the textures they use.
 * start must run once the context is current, and resize must follow before drawing, since it sets
 * the projection and the size that scissor and read-back depend on. drawTriangles goes through
 * bind and setBlend, which remember the last state and skip GL calls that would repeat it. Code
 * that binds a texture directly must therefore set boundTexture_ to -1. Callers count rows from
 * the top and GL from the bottom, so applyScissor and readPixels convert.
 */
#include "platform/sdl/gl_renderer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>

namespace plat::sdl {

using detail::BlendOp;
using detail::Vertex;

namespace {

// Newer than GL 1.1, so looked up once the context exists. glBlendFuncSeparate keeps the
// back buffer's alpha at 255, as a frame grab expects.
PFNGLBLENDFUNCSEPARATEPROC blendFuncSeparate = nullptr;

// Tries the core name first, then the extension's; null when the driver knows neither.
template <typename Function>
Function lookUp(const char* name, const char* fallback) {
    void* address = SDL_GL_GetProcAddress(name);
    if (!address) address = SDL_GL_GetProcAddress(fallback);
    return reinterpret_cast<Function>(address);
}

}  // namespace

bool GlRenderer::start() {
    blendFuncSeparate =
        lookUp<PFNGLBLENDFUNCSEPARATEPROC>("glBlendFuncSeparate", "glBlendFuncSeparateEXT");
    if (!blendFuncSeparate) return false;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    // Modulating by white leaves a vertex's colour as it is, so plain shapes can be drawn with
    // texturing switched on. This texture is not entered in textures_, so updateTexture and
    // deleteTexture cannot reach it.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    boundTexture_ = -1;
    blend_ = -1;
    return glGetError() == GL_NO_ERROR;
}

void GlRenderer::resize(int width, int height) {
    // Compared with the old size, so it must come before width_ and height_ change. On the first
    // call all values are 0 and the test holds, which opens the scissor to the whole drawable; a
    // smaller scissor set by the caller is kept.
    const bool wholeScissor =
        scissorX_ == 0 && scissorY_ == 0 && scissorW_ == width_ && scissorH_ == height_;
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, height, 0, -1, 1);  // display pixels, y down
    glMatrixMode(GL_MODELVIEW);
    if (wholeScissor) {
        scissorW_ = width;
        scissorH_ = height;
    }
    applyScissor();
}

int GlRenderer::createTexture(int width, int height, bool filtered, int levels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    boundTexture_ = -1;
    const GLint magnify = filtered ? GL_LINEAR : GL_NEAREST;
    // Only the minifying filter may name mipmaps; GL has no such mode for magnifying.
    const GLint minify = levels <= 1 ? magnify
                         : filtered  ? GL_LINEAR_MIPMAP_LINEAR
                                     : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL otherwise expects levels down to 1x1 and treats a texture with a shorter chain as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, std::max(0, levels - 1));
    // Storage only: the drawing layer writes every texel it will sample, mipmap levels
    // included (clearing here, or having the driver build mipmaps of a whole page after
    // each small change, cost a large picture's first frame several times its upload).
    for (int level = 0, w = width, h = height; level < std::max(1, levels); ++level) {
        // Each level halves the one before, but not below 1: 8x2 with three levels gives 8x2, 4x1
        // and 2x1.
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        SDL_Log("Cannot make a texture of %dx%d pixels", width, height);
        return 0;
    }
    textures_[static_cast<int>(name)] = {width, height, std::max(1, levels)};
    return static_cast<int>(name);
}

void GlRenderer::updateTexture(int texture, int level, int x, int y, int width, int height,
                               std::span<const std::uint8_t> rgba) {
    const auto it = textures_.find(texture);
    if (it == textures_.end() || width <= 0 || height <= 0) return;
    if (level < 0 || level >= it->second.levels) return;
    // Four bytes a texel in rows without padding: an area of 10x4 needs 160 bytes. Shorter data is
    // ignored, as GL would read past its end.
    if (rgba.size() < static_cast<std::size_t>(width) * height * 4) return;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    boundTexture_ = -1;
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba.data());
}

void GlRenderer::deleteTexture(int texture) {
    if (textures_.erase(texture) == 0) return;
    const GLuint name = static_cast<GLuint>(texture);
    glDeleteTextures(1, &name);
    // GL may give the freed name to the next texture; a remembered binding would then make bind
    // skip the new one.
    boundTexture_ = -1;
}

void GlRenderer::setScissor(int x, int y, int width, int height) {
    scissorX_ = x;
    scissorY_ = y;
    scissorW_ = std::max(0, width);
    scissorH_ = std::max(0, height);
    applyScissor();
}

// The result depends on height_, so resize must call this too. A scissor at y 100, 50 high, starts
// at GL row 450 in a drawable of 600 rows and at 650 in one of 800.
void GlRenderer::applyScissor() {
    // GL counts rows from the bottom.
    glScissor(scissorX_, height_ - (scissorY_ + scissorH_), scissorW_, scissorH_);
}

void GlRenderer::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
    // GL applies the scissor to clearing as well, so only the area inside it is filled.
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::bind(int texture) {
    if (texture == boundTexture_) return;
    // Texture 0, a deleted texture and an unknown number all draw with the white texel.
    const bool known = texture != 0 && textures_.contains(texture);
    glBindTexture(GL_TEXTURE_2D, known ? static_cast<GLuint>(texture) : white_);
    boundTexture_ = texture;
}

void GlRenderer::setBlend(BlendOp blend) {
    if (static_cast<int>(blend) == blend_) return;
    blend_ = static_cast<int>(blend);
    // The destination's alpha is never changed: it stays as the clear left it.
    switch (blend) {
        case BlendOp::Alpha:
            // Source times its alpha plus destination times the rest: 200 at alpha 128 over 100
            // gives about 150.
            blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        case BlendOp::Additive:
            blendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendOp::Multiply:
            // Source times destination: 128 over 200 gives about 100. The source's alpha plays no
            // part.
            blendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
        case BlendOp::Opaque:
            blendFuncSeparate(GL_ONE, GL_ZERO, GL_ZERO, GL_ONE);
            break;
    }
}

void GlRenderer::drawTriangles(int texture, BlendOp blend, std::span<const Vertex> vertices) {
    // Only whole triangles are drawn: of 8 vertices the last 2 are left out.
    const std::size_t count = vertices.size() - vertices.size() % 3;
    if (count == 0) return;
    bind(texture);
    setBlend(blend);
    const Vertex* first = vertices.data();
    // GL reads the caller's memory directly, during glDrawArrays. It takes two floats from x, two
    // from u and four bytes from r, so Vertex must keep each group together and in order.
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &first->x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &first->u);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &first->r);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
}

std::vector<std::uint8_t> GlRenderer::readPixels(int x, int y, int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4, 0);
    // Only the part inside the drawable is read; the rest stays zero.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // For x -5 and width 20, columns 0 to 14 are read and land from column 5 of the result on,
    // which keeps its full width.
    const int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
    if (x0 >= x1 || y0 >= y1) return out;
    const int w = x1 - x0, h = y1 - y0;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
    glReadBuffer(GL_BACK);
    // y1 is the row just below the area, so this is its lowest row in GL's count: with y1 30 and
    // 600 rows, reading starts at 570.
    glReadPixels(x0, height_ - y1, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int row = 0; row < h; ++row) {
        // GL's first row is the bottom one.
        const std::uint8_t* from = rows.data() + static_cast<std::size_t>(h - 1 - row) * w * 4;
        std::uint8_t* to =
            out.data() + (static_cast<std::size_t>(y0 - y + row) * width + (x0 - x)) * 4;
        std::memcpy(to, from, static_cast<std::size_t>(w) * 4);
    }
    return out;
}

}  // namespace plat::sdl
