/*
 * Loads images that carry a scale of their own and multiplies that scale into the current one for
 * the length of a draw. The drawing, size and handle functions check for both the record and its
 * picture, so a failed load behaves like an image of size 0.
 */
#include "gui/himage.h"

#include "platform/text.h"

namespace {

bool loaded(const THImagePtr& image) {
    return image && image->img;
}

/// Runs a draw with the image's own scale multiplied into the current one.
template <class Draw>
void withOwnScale(const THImage& image, Draw draw) {
    // With a current scale of 2 and an own scale of 0.5 the draw runs at 1, and 2 is in force
    // again afterwards.
    float sx = 0, sy = 0;
    plat::GetScale(sx, sy);
    plat::SetScale(sx * image.scalex1, sy * image.scaley1);
    draw();
    plat::SetScale(sx, sy);
}

void setHandle(const THImagePtr& image, int x, int y) {
    if (loaded(image)) {
        plat::SetImageHandle(image->img, static_cast<float>(x), static_cast<float>(y));
    }
}

}  // namespace

THImagePtr LoadHImage(const std::string& path, float scaleX, float scaleY, int flags) {
    auto image = std::make_shared<THImage>();
    image->img = plat::LoadImage(path, flags);
    image->scalex1 = scaleX;
    image->scaley1 = scaleY;
    return image;
}

void DrawHImage(const THImagePtr& image, float x, float y) {
    if (!loaded(image)) return;
    withOwnScale(*image, [&] { plat::DrawImage(image->img, x, y); });
}

void DrawSubHImageRect(const THImagePtr& image, float x, float y, float w, float h, float sx,
                       float sy, float sw, float sh, float hx, float hy) {
    // An empty source rectangle is refused because the handle is scaled by w / sw and h / sh.
    if (!loaded(image) || sw <= 0 || sh <= 0) return;
    withOwnScale(*image,
                 [&] { plat::DrawImageRect(image->img, x, y, w, h, sx, sy, sw, sh, hx, hy); });
}

int ImageHWidthBase(const THImagePtr& image) {
    return loaded(image) ? plat::ImageWidth(image->img) : 0;
}

int ImageHHeightBase(const THImagePtr& image) {
    return loaded(image) ? plat::ImageHeight(image->img) : 0;
}

float HImageWidth(const THImagePtr& image) {
    return loaded(image) ? ImageHWidthBase(image) * image->scalex1 : 0;
}

float HImageHeight(const THImagePtr& image) {
    return loaded(image) ? ImageHHeightBase(image) * image->scaley1 : 0;
}

int ImageHWidth(const THImagePtr& image) {
    // An image 101 pixels wide at 0.5 measures 50.5 and gives 50 here.
    return plat::Truncate(HImageWidth(image));
}

int ImageHHeight(const THImagePtr& image) {
    return plat::Truncate(HImageHeight(image));
}

void MidHandleHImage(const THImagePtr& image) {
    if (loaded(image)) plat::MidHandleImage(image->img);
}

void SetHImageHandleBase(const THImagePtr& image, int x, int y) {
    setHandle(image, x, y);
}

void HandleRightUpHImage(const THImagePtr& image) {
    // Uses the unscaled width: for 200 pixels at 0.5, the scaled 100 would put the handle in the
    // middle.
    setHandle(image, ImageHWidthBase(image), 0);
}

void HandleLeftDownHImage(const THImagePtr& image) {
    setHandle(image, 0, ImageHHeightBase(image));
}

void HandleRightDownHImage(const THImagePtr& image) {
    setHandle(image, ImageHWidthBase(image), ImageHHeightBase(image));
}
