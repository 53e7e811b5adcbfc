#include "platform/gfx_pages.h"

#include <algorithm>
#include <cstddef>

#include "platform/backend.h"

namespace plat::detail {

namespace {

constexpr int kPageSize = 2048;
/// Larger pictures (backgrounds, panels) get their own texture.
constexpr int kLargestPacked = 512;
/// Filtered pictures sit on an 8-pixel grid with 8 pixels of repeated edge around them:
/// a page's mipmap levels, down to 1/8 size, then sample only the picture's own texels,
/// and each level of a picture's place is made from that place alone.
constexpr int kSmoothPad = 8;
constexpr int kSmoothAlign = 8;
constexpr int kPageLevels = 4;  ///< full size to 1/8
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

int levelsFor(int width, int height, Filter filter, bool isPage) {
    if (filter != Filter::Smooth) return 1;
    if (isPage) return kPageLevels;
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

/// The next mipmap level: each pixel the rounded mean of a 2x2 block (of a 1-pixel side,
/// the one pixel twice).
Pixels halved(const Pixels& from) {
    Pixels to{std::max(1, from.width / 2), std::max(1, from.height / 2), {}};
    to.rgba.resize(static_cast<std::size_t>(to.width) * to.height * 4);
    const std::size_t stride = static_cast<std::size_t>(from.width) * 4;
    const int right = from.width > 1 ? 4 : 0;  // from a block's left pixel to its right one
    std::uint8_t* out = to.rgba.data();
    for (int y = 0; y < to.height; ++y) {
        const std::uint8_t* top = &from.rgba[2 * static_cast<std::size_t>(y) * stride];
        const std::uint8_t* bottom = from.height > 1 ? top + stride : top;
        for (int x = 0; x < to.width; ++x, out += 4) {
            const std::ptrdiff_t at = 8 * static_cast<std::ptrdiff_t>(x);
            const std::uint8_t *a = top + at, *b = bottom + at;
            for (int ch = 0; ch < 4; ++ch) {
                out[ch] = static_cast<std::uint8_t>(
                    (a[ch] + a[ch + right] + b[ch] + b[ch + right] + 2) / 4);
            }
        }
    }
    return to;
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
      levels_(levelsFor(width, height, filter, isPage)) {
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
                 std::vector<std::uint8_t>(std::size_t{kWhiteSize} * kWhiteSize * 4, 255)};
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
    if (x1 <= x0 || y1 <= y0 || picture.width <= 0 || picture.height <= 0) return;
    Pending written{x0, y0, {x1 - x0, y1 - y0, {}}};
    written.pixels.rgba.resize(static_cast<std::size_t>(x1 - x0) * (y1 - y0) * 4);
    // Each row: the picture's first pixel repeated to its left, its row, its last pixel
    // repeated to its right.
    const int mid0 = std::clamp(x, x0, x1);
    const int mid1 = std::clamp(x + picture.width, mid0, x1);
    const auto bytes = [](int pixels) { return static_cast<std::ptrdiff_t>(pixels) * 4; };
    for (int ty = y0; ty < y1; ++ty) {
        const int sy = std::clamp(ty - y, 0, picture.height - 1);
        const std::uint8_t* from = &picture.rgba[static_cast<std::size_t>(sy) * picture.width * 4];
        std::uint8_t* to = &written.pixels.rgba[static_cast<std::size_t>(ty - y0) * (x1 - x0) * 4];
        for (int tx = x0; tx < mid0; ++tx) std::copy_n(from, 4, to + bytes(tx - x0));
        if (mid1 > mid0) {
            std::copy(from + bytes(mid0 - x), from + bytes(mid1 - x), to + bytes(mid0 - x0));
        }
        const std::uint8_t* last = from + bytes(picture.width - 1);
        for (int tx = mid1; tx < x1; ++tx) std::copy_n(last, 4, to + bytes(tx - x0));
    }
    pending_.push_back(std::move(written));
}

void Texture::fill(Pixels picture) {
    if (picture.width != width_ || picture.height != height_) return;
    pending_.push_back({0, 0, std::move(picture)});
}

int Texture::upload() {
    Backend& b = backend();
    if (id_ == 0) {
        id_ = b.createTexture(width_, height_, filter_ == Filter::Smooth, levels_);
        if (id_ == 0) return 0;  // refused (too large?); tried again at the next draw
    }
    // Oldest first: a place given up and packed again holds its newest picture. A
    // page's places lie on the grid that keeps every level's area whole.
    for (Pending& p : pending_) {
        Pixels level = std::move(p.pixels);
        for (int k = 0; k < levels_; ++k) {
            if (k > 0) level = halved(level);
            b.updateTexture(id_, k, p.x >> k, p.y >> k, level.width, level.height, level.rgba);
        }
    }
    std::vector<Pending>().swap(pending_);
    return id_;
}

Region::Region(std::shared_ptr<Texture> texture, int x, int y, Texture::Slot slot)
    : texture_(std::move(texture)), x_(x), y_(y), slot_(slot) {}

Region::~Region() {
    if (texture_->isPage()) texture_->release(slot_);
}

std::shared_ptr<Region> storePicture(Pixels picture, Filter filter) {
    if (picture.width > kLargestPacked || picture.height > kLargestPacked) {
        auto own = std::make_shared<Texture>(picture.width, picture.height, filter, false);
        own->fill(std::move(picture));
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
