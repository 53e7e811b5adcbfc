#include "platform/gfx_pages.h"

#include <algorithm>
#include <span>

#include "platform/backend.h"

namespace plat::detail {

namespace {

constexpr int kPageSize = 2048;
/// Larger pictures (backgrounds, panels) get their own texture.
constexpr int kLargestPacked = 512;
/// Filtered pictures sit on an 8-pixel grid with 8 pixels of repeated edge around them:
/// mipmap levels down to 1/8 size then sample only the picture's own texels.
constexpr int kSmoothPad = 8;
constexpr int kSmoothAlign = 8;
/// Unfiltered pictures only need one pixel against rounding at their edges.
constexpr int kPlainPad = 1;
constexpr int kPlainAlign = 1;
constexpr int kWhiteSize = 4;

int padFor(Filter f) {
    return f == Filter::Smooth ? kSmoothPad : kPlainPad;
}
int alignFor(Filter f) {
    return f == Filter::Smooth ? kSmoothAlign : kPlainAlign;
}
int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

struct Store {
    std::vector<std::shared_ptr<Texture>> pages[2];  ///< by Filter
    std::vector<int> released;                       ///< backend textures to delete
};

// Never destroyed: pictures held by globals may go at exit, after everything else.
Store& store() {
    static Store* const instance = new Store;
    return *instance;
}

}  // namespace

Texture::Texture(int width, int height, Filter filter, bool isPage)
    : width_(width),
      height_(height),
      filter_(filter),
      isPage_(isPage),
      rgba_(static_cast<std::size_t>(width) * height * 4, 0) {
    markDirty(0, 0, width, height);
    if (isPage_) resetPacking();
}

Texture::~Texture() {
    if (id_ != 0) store().released.push_back(id_);
}

void Texture::resetPacking() {
    shelves_.clear();
    freeSlots_.clear();
    nextShelfY_ = 0;
    liveSlots_ = 0;
    // The white patch comes first, so it lands on the same spot after every reset.
    Pixels white{kWhiteSize, kWhiteSize,
                 std::vector<std::uint8_t>(kWhiteSize * kWhiteSize * 4, 255)};
    const int pad = padFor(filter_);
    Slot slot;
    allocate(kWhiteSize + 2 * pad, kWhiteSize + 2 * pad, slot);
    liveSlots_ = 0;  // the patch is permanent
    write(slot.x + pad, slot.y + pad, white, slot);
    whiteU_ = (slot.x + pad + kWhiteSize * 0.5f) / width_;
    whiteV_ = (slot.y + pad + kWhiteSize * 0.5f) / height_;
}

bool Texture::allocate(int width, int height, Slot& slot) {
    const int align = alignFor(filter_);
    width = roundUp(width, align);
    height = roundUp(height, align);

    // A freed place that fits without wasting more than its picture's area.
    auto best = freeSlots_.end();
    for (auto it = freeSlots_.begin(); it != freeSlots_.end(); ++it) {
        if (it->width < width || it->height < height ||
            it->width * it->height > 2 * width * height) {
            continue;
        }
        if (best == freeSlots_.end() || it->width * it->height < best->width * best->height) {
            best = it;
        }
    }
    if (best != freeSlots_.end()) {
        slot = *best;
        freeSlots_.erase(best);
        ++liveSlots_;
        return true;
    }

    // The lowest shelf that takes the height without wasting much of it.
    Shelf* shelf = nullptr;
    for (Shelf& s : shelves_) {
        if (s.height >= height && s.height <= std::max(height * 3 / 2, height + 16) &&
            s.used + width <= width_ && (!shelf || s.height < shelf->height)) {
            shelf = &s;
        }
    }
    if (!shelf) {
        if (nextShelfY_ + height > height_ || width > width_) return false;
        shelves_.push_back({nextShelfY_, height, 0});
        nextShelfY_ += height;
        shelf = &shelves_.back();
    }
    slot = {shelf->used, shelf->y, width, height};
    shelf->used += width;
    ++liveSlots_;
    return true;
}

void Texture::release(const Slot& slot) {
    freeSlots_.push_back(slot);
    if (--liveSlots_ == 0) resetPacking();
}

void Texture::write(int x, int y, const Pixels& picture, const Slot& area) {
    const int x0 = std::max(0, area.x), y0 = std::max(0, area.y);
    const int x1 = std::min(width_, area.x + area.width);
    const int y1 = std::min(height_, area.y + area.height);
    // Each row: the picture's first pixel repeated to its left, its row, its last pixel
    // repeated to its right.
    const int mid0 = std::clamp(x, x0, std::max(x0, x1));
    const int mid1 = std::clamp(x + picture.width, mid0, std::max(mid0, x1));
    for (int ty = y0; ty < y1; ++ty) {
        const int sy = std::clamp(ty - y, 0, picture.height - 1);
        const std::uint8_t* from = &picture.rgba[static_cast<std::size_t>(sy) * picture.width * 4];
        std::uint8_t* to = &rgba_[static_cast<std::size_t>(ty) * width_ * 4];
        for (int tx = x0; tx < mid0; ++tx) std::copy_n(from, 4, to + tx * 4);
        if (mid1 > mid0) std::copy(from + (mid0 - x) * 4, from + (mid1 - x) * 4, to + mid0 * 4);
        const std::uint8_t* last = from + (picture.width - 1) * 4;
        for (int tx = mid1; tx < x1; ++tx) std::copy_n(last, 4, to + tx * 4);
    }
    markDirty(x0, y0, x1, y1);
}

void Texture::markDirty(int x0, int y0, int x1, int y1) {
    if (!dirty_) {
        dirtyX0_ = x0, dirtyY0_ = y0, dirtyX1_ = x1, dirtyY1_ = y1;
    } else {
        dirtyX0_ = std::min(dirtyX0_, x0), dirtyY0_ = std::min(dirtyY0_, y0);
        dirtyX1_ = std::max(dirtyX1_, x1), dirtyY1_ = std::max(dirtyY1_, y1);
    }
    dirty_ = true;
}

int Texture::upload() {
    Backend& b = backend();
    if (id_ == 0) {
        const bool smooth = filter_ == Filter::Smooth;
        id_ = b.createTexture(width_, height_, smooth, smooth);
        if (id_ == 0) return 0;  // refused (too large?); tried again at the next draw
        dirtyX0_ = dirtyY0_ = 0;
        dirtyX1_ = width_;
        dirtyY1_ = height_;
        dirty_ = true;
    }
    if (dirty_ && dirtyX1_ > dirtyX0_ && dirtyY1_ > dirtyY0_) {
        const int w = dirtyX1_ - dirtyX0_, h = dirtyY1_ - dirtyY0_;
        if (w == width_) {
            b.updateTexture(
                id_, 0, dirtyY0_, w, h,
                std::span(rgba_).subspan(static_cast<std::size_t>(dirtyY0_) * width_ * 4,
                                         static_cast<std::size_t>(w) * h * 4));
        } else {
            std::vector<std::uint8_t> part(static_cast<std::size_t>(w) * h * 4);
            for (int row = 0; row < h; ++row) {
                std::copy_n(
                    &rgba_[(static_cast<std::size_t>(dirtyY0_ + row) * width_ + dirtyX0_) * 4],
                    w * 4, &part[static_cast<std::size_t>(row) * w * 4]);
            }
            b.updateTexture(id_, dirtyX0_, dirtyY0_, w, h, part);
        }
    }
    dirty_ = false;
    // A picture with a texture of its own is never written again, and the backend keeps
    // its copy for the whole run: this one is not needed any more.
    if (!isPage_) std::vector<std::uint8_t>().swap(rgba_);
    return id_;
}

Region::Region(std::shared_ptr<Texture> texture, int x, int y, Texture::Slot slot)
    : texture_(std::move(texture)), x_(x), y_(y), slot_(slot) {}

Region::~Region() {
    if (texture_->isPage()) texture_->release(slot_);
}

std::shared_ptr<Region> storePicture(const Pixels& picture, Filter filter) {
    if (picture.width > kLargestPacked || picture.height > kLargestPacked) {
        auto own = std::make_shared<Texture>(picture.width, picture.height, filter, false);
        own->write(0, 0, picture, {0, 0, picture.width, picture.height});
        return std::make_shared<Region>(std::move(own), 0, 0, Texture::Slot{});
    }
    const int pad = padFor(filter);
    auto& pages = store().pages[static_cast<int>(filter)];
    Texture::Slot slot;
    auto fits = [&](const std::shared_ptr<Texture>& page) {
        return page->allocate(picture.width + 2 * pad, picture.height + 2 * pad, slot);
    };
    auto page = std::find_if(pages.begin(), pages.end(), fits);
    if (page == pages.end()) {
        pages.push_back(std::make_shared<Texture>(kPageSize, kPageSize, filter, true));
        fits(pages.back());
        page = pages.end() - 1;
    }
    (*page)->write(slot.x + pad, slot.y + pad, picture, slot);
    return std::make_shared<Region>(*page, slot.x + pad, slot.y + pad, slot);
}

void deleteReleasedTextures() {
    auto& released = store().released;
    for (int id : released) backend().deleteTexture(id);
    released.clear();
}

}  // namespace plat::detail
