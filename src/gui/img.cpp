/*
 * Turns a path, with or without a rectangle name, into a record that can be drawn, measured and
 * given a handle. LoadImg2 splits the text and LoadImg either loads a whole image or asks an atlas
 * in imgTextures, which is loaded at its first request. Rectangle records point back to their
 * atlas, so an atlas must keep its address while they are in use: the cache holds it by
 * unique_ptr, and growing the vector moves only the pointers.
 */
#include "gui/img.h"

#include "datafiles/split.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

std::vector<std::unique_ptr<TImgTexture>> imgTextures;

namespace {

/// A record that can be drawn: a whole image, or a rectangle of an atlas image, that loaded.
bool hasPicture(const TImg& img) {
    return img.image != nullptr || (img.tex != nullptr && img.tex->img != nullptr);
}

/// The rectangle records of a descriptor's lines (the first line is an ignored number).
std::vector<TImgPtr> readDescriptor(const std::string& text, TImgTexture* atlas) {
    constexpr int kLinesPerRect = 5;  // name, x, y, w, h
    std::vector<std::string> lines = splitString(text);
    for (auto& line : lines) line = plat::Trim(line);

    std::vector<TImgPtr> rects;
    for (size_t at = 1; at + kLinesPerRect <= lines.size(); at += kLinesPerRect) {
        auto rect = std::make_shared<TImg>();
        rect->tex = atlas;
        rect->name = plat::UpperCase(lines[at]);
        rect->x = plat::ToInt(lines[at + 1]);
        rect->y = plat::ToInt(lines[at + 2]);
        rect->w = plat::ToInt(lines[at + 3]);
        rect->h = plat::ToInt(lines[at + 4]);
        rects.push_back(std::move(rect));
    }
    return rects;
}

}  // namespace

void TImg::draw(float atX, float atY) const {
    if (tex) {
        // Source and target have the same size, so the picture is changed only by the current
        // scale. An empty rectangle draws nothing.
        if (w > 0 && h > 0) {
            plat::DrawImageRect(tex->img, atX, atY, static_cast<float>(w), static_cast<float>(h),
                                static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                static_cast<float>(h), static_cast<float>(hx),
                                static_cast<float>(hy));
        }
        return;
    }
    if (image) plat::DrawImage(image, atX, atY);
}

void TImgTexture::loadTex(const std::string& path, int flags) {
    if (!plat::Exists(path)) {
        plat::Notify("TEXTURE NOT FOUND: " + path);
        return;
    }
    img = plat::LoadImage(path, flags);
    url = plat::UpperCase(path);
    // The descriptor is required: reading it raises plat::ReadError when it is missing.
    imgs = readDescriptor(plat::Read8BitFile(plat::StripExt(path) + ".txt"), this);
}

TImgPtr TImgTexture::getImg(const std::string& wanted) {
    // Names were trimmed and upper-cased on reading, so " Play " finds "PLAY".
    const std::string key = plat::UpperCase(plat::Trim(wanted));
    for (const auto& rect : imgs) {
        if (plat::UpperCase(rect->name) == key) return rect;
    }
    plat::Notify("No img on texture('" + url + "'): " + wanted);
    return nullptr;
}

TImgTexture* getImgTexture(const std::string& path) {
    const std::string key = plat::UpperCase(path);
    for (const auto& atlas : imgTextures) {
        if (atlas->url == key) return atlas.get();
    }
    return nullptr;
}

TImgPtr LoadImg(const std::string& path, const std::string& name, int flags) {
    if (!name.empty()) {
        TImgTexture* atlas = getImgTexture(path);
        if (!atlas) {
            // A failed atlas is kept too; its empty url means the next request tries again.
            imgTextures.push_back(std::make_unique<TImgTexture>());
            atlas = imgTextures.back().get();
            atlas->loadTex(path, flags);
        }
        return atlas->getImg(name);
    }

    auto record = std::make_shared<TImg>();
    // A missing file is only reported: the caller still gets a record, not null, for a whole
    // image.
    if (!plat::Exists(path)) {
        // "There is no such file".
        plat::Notify("NIE MA TAKIEGO PLIKU: " + path + "  (REAL URL: " + plat::RealPath(path) +
                     " )");
    }
    record->image = plat::LoadImage(path, flags);
    record->w = plat::ImageWidth(record->image);
    record->h = plat::ImageHeight(record->image);
    return record;
}

TImgPtr LoadImg2(const std::string& imagePath, int flags) {
    const std::vector<std::string> parts = rozbijTekst(imagePath, "|");
    // "gfx/atlas.png|play" asks for the rectangle "play"; a text without a bar is a plain path.
    if (parts.size() >= 2) return LoadImg(parts[0], parts[1], flags);
    return LoadImg(imagePath, "", flags);
}

void DrawImg(const TImgPtr& img, float x, float y) {
    if (img) img->draw(x, y);
}

// An atlas whose picture did not decode still lists its rectangles; they have no size.
float ImgWidth(const TImgPtr& img) {
    return img && hasPicture(*img) ? static_cast<float>(img->w) : 0;
}

float ImgHeight(const TImgPtr& img) {
    return img && hasPicture(*img) ? static_cast<float>(img->h) : 0;
}

void SetImgHandle(const TImgPtr& img, int x, int y) {
    if (!img || !hasPicture(*img)) return;
    img->hx = x;
    img->hy = y;
    // A rectangle keeps its handle in hx and hy alone, passed along at each draw; setting it on
    // the atlas picture would touch a picture shared with the other rectangles.
    if (img->image) plat::SetImageHandle(img->image, static_cast<float>(x), static_cast<float>(y));
}

void MidHandleImg(const TImgPtr& img) {
    if (!img) return;
    // Odd sizes round down: a width of 25 puts the handle at 12.
    SetImgHandle(img, plat::Truncate(img->w * 0.5), plat::Truncate(img->h * 0.5));
}

float setProperScale(const TImgPtr& img, float maxW, float maxH) {
    const float w = ImgWidth(img);
    const float h = ImgHeight(img);
    float scale = 1;
    if (w > maxW || h > maxH) {
        if (w > h) {
            if (w > maxW) scale = maxW / w;
        } else if (h > maxH) {
            scale = maxH / h;
        }
    }
    // Set even when it is 1, replacing the scale in force, and left that way for the caller's
    // draw.
    plat::SetScale(scale, scale);
    return scale;
}
