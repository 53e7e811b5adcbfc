#pragma once
// Fixed-scale images: art stored at twice its size on screen carries its own extra
// scale (0.5) and is drawn with it. Handles are given in the image's own pixels.
// A fixed-scale image whose file did not load, like a null pointer, has size 0, ignores
// handle calls and draws nothing.

#include <memory>
#include <string>

#include "platform/gfx.h"

struct THImage {
    plat::ImagePtr img;  ///< null when the file was missing or did not decode
    float scalex1 = 0;   ///< own scale, multiplied into the current one for every draw
    float scaley1 = 0;
};
using THImagePtr = std::shared_ptr<THImage>;

/// No existence test and no notification: a missing file gives an image-less THImage.
THImagePtr LoadHImage(const std::string& path, float scaleX, float scaleY,
                      int flags = plat::kDefaultImage);
/// Draws with the current scale multiplied by the image's own, then restores it.
void DrawHImage(const THImagePtr& image, float x, float y);
/// Draws the source rectangle (sx, sy, sw, sh), in image pixels, into a w x h box whose
/// point (hx * w / sw, hy * h / sh) lands on (x, y); the own scale applies as above.
void DrawSubHImageRect(const THImagePtr& image, float x, float y, float w, float h, float sx,
                       float sy, float sw, float sh, float hx, float hy);
/// Size in pixels.
int ImageHWidthBase(const THImagePtr& image);
int ImageHHeightBase(const THImagePtr& image);
/// Size at the own scale, truncated.
int ImageHWidth(const THImagePtr& image);
int ImageHHeight(const THImagePtr& image);
/// Size at the own scale, not truncated.
float HImageWidth(const THImagePtr& image);
float HImageHeight(const THImagePtr& image);
void MidHandleHImage(const THImagePtr& image);
void SetHImageHandleBase(const THImagePtr& image, int x, int y);
void HandleRightUpHImage(const THImagePtr& image);
void HandleLeftDownHImage(const THImagePtr& image);
void HandleRightDownHImage(const THImagePtr& image);
