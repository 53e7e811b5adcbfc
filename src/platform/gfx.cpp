// The 2D layer: display, drawing state, shapes and images over the backend. Text is in
// gfx_text.cpp, the storage of pixels in gfx_pages.cpp.

#include "platform/gfx.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <system_error>

#include "platform/backend.h"
#include "platform/gfx_decode.h"
#include "platform/gfx_draw.h"
#include "platform/input_state.h"

namespace plat::detail {

namespace {

/// A batch this large goes out even without a change of texture or blend.
constexpr std::size_t kMaxBatchVertices = std::size_t{3} * 65536;
/// Image flag bits: black turns transparent, filtered, mipmapped.
constexpr int kMaskedFlag = 1;
constexpr int kFilteredFlag = 2;
// Has the same effect as kFilteredFlag here: makeImage tests the two bits together and picks one
// smooth filter for either.
constexpr int kMipmappedFlag = 4;

// Mask draws like Alpha: the backend has no alpha test, and the game's art has clean
// edges either way.
BlendOp blendOp(Blend blend) {
    switch (blend) {
        case Blend::Solid:
            return BlendOp::Opaque;
        case Blend::Light:
            return BlendOp::Additive;
        case Blend::Shade:
            return BlendOp::Multiply;
        case Blend::Mask:
        case Blend::Alpha:
            break;
    }
    return BlendOp::Alpha;
}

int displayWidth() {
    return backend().displayWidth();
}
int displayHeight() {
    return backend().displayHeight();
}

// Runs just before the backend draws or clears, so several viewport changes in a row cost one
// scissor call. Edges are rounded, not the width, so viewports that touch in units also touch in
// pixels: at 1.5 pixels a unit, x 101 with width 100 gives edges 152 and 302.
void applyScissor() {
    DrawState& s = drawState();
    if (!s.scissorDirty) return;
    const float kx = pixelsPerUnitX(), ky = pixelsPerUnitY();
    const int w = displayWidth(), h = displayHeight();
    auto edge = [](float units, float k, int limit) {
        return std::clamp(static_cast<int>(std::lround(units * k)), 0, limit);
    };
    const int x0 = edge(float(s.viewX), kx, w), x1 = edge(float(s.viewX + s.viewW), kx, w);
    const int y0 = edge(float(s.viewY), ky, h), y1 = edge(float(s.viewY + s.viewH), ky, h);
    // A viewport of negative width or height has its far edge before its near one; the scissor
    // then gets size 0.
    backend().setScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    s.scissorDirty = false;
}

void setViewportTo(int x, int y, int w, int h) {
    DrawState& s = drawState();
    if (s.viewX == x && s.viewY == y && s.viewW == w && s.viewH == h) return;
    // The queued triangles belong under the old rectangle, so they must go out before the view
    // fields change.
    flushBatch();
    s.viewX = x, s.viewY = y, s.viewW = w, s.viewH = h;
    s.scissorDirty = true;
}

void wholeViewport() {
    // Rounded up so that a fractional last unit is not clipped: a width of 1066.5 gives 1067.
    // applyScissor cuts the excess at the display's edge.
    setViewportTo(0, 0, static_cast<int>(std::ceil(VirtualWidth())),
                  static_cast<int>(std::ceil(VirtualHeight())));
}

// Every quad and shape reaches the batch through here. The blend is compared with the batch's at
// this point, which is why SetBlend has no need to flush.
void submit(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices) {
    DrawState& s = drawState();
    const BlendOp op = blendOp(s.blend);
    if (texture && texture->needsUpload()) {
        if (texture == s.batchTexture) flushBatch();  // queued triangles want the old pixels
        if (texture->upload() == 0) return;           // the backend refused it: draw nothing
    }
    // The limit is 196608 vertices. With 196600 queued, a quad of 6 still fits (196606), and the
    // next one sends the batch first. A single call above the limit is not split; it goes into an
    // empty batch whole.
    if (!s.batch.empty() && (texture != s.batchTexture || op != s.batchBlend ||
                             s.batch.size() + vertices.size() > kMaxBatchVertices)) {
        flushBatch();
    }
    // flushBatch empties the vertices but leaves this pointer, so the texture stays alive and
    // drawShape can go on using its page after a flush.
    s.batchTexture = texture;
    s.batchBlend = op;
    s.batch.insert(s.batch.end(), vertices.begin(), vertices.end());
}

Vertex placed(const Placement& p, float u, float v, float tu, float tv) {
    return colouredVertex(p.ax * u + p.bx * v + p.cx, p.ay * u + p.by * v + p.cy, tu, tv);
}

// The order matters: black must be turned transparent before the bleeding step, which works on
// transparent pixels, and the size must be read before the pixels are moved away. The default
// flags, -1, have every bit set and so ask for both masking and filtering.
ImagePtr makeImage(Pixels pixels, int flags, bool hasAlpha) {
    const bool smooth = (flags & (kFilteredFlag | kMipmappedFlag)) != 0;
    if ((flags & kMaskedFlag) && !hasAlpha) keyOutBlack(pixels);
    if (smooth) bleedIntoTransparent(pixels);
    auto image = std::make_shared<Image>();
    image->width = pixels.width;
    image->height = pixels.height;
    image->region = storePicture(std::move(pixels), smooth ? Filter::Smooth : Filter::Plain);
    return image;
}

}  // namespace

DrawState& drawState() {
    static DrawState* const state = new DrawState;  // never destroyed, like the pages
    return *state;
}

// A display 1920 pixels wide with a virtual width of 1280 gives 1.5. With no display and no
// virtual resolution the width is 0, and the result is 0 instead of a division by zero.
float pixelsPerUnitX() {
    const float vw = VirtualWidth();
    return vw > 0 ? static_cast<float>(displayWidth()) / vw : 0.0f;
}

float pixelsPerUnitY() {
    const float vh = VirtualHeight();
    return vh > 0 ? static_cast<float>(displayHeight()) / vh : 0.0f;
}

// The drawing calls ask this first, so with no display or a viewport without area nothing is
// queued.
bool canDraw() {
    const DrawState& s = drawState();
    return backend().displayOpen() && s.viewW > 0 && s.viewH > 0;
}

// Builds the map from local units to display pixels: scale, then rotate, then move by position and
// origin, and last the pixel factors, so the turn happens in virtual units. With scale 2, a
// quarter turn, one pixel a unit and position (10, 20), local (3, 0) lands on (10, 26): what
// pointed right points down.
Placement placeAt(float x, float y) {
    const DrawState& s = drawState();
    const float kx = pixelsPerUnitX(), ky = pixelsPerUnitY();
    return {s.scaleX * s.cosR * kx, -s.scaleY * s.sinR * kx, (x + s.originX) * kx,
            s.scaleX * s.sinR * ky, s.scaleY * s.cosR * ky,  (y + s.originY) * ky};
}

// Takes image pixels relative to the region and gives fractions of the whole texture. A region at
// x 256 in a page 1024 wide maps its pixels 0 to 64 to 0.25 and 0.3125.
TexRect texRect(const Region& region, float x0, float y0, float x1, float y1) {
    const float w = static_cast<float>(region.texture()->width());
    const float h = static_cast<float>(region.texture()->height());
    return {(region.x() + x0) / w, (region.y() + y0) / h, (region.x() + x1) / w,
            (region.y() + y1) / h};
}

// Copies the current colour into the vertex, so a later SetColor or SetAlpha leaves queued
// triangles alone. SetAlpha stores its value unclamped, so the range is enforced here: 0.5 becomes
// 128, and 1.7 becomes 255.
Vertex colouredVertex(float px, float py, float u, float v) {
    const DrawState& s = drawState();
    auto byte = [](int c) { return static_cast<std::uint8_t>(std::clamp(c, 0, 255)); };
    const auto a = static_cast<std::uint8_t>(std::lround(std::clamp(s.alpha, 0.0f, 1.0f) * 255));
    return {px, py, u, v, byte(s.r), byte(s.g), byte(s.b), a};
}

// The corners run a, b, c, d around the box from its local origin side, and the two triangles
// share the diagonal from a to c.
void drawQuad(const std::shared_ptr<Texture>& texture, const Placement& p, float x0, float y0,
              float x1, float y1, const TexRect& t) {
    const Vertex a = placed(p, x0, y0, t.u0, t.v0), b = placed(p, x1, y0, t.u1, t.v0);
    const Vertex c = placed(p, x1, y1, t.u1, t.v1), d = placed(p, x0, y1, t.u0, t.v1);
    const Vertex quad[6] = {a, b, c, a, c, d};
    submit(texture, quad);
}

void drawShape(std::span<const Vertex> pixelTriangles) {
    const DrawState& s = drawState();
    std::shared_ptr<Texture> texture;
    float u = 0, v = 0;
    // A shape borrows the white point of the page in use, so a rectangle between two images of one
    // page does not break the batch. Without a page it is drawn with no texture, which flushBatch
    // passes as id 0.
    if (s.batchTexture && s.batchTexture->isPage()) {
        texture = s.batchTexture;
        u = texture->whiteU();
        v = texture->whiteV();
    }
    static std::vector<Vertex> vertices;  // reused: shapes are drawn by the hundred
    // The copy is needed because the texture coordinates given by the caller are replaced below.
    // submit copies the vertices again into the batch, so the static buffer is free for the next
    // shape.
    vertices.assign(pixelTriangles.begin(), pixelTriangles.end());
    for (Vertex& vertex : vertices) {
        vertex.u = u;
        vertex.v = v;
    }
    submit(texture, vertices);
}

void flushBatch() {
    DrawState& s = drawState();
    Backend& b = backend();
    // Triangles left over without a display are dropped, and the released textures are left for a
    // flush that has one.
    if (!b.displayOpen()) {
        s.batch.clear();
        return;
    }
    if (!s.batch.empty()) {
        applyScissor();
        b.drawTriangles(s.batchTexture ? s.batchTexture->id() : 0, s.batchBlend, s.batch);
        s.batch.clear();
    }
    // Reached with an empty batch too, so a Flip that drew nothing still gets here.
    deleteReleasedTextures();
}

}  // namespace plat::detail

namespace plat {

using detail::backend;
using detail::DrawState;
using detail::drawState;
using detail::Vertex;

// ---- Display --------------------------------------------------------------------

bool OpenDisplay(int width, int height, bool fullScreen) {
    DrawState& s = drawState();
    s.batch.clear();  // drawn for the display that goes
    const bool opened = backend().openDisplay(width, height, fullScreen);
    // The new display may have another size in pixels, so the scissor must be worked out again
    // even when the viewport in units stays the same.
    s.scissorDirty = true;
    // Without a virtual resolution a unit is a pixel, so the viewport has to follow the display's
    // size. With one set, the viewport chosen by the caller is kept.
    if (!s.virtualSet) detail::wholeViewport();
    return opened;
}

bool DisplayOpen() {
    return backend().displayOpen();
}
int DisplayWidth() {
    return backend().displayWidth();
}
int DisplayHeight() {
    return backend().displayHeight();
}
int DisplayDepth() {
    return backend().displayOpen() && backend().fullScreen() ? 32 : 0;
}

int DesktopWidth() {
    int w = 0, h = 0;
    backend().desktopSize(w, h);
    return w;
}

int DesktopHeight() {
    int w = 0, h = 0;
    backend().desktopSize(w, h);
    return h;
}

void SetAppTitle(const std::string& title) {
    backend().setTitle(title);
}

void SetVirtualResolution(float width, float height) {
    // Written as a negation so that NaN is refused along with zero and negative sizes; the old
    // resolution then stays.
    if (!(width > 0) || !(height > 0)) return;
    DrawState& s = drawState();
    // Must come before the new size is stored, because the scissor applied during the flush is
    // computed from the current resolution.
    detail::flushBatch();
    s.virtualSet = true;
    s.virtualW = width;
    s.virtualH = height;
    // Set by hand because wholeViewport returns early when the rounded rectangle is unchanged:
    // widths 800.2 and 800.7 both give 801, yet their pixel scales differ.
    s.scissorDirty = true;
    detail::wholeViewport();
}

float VirtualWidth() {
    const DrawState& s = drawState();
    // Falling back to the display's width makes pixelsPerUnitX come out as 1.
    return s.virtualSet ? s.virtualW : static_cast<float>(DisplayWidth());
}

float VirtualHeight() {
    const DrawState& s = drawState();
    return s.virtualSet ? s.virtualH : static_cast<float>(DisplayHeight());
}

// Needs no flush: the origin is worked into each vertex when it is drawn, so queued triangles keep
// the old one. Scale and rotation work the same way.
void SetOrigin(float x, float y) {
    drawState().originX = x;
    drawState().originY = y;
}

void GetOrigin(float& x, float& y) {
    x = drawState().originX;
    y = drawState().originY;
}

void SetViewport(int x, int y, int width, int height) {
    detail::setViewportTo(x, y, width, height);
}

void GetViewport(int& x, int& y, int& width, int& height) {
    const DrawState& s = drawState();
    x = s.viewX, y = s.viewY, width = s.viewW, height = s.viewH;
}

void SetClsColor(int r, int g, int b) {
    DrawState& s = drawState();
    // Clamped here because Cls narrows these values to bytes without a check.
    s.clsR = std::clamp(r, 0, 255), s.clsG = std::clamp(g, 0, 255), s.clsB = std::clamp(b, 0, 255);
}

void GetClsColor(int& r, int& g, int& b) {
    const DrawState& s = drawState();
    r = s.clsR, g = s.clsG, b = s.clsB;
}

void Cls() {
    // What was drawn before the clear goes out first, or it would appear on top of the cleared
    // area.
    detail::flushBatch();
    if (!detail::canDraw()) return;
    const DrawState& s = drawState();
    // The flush applies the scissor just for a batch that holds something, so the clear has to see
    // to it itself.
    detail::applyScissor();
    backend().clear(static_cast<std::uint8_t>(s.clsR), static_cast<std::uint8_t>(s.clsG),
                    static_cast<std::uint8_t>(s.clsB));
}

void Flip() {
    // The last batch has to reach the back buffer before it is presented; the input state is told
    // once that is done.
    detail::flushBatch();
    backend().present();
    detail::inputState().framePresented();
}

// ---- Drawing state --------------------------------------------------------------

void SetColor(int r, int g, int b) {
    DrawState& s = drawState();
    s.r = std::clamp(r, 0, 255), s.g = std::clamp(g, 0, 255), s.b = std::clamp(b, 0, 255);
}

void GetColor(int& r, int& g, int& b) {
    const DrawState& s = drawState();
    r = s.r, g = s.g, b = s.b;
}

void SetAlpha(float alpha) {
    drawState().alpha = alpha;
}
float GetAlpha() {
    return drawState().alpha;
}

void SetScale(float sx, float sy) {
    drawState().scaleX = sx;
    drawState().scaleY = sy;
}

void GetScale(float& sx, float& sy) {
    sx = drawState().scaleX;
    sy = drawState().scaleY;
}

void SetRotation(float degrees) {
    DrawState& s = drawState();
    // Kept as given for GetRotation: 450 is returned as 450, though it draws like 90.
    s.rotation = degrees;
    // Quarter turns exactly, so a turned image keeps its pixels on the grid.
    const double turned = std::fmod(static_cast<double>(degrees), 360.0);
    // fmod keeps the sign, so -90 stays -90 and becomes 270 here. That is quarter 3, with cosine 0
    // and sine -1.
    const double whole = turned < 0 ? turned + 360.0 : turned;
    if (whole == 0 || whole == 90 || whole == 180 || whole == 270) {
        const int quarter = static_cast<int>(whole) / 90;
        constexpr float kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
        s.cosR = kCos[quarter];
        s.sinR = kSin[quarter];
    } else {
        const double radians = whole * std::numbers::pi / 180.0;
        s.cosR = static_cast<float>(std::cos(radians));
        s.sinR = static_cast<float>(std::sin(radians));
    }
}

float GetRotation() {
    return drawState().rotation;
}
void SetBlend(Blend blend) {
    drawState().blend = blend;
}
Blend GetBlend() {
    return drawState().blend;
}
void SetLineWidth(float width) {
    drawState().lineWidth = width;
}
float GetLineWidth() {
    return drawState().lineWidth;
}

// ---- Shapes ---------------------------------------------------------------------

namespace {

/// Two triangles over four corners given in pixels.
void fillQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
    // The texture coordinates are placeholders; drawShape overwrites them.
    const Vertex a = detail::colouredVertex(x0, y0, 0, 0), b = detail::colouredVertex(x1, y1, 0, 0);
    const Vertex c = detail::colouredVertex(x2, y2, 0, 0), d = detail::colouredVertex(x3, y3, 0, 0);
    const Vertex quad[6] = {a, b, c, a, c, d};
    detail::drawShape(quad);
}

}  // namespace

void DrawRect(float x, float y, float width, float height) {
    if (!detail::canDraw()) return;
    const detail::Placement p = detail::placeAt(x, y);
    auto px = [&](float u, float v) { return p.ax * u + p.bx * v + p.cx; };
    auto py = [&](float u, float v) { return p.ay * u + p.by * v + p.cy; };
    fillQuad(px(0, 0), py(0, 0), px(width, 0), py(width, 0), px(width, height), py(width, height),
             px(0, height), py(0, height));
}

void DrawLine(float x1, float y1, float x2, float y2) {
    if (!detail::canDraw()) return;
    const DrawState& s = drawState();
    // Scale and rotation act as on an image whose handle is the first point. The line
    // runs between the centres of its end points' unit cells and reaches half its width
    // beyond them, so both end points are covered.
    const float dx = (x2 - x1) * s.scaleX, dy = (y2 - y1) * s.scaleY;
    const float ex = dx * s.cosR - dy * s.sinR, ey = dx * s.sinR + dy * s.cosR;
    const float ax = x1 + s.originX + 0.5f, ay = y1 + s.originY + 0.5f;
    // Scale changes the line's length but not its width, as lineWidth is used below without it.
    const float length = std::hypot(ex, ey);
    // A line whose end points coincide has no direction; taking (1, 0) avoids dividing by zero and
    // draws a square as wide as the line.
    const float ux = length > 0 ? ex / length : 1.0f, uy = length > 0 ? ey / length : 0.0f;
    const float half = s.lineWidth * 0.5f;
    // From (0, 0) to (3, 0) with width 1, the start is at 0.5 and the line runs from -0.5 to 3.5
    // along it, so it covers x from 0 to 4: the four cells 0 to 3.
    const float along[2] = {-half, length + half};
    const float kx = detail::pixelsPerUnitX(), ky = detail::pixelsPerUnitY();
    // Steps along the direction (ux, uy) and sideways along its normal (-uy, ux). The pixel
    // factors come last, so the width is measured in virtual units.
    auto corner = [&](int end, float side, float& px, float& py) {
        px = (ax + ux * along[end] - uy * side) * kx;
        py = (ay + uy * along[end] + ux * side) * ky;
    };
    float c[8];
    corner(0, -half, c[0], c[1]);
    corner(1, -half, c[2], c[3]);
    corner(1, half, c[4], c[5]);
    corner(0, half, c[6], c[7]);
    fillQuad(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
}

void DrawOval(float x, float y, float width, float height) {
    if (!detail::canDraw()) return;
    const DrawState& s = drawState();
    const detail::Placement p = detail::placeAt(x, y);
    const float rx = width * 0.5f, ry = height * 0.5f;
    // Absolute values, because a negative scale or size mirrors the oval but must not shrink the
    // segment count.
    const float radiusPixels = std::max(std::abs(rx * s.scaleX * detail::pixelsPerUnitX()),
                                        std::abs(ry * s.scaleY * detail::pixelsPerUnitY()));
    // One segment for each pixel of the larger diameter, within limits: a radius of 5 pixels gives
    // 16, 50 gives 100, and 200 gives 256.
    const int segments = std::clamp(static_cast<int>(radiusPixels * 2), 16, 256);
    auto at = [&](float u, float v) {
        return detail::colouredVertex(p.ax * u + p.bx * v + p.cx, p.ay * u + p.by * v + p.cy, 0, 0);
    };
    const Vertex centre = at(rx, ry);
    std::vector<Vertex> fan;
    fan.reserve(static_cast<std::size_t>(segments) * 3);
    Vertex previous = at(rx + rx, ry);
    // Runs up to and including `segments`, whose angle is the full turn, so the last triangle
    // closes the oval at its rightmost point where `previous` began.
    for (int i = 1; i <= segments; ++i) {
        const double angle = 2 * std::numbers::pi * i / segments;
        const Vertex next = at(rx + rx * static_cast<float>(std::cos(angle)),
                               ry + ry * static_cast<float>(std::sin(angle)));
        fan.insert(fan.end(), {centre, previous, next});
        previous = next;
    }
    detail::drawShape(fan);
}

void Plot(float x, float y) {
    if (!detail::canDraw()) return;
    // Covers one virtual unit, moved by the origin but not scaled or turned. At 2 pixels a unit,
    // Plot(3, 4) fills x 6 to 8 and y 8 to 10.
    const DrawState& s = drawState();
    const float kx = detail::pixelsPerUnitX(), ky = detail::pixelsPerUnitY();
    const float x0 = (x + s.originX) * kx, y0 = (y + s.originY) * ky;
    const float x1 = (x + s.originX + 1) * kx, y1 = (y + s.originY + 1) * ky;
    fillQuad(x0, y0, x1, y0, x1, y1, x0, y1);
}

// ---- Images ---------------------------------------------------------------------

namespace {

/// A file's pictures in the texture pages, while an image of them lives: loading the
/// same file with the same flags again gives a new image (with a handle of its own) on
/// the same pixels, unless the file has changed since. Both campaigns' stage lists and
/// the outro show the same ten pictures.
struct LoadedFile {
    // Weak, so this record does not keep the pixels alive. Once the last image of them goes,
    // lock() fails and the file is decoded again.
    std::weak_ptr<detail::Region> region;
    int width = 0, height = 0;
    std::filesystem::file_time_type changed;
    std::uintmax_t size = 0;
};

std::map<std::pair<std::string, int>, LoadedFile>& loadedFiles() {
    static auto* const files = new std::map<std::pair<std::string, int>, LoadedFile>;
    return *files;
}

}  // namespace

ImagePtr LoadImage(const std::string& path, int flags) {
    std::error_code error;
    // Time and size are read before the decoding, so a file rewritten during it is recorded with
    // its old values and fails the comparison at the next load.
    const auto changed = std::filesystem::last_write_time(path, error);
    const std::uintmax_t size = error ? 0 : std::filesystem::file_size(path, error);
    // By the absolute path: a relative one names another file after a change of folder.
    std::error_code noPath;
    const auto key = std::make_pair(std::filesystem::absolute(path, noPath).string(), flags);
    // Any failure to read the time, the size or the absolute path turns off both the reuse and the
    // record; the file is still decoded.
    if (noPath) error = noPath;
    auto& loaded = loadedFiles();
    if (const auto it = loaded.find(key);
        !error && it != loaded.end() && it->second.changed == changed && it->second.size == size) {
        if (auto region = it->second.region.lock()) {
            auto image = std::make_shared<Image>();
            image->width = it->second.width;
            image->height = it->second.height;
            image->region = std::move(region);
            return image;
        }
    }
    auto decoded = detail::decodeImageFile(path);
    if (!decoded) return nullptr;
    ImagePtr image = detail::makeImage(std::move(decoded->pixels), flags, decoded->hasAlpha);
    // Replaces an expired or outdated record of the same path and flags. Images already made from
    // the old pixels hold their region themselves and are not affected.
    if (!error) loaded[key] = {image->region, image->width, image->height, changed, size};
    return image;
}

namespace {
constexpr std::size_t kPrefetchThreads = 4;
}

ImagePrefetch::ImagePrefetch(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // The list is complete before the first worker starts and does not change afterwards, so
        // the workers can read it without a lock.
        if (detail::promiseDecoding(path)) paths_.push_back(path);
    }
    // Thread t decodes paths t, t + n, t + 2n...: in about the order they are loaded.
    const std::size_t n = std::min(kPrefetchThreads, paths_.size());
    // With no paths n is 0 and no thread starts. With ten paths n is 4, and thread 1 decodes paths
    // 1, 5 and 9.
    for (std::size_t t = 0; t < n; ++t) {
        try {
            // The worker reads paths_ through `this`, so the object must stay in place until the
            // destructor has joined it.
            workers_.emplace_back([this, t, n] {
                for (std::size_t i = t; i < paths_.size(); i += n) {
                    detail::decodePromised(paths_[i]);
                }
                detail::endDecoderThread();
            });
        } catch (const std::system_error&) {
            // No more threads: the paths left to them are decoded when they are loaded.
            for (std::size_t i = 0; i < paths_.size(); ++i) {
                // If thread 2 of 4 cannot start, the paths with i % 4 equal to 2 or 3 are given
                // up, while threads 0 and 1 go on with theirs.
                if (i % n >= t) detail::dropPromise(paths_[i]);
            }
            break;
        }
    }
}

ImagePrefetch::~ImagePrefetch() {
    // Joined first, as the workers may still be decoding and reading paths_. Destroying a thread
    // that was not joined would also end the program.
    for (std::thread& worker : workers_) worker.join();
    for (const std::string& path : paths_) detail::dropPromise(path);
}

ImagePtr CreateImage(int width, int height, std::span<const unsigned char> rgba, int flags) {
    // Multiplied as std::size_t, since large sides would overflow an int. A 2 x 2 image needs 16
    // bytes; any beyond that are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        return nullptr;
    }
    detail::Pixels pixels{
        width,
        height,
        {rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(width) * height * 4}};
    return detail::makeImage(std::move(pixels), flags, true);
}

ImagePtr GrabImage(int x, int y, int width, int height, int flags) {
    // Brings what has been drawn so far into the back buffer, so that the grabbed pixels include
    // it.
    detail::flushBatch();
    if (!DisplayOpen() || width <= 0 || height <= 0) return nullptr;
    detail::Pixels pixels{width, height, backend().readPixels(x, y, width, height)};
    // Brings the buffer to exactly four bytes a pixel. Pixels added here are zero and turn opaque
    // black in the loop below.
    pixels.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4)
        pixels.rgba[i] = 255;  // a frame is opaque
    return detail::makeImage(std::move(pixels), flags, true);
}

int ImageWidth(const ImagePtr& image) {
    return image ? image->width : 0;
}
int ImageHeight(const ImagePtr& image) {
    return image ? image->height : 0;
}

// The handle belongs to the Image, so all who share this pointer see the change; another LoadImage
// of the same file has its own.
void SetImageHandle(const ImagePtr& image, float x, float y) {
    if (!image) return;
    image->handleX = x;
    image->handleY = y;
}

void GetImageHandle(const ImagePtr& image, float& x, float& y) {
    x = image ? image->handleX : 0;
    y = image ? image->handleY : 0;
}

void MidHandleImage(const ImagePtr& image) {
    if (!image) return;
    // The middle in whole pixels: an odd side has its extra pixel right of (below) it.
    const int halfW = image->width / 2, halfH = image->height / 2;
    // A picture 5 wide and 4 high gets the handle (2, 2).
    SetImageHandle(image, float(halfW), float(halfH));
}

void DrawImage(const ImagePtr& image, float x, float y) {
    if (!image || !detail::canDraw()) return;
    // Shifts the box so that the handle is local (0, 0), the point placeAt puts on (x, y); scale
    // and rotation therefore act around the handle.
    const float x0 = -image->handleX, y0 = -image->handleY;
    const float w = float(image->width), h = float(image->height);
    detail::drawQuad(image->region->texture(), detail::placeAt(x, y), x0, y0, x0 + w, y0 + h,
                     detail::texRect(*image->region, 0, 0, w, h));
}

void DrawImageRect(const ImagePtr& image, float x, float y, float w, float h, float sx, float sy,
                   float sw, float sh, float hx, float hy) {
    // The checks on sw and sh also keep the divisions below from dividing by zero, and refuse NaN.
    if (!image || !(sw > 0) || !(sh > 0) || !detail::canDraw()) return;
    // The source is cut to the picture, and the box with it, so no neighbour in a page
    // ever shows.
    const float cx0 = std::max(sx, 0.0f), cy0 = std::max(sy, 0.0f);
    // With a picture 64 wide, sx 48 and sw 32, the source ends at 64 instead of 80.
    const float cx1 = std::min(sx + sw, float(image->width));
    const float cy1 = std::min(sy + sh, float(image->height));
    if (cx1 <= cx0 || cy1 <= cy0) return;
    const float kx = w / sw, ky = h / sh;
    // The box is measured from the uncut source, so cutting does not stretch or move the rest. In
    // the case above with w 64, kx is 2 and the box runs from 0 to 32; its right half stays empty.
    detail::drawQuad(image->region->texture(), detail::placeAt(x, y), (cx0 - sx - hx) * kx,
                     (cy0 - sy - hy) * ky, (cx1 - sx - hx) * kx, (cy1 - sy - hy) * ky,
                     detail::texRect(*image->region, cx0, cy0, cx1, cy1));
}

// ---- Cursor ---------------------------------------------------------------------

void ShowMouse() {
    backend().showCursor(true);
}
void HideMouse() {
    backend().showCursor(false);
}

}  // namespace plat
