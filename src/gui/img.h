#pragma once
// Image records: a whole image file, or a named rectangle of a texture atlas
// ("gfx/atlas.png|name"), drawn the same way. Atlases load once per run and their
// rectangle records are shared by every user, so a handle set by one user holds for all.
//
// An atlas is an image with a descriptor text beside it (same path, extension ".txt"):
// a first line holding an ignored number, then five lines per rectangle: name, x, y, w, h.

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx.h"

class TImgTexture;

class TImg {
public:
    virtual ~TImg() = default;
    /// Draws with the handle on (x, y) under the current drawing state.
    virtual void draw(float x, float y) const;

    TImgTexture* tex = nullptr;  ///< the atlas of a rectangle record; it outlives the record
    plat::ImagePtr image;        ///< the whole image; null for a rectangle or a missing file
    std::string name;            ///< rectangle name, trimmed and upper-cased
    int x = 0, y = 0, w = 0, h = 0;
    int hx = 0, hy = 0;  ///< drawing handle, in the record's pixels
};
using TImgPtr = std::shared_ptr<TImg>;

/// One atlas: an image and its descriptor text beside it.
class TImgTexture {
public:
    virtual ~TImgTexture() = default;
    /// Loads the image and its descriptor. A missing image is notified and leaves the atlas
    /// empty; a missing descriptor beside an existing image raises plat::ReadError.
    virtual void loadTex(const std::string& path, int flags);
    /// The record for the rectangle name (any case, blanks around it ignored), or null
    /// after a notification.
    virtual TImgPtr getImg(const std::string& name);

    std::vector<TImgPtr> imgs;  ///< the rectangles in descriptor order
    plat::ImagePtr img;
    std::string url;  ///< the atlas path, upper-cased; empty when the file was missing
};

/// The atlas cache, filled in order of first request and kept for the whole run.
extern std::vector<std::unique_ptr<TImgTexture>> imgTextures;

/// "path" or "path|rectangle" (further parts ignored). Null for a rectangle that cannot
/// be found.
TImgPtr LoadImg2(const std::string& imagePath, int flags);
/// A whole image when `name` is empty (loaded anew on every call), else the shared record
/// of the atlas rectangle.
TImgPtr LoadImg(const std::string& path, const std::string& name, int flags);
/// The cached atlas of the path (any case), or null.
TImgTexture* getImgTexture(const std::string& path);

// These accept a null record and a record without image: it has size 0, ignores handles
// and draws nothing.
void DrawImg(const TImgPtr& img, float x, float y);
float ImgWidth(const TImgPtr& img);
float ImgHeight(const TImgPtr& img);
void SetImgHandle(const TImgPtr& img, int x, int y);
/// Handle at (w / 2, h / 2), truncated.
void MidHandleImg(const TImgPtr& img);

/// Sets the drawing scale, on both axes, so that the image fits into maxW x maxH (1 when it
/// fits already) and returns it.
float setProperScale(const TImgPtr& img, float maxW, float maxH);
