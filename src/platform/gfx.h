#pragma once
// The 2D drawing layer: one display, a virtual resolution mapped onto it, images and
// image fonts, and a global drawing state (colour, alpha, scale, rotation, blend, font).
//
// Images and glyphs are packed into shared texture pages as they load and every draw
// only appends vertices to a batch, so a board of hundreds of cells costs a few draw
// calls. Images and fonts may be loaded before the display opens; they stay valid
// across every display change.

#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace plat {

struct Image;      // a loaded picture with its own drawing handle
struct ImageFont;  // a TrueType font rendered at one size
using ImagePtr = std::shared_ptr<Image>;
using FontPtr = std::shared_ptr<ImageFont>;

/// Image flags. kDefault: filtered, and pure black turns transparent in an image without
/// an alpha channel. kMipmapped: filtered for strong reduction, black stays opaque.
/// kPlain: no filtering, black stays opaque. (The bits: 1 black transparent, 2 filtered,
/// 4 mipmapped. Every filtered image gets mipmaps, so art drawn far below its size does
/// not shimmer. Pixels given as RGBA or grabbed count as having an alpha channel.)
inline constexpr int kDefaultImage = -1;
inline constexpr int kMipmappedImage = 6;
inline constexpr int kPlainImage = 0;

/// Blend modes, numbered as stored in the game's data. Light adds, Shade multiplies,
/// Solid ignores alpha; Mask draws as Alpha.
enum class Blend { Mask = 1, Solid = 2, Alpha = 3, Light = 4, Shade = 5 };

// ---- Display --------------------------------------------------------------------

/// Opens the display, replacing the one open before: a window of `width` x `height`
/// pixels, or with `fullScreen` the whole desktop. Returns false when it cannot.
bool OpenDisplay(int width, int height, bool fullScreen);
bool DisplayOpen();
int DisplayWidth();  ///< pixels; 0 while no display is open
int DisplayHeight();
/// 32 for the full-screen display, 0 for a window or none.
int DisplayDepth();
int DesktopWidth();
int DesktopHeight();
/// The window title; set before the display opens or at any time after.
void SetAppTitle(const std::string& title);

void SetVirtualResolution(float width, float height);
float VirtualWidth();
float VirtualHeight();
/// Added to every drawing position, in virtual units.
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
/// Clipping rectangle in virtual units from the display's top-left corner (not moved by
/// the origin). Clearing is limited to it too. A rectangle without area draws nothing.
void SetViewport(int x, int y, int width, int height);
void GetViewport(int& x, int& y, int& width, int& height);
void SetClsColor(int r, int g, int b);
void GetClsColor(int& r, int& g, int& b);
/// Fills the viewport with the clear colour.
void Cls();
/// Presents the frame, paced to 60 frames a second.
void Flip();

// ---- Drawing state --------------------------------------------------------------

void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);
float GetAlpha();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
/// Degrees, clockwise on screen.
void SetRotation(float degrees);
float GetRotation();
void SetBlend(Blend blend);
Blend GetBlend();
void SetLineWidth(float width);
float GetLineWidth();

// ---- Shapes ---------------------------------------------------------------------

/// A filled rectangle; position, size, scale and rotation apply as to an image whose
/// handle is its top-left corner.
void DrawRect(float x, float y, float width, float height);
/// A line of the current width, both end points included.
void DrawLine(float x1, float y1, float x2, float y2);
void DrawOval(float x, float y, float width, float height);
void Plot(float x, float y);

// ---- Images ---------------------------------------------------------------------

/// Loads a PNG or JPEG file. Null when the file is missing or cannot be decoded.
ImagePtr LoadImage(const std::string& path, int flags = kDefaultImage);

/// While it lives, the files named are decoded on a few other threads, and a LoadImage
/// of one of these paths takes that result instead of reading the file again: a screen
/// that loads many pictures at once waits for the slowest rather than for their sum.
/// What nobody took is dropped at its end.
class ImagePrefetch {
public:
    explicit ImagePrefetch(const std::vector<std::string>& paths);
    ~ImagePrefetch();
    ImagePrefetch(const ImagePrefetch&) = delete;
    ImagePrefetch& operator=(const ImagePrefetch&) = delete;

private:
    std::vector<std::string> paths_;  ///< the ones this prefetch started
    std::vector<std::thread> workers_;
};
/// An image from RGBA pixels, top row first.
ImagePtr CreateImage(int width, int height, std::span<const unsigned char> rgba,
                     int flags = kDefaultImage);
/// The back buffer's pixels (x, y, width, height in display pixels) as an image.
ImagePtr GrabImage(int x, int y, int width, int height, int flags = kDefaultImage);

/// Width and height in pixels; 0 for a null image.
int ImageWidth(const ImagePtr& image);
int ImageHeight(const ImagePtr& image);
/// The handle is the image's point, in its pixels, that lands on the drawing position.
void SetImageHandle(const ImagePtr& image, float x, float y);
void GetImageHandle(const ImagePtr& image, float& x, float& y);
/// Handle at (width / 2, height / 2), each truncated.
void MidHandleImage(const ImagePtr& image);

/// Draws with the handle on (x, y), under the current state. A null image draws nothing.
void DrawImage(const ImagePtr& image, float x, float y);
/// Draws the source rectangle (sx, sy, sw, sh), in image pixels, into a box of w x h
/// units at (x, y); the box point (hx * w / sw, hy * h / sh) lands on (x, y). An empty
/// source rectangle draws nothing.
void DrawImageRect(const ImagePtr& image, float x, float y, float w, float h, float sx, float sy,
                   float sw, float sh, float hx = 0, float hy = 0);

// ---- Image fonts ----------------------------------------------------------------

/// A font made from TrueType data at a pixel size. The data must outlive the font.
/// Null when the data is no font.
FontPtr LoadImageFont(std::span<const unsigned char> ttf, int size);
void SetImageFont(const FontPtr& font);
FontPtr GetImageFont();
/// The default font: the first embedded font at a small size, used until a font is set.
FontPtr DefaultFont();
/// Width and height of a text in the current font, in whole units without the current
/// scale. The height is the font's line height, whatever the text.
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
/// The width of a text in the current font, in units without rounding.
float TextAdvance(const std::string& text);
/// Draws a text with its top-left corner on (x, y), under the current state.
void DrawText(const std::string& text, float x, float y);
/// A short text set by its glyphs' ink instead of their advances, for labels such as numbers
/// whose glyphs stand in their widths with uneven margins: the ink of each glyph begins
/// `gap` units after the ink before it, and never less than one pixel of the open display
/// after it that neither holds more than a faint fringe of. The width is the ink's, in units;
/// it follows the display's pixels, so it may differ by a pixel from one display to another.
/// Drawn upright and unscaled, each glyph lands on whole pixels and the gaps are as counted.
float InkSetWidth(const std::string& text, float gap);
/// Draws a text so set with the left edge of its ink at x and the top of its line at y.
void DrawInkSet(const std::string& text, float gap, float x, float y);

// ---- Cursor ---------------------------------------------------------------------

void ShowMouse();
void HideMouse();

}  // namespace plat
