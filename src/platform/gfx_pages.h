#pragma once
// Where the pixels of images and glyphs live. Small pictures are packed into shared
// texture pages, so that drawing many of them needs one texture and one batch; large
// ones get a texture of their own. A texture reaches the backend lazily, at its first
// draw while a display is open, so pictures can be loaded before any display exists;
// until then, and between a new picture and the next draw of its page, the texture
// keeps that picture's pixels, and lets go of them once the backend has them.
//
// Filtered textures are mipmapped, and the levels are made here, for the written area
// only, so that a new glyph or button does not cost a rebuild of a whole page. Each
// packed picture is surrounded by copies of its edge pixels and aligned so that the
// mipmap levels a page has never mix two neighbours.

#include <cstdint>
#include <memory>
#include <vector>

namespace plat::detail {

/// RGBA pixels, top row first.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

enum class Filter {
    Plain,   ///< nearest texel, no mipmaps
    Smooth,  ///< bilinear, mipmapped
};

class Texture {
public:
    Texture(int width, int height, Filter filter, bool isPage);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Filter filter() const { return filter_; }
    bool isPage() const { return isPage_; }
    /// Texture coordinates of a white texel (pages only), for shapes drawn in the same
    /// batch as pictures.
    float whiteU() const { return whiteU_; }
    float whiteV() const { return whiteV_; }

    // Packing, for pages.
    struct Slot {
        int x, y, width, height;
    };
    bool allocate(int width, int height, Slot& slot);
    void release(const Slot& slot);

    /// Copies a picture to (x, y) and fills the rest of `area` with its edge pixels.
    void write(int x, int y, const Pixels& picture, const Slot& area);
    /// Takes a picture of the texture's own size as its whole contents.
    void fill(Pixels picture);
    /// True when the backend's copy is missing or stale.
    bool needsUpload() const { return id_ == 0 || !pending_.empty(); }
    /// Brings the backend's copy up to date and returns it. Only while a display is open.
    int upload();
    /// The backend texture; 0 until the first upload.
    int id() const { return id_; }
    /// Mipmap levels, the full-size one included.
    int levels() const { return levels_; }

private:
    struct Shelf {
        int y, height, used;
    };
    /// Written pixels the backend has not had yet: an area and its pixels.
    struct Pending {
        int x, y;
        Pixels pixels;
    };
    void resetPacking();

    int width_, height_;
    Filter filter_;
    bool isPage_;
    int levels_;
    int id_ = 0;
    std::vector<Pending> pending_;
    float whiteU_ = 0, whiteV_ = 0;

    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;
    std::vector<Slot> freeSlots_;
    int liveSlots_ = 0;
};

/// A stored picture: its texture and where in it the picture lies. Releases its place
/// in a page when the last user lets go of it.
class Region {
public:
    Region(std::shared_ptr<Texture> texture, int x, int y, Texture::Slot slot);
    ~Region();
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int x() const { return x_; }  ///< the picture's top-left texel
    int y() const { return y_; }

private:
    std::shared_ptr<Texture> texture_;
    int x_, y_;
    Texture::Slot slot_;
};

/// Stores a picture in a page of its filter, or alone when it is large.
std::shared_ptr<Region> storePicture(Pixels picture, Filter filter);

/// Deletes the backend textures whose pictures have gone. Only while a display is open.
void deleteReleasedTextures();

}  // namespace plat::detail
