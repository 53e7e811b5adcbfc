#pragma once
// The inside of the 2D layer, shared by its image and text halves: the global drawing
// state, the mapping from virtual units to display pixels, and the one batch that all
// drawing appends to.

#include <memory>
#include <span>
#include <vector>

#include "platform/backend.h"
#include "platform/gfx.h"
#include "platform/gfx_pages.h"

namespace plat {

struct Image {
    int width = 0, height = 0;
    float handleX = 0, handleY = 0;
    std::shared_ptr<detail::Region> region;
};

}  // namespace plat

namespace plat::detail {

struct DrawState {
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    float scaleX = 1, scaleY = 1;
    float rotation = 0, cosR = 1, sinR = 0;
    Blend blend = Blend::Alpha;
    float lineWidth = 1;
    FontPtr font;

    bool virtualSet = false;  ///< until set, the virtual resolution is the display's size
    float virtualW = 0, virtualH = 0;
    float originX = 0, originY = 0;
    int viewX = 0, viewY = 0, viewW = 0, viewH = 0;
    int clsR = 0, clsG = 0, clsB = 0;

    // The batch: triangles waiting for the backend, all of one texture and blend.
    std::shared_ptr<Texture> batchTexture;  ///< null for the backend's plain white
    BlendOp batchBlend = BlendOp::Alpha;
    std::vector<Vertex> batch;
    bool scissorDirty = true;
};

DrawState& drawState();

/// An affine map from a drawing's own units to display pixels:
/// pixel x = ax * u + bx * v + cx, pixel y = ay * u + by * v + cy.
struct Placement {
    float ax, bx, cx, ay, by, cy;
};

/// Pixels per virtual unit on each axis; 0 while no display is open.
float pixelsPerUnitX();
float pixelsPerUnitY();
/// True while a display is open and the viewport has an area.
bool canDraw();
/// The current scale and rotation around the virtual point (x, y), moved by the origin.
Placement placeAt(float x, float y);

/// Texture coordinates of a rectangle of a stored picture.
struct TexRect {
    float u0, v0, u1, v1;
};
TexRect texRect(const Region& region, float x0, float y0, float x1, float y1);

/// Appends the quad with corners (x0, y0) and (x1, y1) in the placement's own units.
void drawQuad(const std::shared_ptr<Texture>& texture, const Placement& p, float x0, float y0,
              float x1, float y1, const TexRect& uv);
/// Appends triangles whose vertices are given in pixels, untextured: in the batch's page
/// (through its white patch) when there is one, else with the backend's plain white.
void drawShape(std::span<const Vertex> pixelTriangles);
/// The current colour and alpha as a vertex's bytes, at a position.
Vertex colouredVertex(float px, float py, float u, float v);

/// Hands the batch to the backend.
void flushBatch();

}  // namespace plat::detail
