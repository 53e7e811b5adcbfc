// Image fonts: TrueType faces measured at their own size and drawn from glyphs
// rasterised at the display's pixel scale.
//
// Measurements come from the font's outlines, unhinted and linearly scaled, so a text's
// width is the same on every display and at every drawing scale. The glyph pictures are
// rendered for the pixels they will cover (a 24-pixel font on a display that shows the
// virtual screen at 1.5x is rendered at 36 pixels and drawn at 1/1.5), so text stays
// sharp when the picture is enlarged; they are rendered again, lazily, when that scale
// changes, and live in the shared texture pages like small images.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/gfx.h"
#include "platform/gfx_draw.h"
#include "platform/system.h"

namespace plat {

namespace {

constexpr int kDefaultFontSize = 14;
/// Rendering scales are kept in 1/64 steps, so tiny float differences share glyphs.
constexpr int kScaleSteps = 64;
constexpr int kSmallestScale = kScaleSteps / 4, kLargestScale = kScaleSteps * 8;
constexpr char32_t kReplacement = 0xFFFD;
// A text set by its ink (DrawInkSet) leaves between two glyphs columns in which their edges'
// fringes together come to at most this much ink: an eighth, which reads as a gap.
constexpr int kGapInk = 32;

struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// Never closed: faces held by globals may go at exit, after everything else.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return lib;
}

/// The next code point of a UTF-8 text; malformed bytes give U+FFFD, one at a time.
char32_t nextCodePoint(const std::string& text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07;
    } else {
        return kReplacement;
    }
    const std::size_t start = i;
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            i = start;
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return cp;
}

}  // namespace

struct ImageFont {
    struct Char {
        FT_UInt glyph;
        FT_Fixed advance;  ///< font units
    };
    struct Glyph {
        std::shared_ptr<detail::Region> region;  ///< null for a glyph without ink
        int left = 0, top = 0;                   ///< bitmap offset from the pen, in raster pixels
        int width = 0, height = 0;               ///< raster pixels
        std::vector<std::uint8_t> columns;  ///< each column's strongest ink, for setting by ink
        int inkLeft = 0, inkRight = 0;      ///< the columns of more than a fringe, [left, right)
    };

    std::unique_ptr<FT_FaceRec_, FaceCloser> face;
    int size = 0;
    int unitsPerEm = 1;
    int lineHeight = 0;  ///< virtual units
    float ascender = 0;  ///< virtual units from the top of a line to its baseline
    std::unordered_map<char32_t, Char> chars;
    std::map<int, std::unordered_map<FT_UInt, Glyph>> rendered;  ///< by rendering scale

    const Char& character(char32_t cp) {
        auto it = chars.find(cp);
        if (it != chars.end()) return it->second;
        Char c{FT_Get_Char_Index(face.get(), cp), 0};
        if (FT_Get_Advance(face.get(), c.glyph, FT_LOAD_NO_SCALE, &c.advance) != 0) c.advance = 0;
        return chars.emplace(cp, c).first->second;
    }

    /// A text's width in font units; control characters take no room.
    long long units(const std::string& text) {
        long long total = 0;
        for (std::size_t i = 0; i < text.size();) {
            const char32_t cp = nextCodePoint(text, i);
            if (cp >= 32) total += character(cp).advance;
        }
        return total;
    }

    float toVirtual(long long fontUnits) const {
        return static_cast<float>(static_cast<double>(fontUnits) * size / unitsPerEm);
    }

    const Glyph& glyph(FT_UInt index, int scaleKey) {
        auto& set = rendered[scaleKey];
        auto it = set.find(index);
        if (it != set.end()) return it->second;
        Glyph g;
        FT_Face f = face.get();
        if (FT_Set_Char_Size(f, 0, static_cast<FT_F26Dot6>(size) * scaleKey, 72, 72) == 0 &&
            FT_Load_Glyph(f, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
            FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& bm = f->glyph->bitmap;
            g.left = f->glyph->bitmap_left;
            g.top = f->glyph->bitmap_top;
            g.width = static_cast<int>(bm.width);
            g.height = static_cast<int>(bm.rows);
            if (g.width > 0 && g.height > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                detail::Pixels pixels{
                    g.width, g.height,
                    std::vector<std::uint8_t>(std::size_t(g.width) * g.height * 4, 255)};
                g.columns.assign(static_cast<std::size_t>(g.width), 0);
                for (int y = 0; y < g.height; ++y) {
                    for (int x = 0; x < g.width; ++x) {
                        const std::uint8_t ink = bm.buffer[y * bm.pitch + x];
                        pixels.rgba[(std::size_t(y) * g.width + x) * 4 + 3] = ink;
                        g.columns[x] = std::max(g.columns[x], ink);
                    }
                }
                g.inkLeft = g.width;
                for (int x = 0; x < g.width; ++x) {
                    if (g.columns[x] <= kGapInk) continue;
                    g.inkLeft = std::min(g.inkLeft, x);
                    g.inkRight = x + 1;
                }
                g.region = detail::storePicture(std::move(pixels), detail::Filter::Smooth);
            }
        }
        return set.emplace(index, std::move(g)).first->second;
    }

    /// Renders the printable ASCII characters at once, so a frame that first shows a
    /// text uploads one batch of glyphs instead of one per new letter.
    void prepare(int scaleKey) {
        if (rendered.contains(scaleKey)) return;
        for (char32_t cp = 32; cp < 127; ++cp) glyph(character(cp).glyph, scaleKey);
    }
};

namespace {

FontPtr& currentFont() {
    return detail::drawState().font;
}

/// The rendering scale for the open display, in 1/64 steps.
int scaleKey() {
    const float k = std::max(detail::pixelsPerUnitX(), detail::pixelsPerUnitY());
    return std::clamp(static_cast<int>(std::lround(k * kScaleSteps)), kSmallestScale,
                      kLargestScale);
}

/// Pixels per unit across the open display; 1 without one.
float pixelsAcross() {
    const float k = detail::pixelsPerUnitX();
    return k > 0 ? k : 1;
}

/// A glyph of a text set by its ink, and where its bitmap's left edge stands: in pixels of
/// the open display from the left edge of the text's ink.
struct InkPlace {
    const ImageFont::Glyph* glyph;
    int left;
};

/// How far right of glyph a's bitmap glyph b's must stand for `gap` columns between their
/// bodies to hold no more than kGapInk of their fringes together.
int spacing(const ImageFont::Glyph& a, const ImageFont::Glyph& b, int gap) {
    const auto inkAt = [](const ImageFont::Glyph& g, int x) {
        return x >= 0 && x < g.width ? g.columns[x] : 0;
    };
    for (int d = a.inkRight - b.inkLeft;; ++d) {
        int clear = 0;
        for (int x = a.inkRight; x < d + b.inkLeft && clear < gap; ++x) {
            clear = inkAt(a, x) + inkAt(b, x - d) <= kGapInk ? clear + 1 : 0;
        }
        if (clear >= gap) return d;
    }
}

/// Sets a text by its ink (see InkSetWidth); `width` receives the ink's width in pixels.
std::vector<InkPlace> placeByInk(ImageFont& font, const std::string& text, float gap, int key,
                                 int& width) {
    const float across = pixelsAcross();
    const int gapPixels = std::max(1, static_cast<int>(std::lround(gap * across)));
    std::vector<InkPlace> places;
    int blank = 0;  // the width of blanks since the last glyph, pixels
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextCodePoint(text, i);
        if (cp < 32) continue;
        const ImageFont::Char& c = font.character(cp);
        const ImageFont::Glyph& g = font.glyph(c.glyph, key);
        if (!g.region || g.inkRight <= g.inkLeft) {  // a blank keeps its own width
            blank += static_cast<int>(std::lround(font.toVirtual(c.advance) * across));
            continue;
        }
        if (places.empty()) {
            places.push_back({&g, blank - g.inkLeft});
        } else {
            const InkPlace& last = places.back();
            places.push_back({&g, last.left + blank + spacing(*last.glyph, g, gapPixels)});
        }
        blank = 0;
    }
    width = places.empty() ? blank : places.back().left + places.back().glyph->inkRight;
    return places;
}

}  // namespace

FontPtr LoadImageFont(std::span<const unsigned char> ttf, int size) {
    if (ttf.empty() || size <= 0 || !library()) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library(), ttf.data(), static_cast<FT_Long>(ttf.size()), 0, &face) !=
        0) {
        return nullptr;
    }
    auto font = std::make_shared<ImageFont>();
    font->face.reset(face);
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return nullptr;
    font->size = size;
    font->unitsPerEm = face->units_per_EM;
    font->ascender = font->toVirtual(face->ascender);
    font->lineHeight =
        static_cast<int>(std::ceil(font->toVirtual(face->ascender - face->descender)));
    return font;
}

void SetImageFont(const FontPtr& font) {
    currentFont() = font;
}

FontPtr GetImageFont() {
    return currentFont() ? currentFont() : DefaultFont();
}

FontPtr DefaultFont() {
    static FontPtr font;
    if (!font) font = LoadImageFont(Embedded("font.ttf"), kDefaultFontSize);
    return font;
}

int TextWidth(const std::string& text) {
    const FontPtr font = GetImageFont();
    if (!font) return 0;
    const long long scaled = font->units(text) * font->size;
    return static_cast<int>((scaled + font->unitsPerEm - 1) / font->unitsPerEm);
}

float TextAdvance(const std::string& text) {
    const FontPtr font = GetImageFont();
    return font ? font->toVirtual(font->units(text)) : 0;
}

int TextHeight(const std::string&) {
    const FontPtr font = GetImageFont();
    return font ? font->lineHeight : 0;
}

float InkSetWidth(const std::string& text, float gap) {
    const FontPtr font = GetImageFont();
    if (!font) return 0;
    const int key = scaleKey();
    font->prepare(key);
    int width = 0;
    placeByInk(*font, text, gap, key, width);
    return static_cast<float>(width) / pixelsAcross();
}

void DrawInkSet(const std::string& text, float gap, float x, float y) {
    const FontPtr font = GetImageFont();
    if (!font || text.empty() || !detail::canDraw()) return;
    const detail::DrawState& s = detail::drawState();
    const int key = scaleKey();
    font->prepare(key);
    const float raster = static_cast<float>(key) / kScaleSteps;
    const float across = pixelsAcross();
    int width = 0;
    const std::vector<InkPlace> places = placeByInk(*font, text, gap, key, width);
    const detail::Placement p = detail::placeAt(x, y);
    const bool snap = s.cosR == 1 && s.scaleX == 1 && s.scaleY == 1;
    for (const InkPlace& place : places) {
        const ImageFont::Glyph& g = *place.glyph;
        // Upright and unscaled, each bitmap lands whole on whole pixels, one raster pixel a
        // display pixel, so the gaps come out as counted; otherwise it is only placed.
        const float left = static_cast<float>(place.left) / across;
        const float top = font->ascender - g.top / raster;
        const float w = g.width / (snap ? across : raster), h = g.height / raster;
        detail::Placement q = p;
        if (snap) {
            const float py = p.by * top + p.cy;
            q.cx = std::round(p.cx) + static_cast<float>(place.left) - p.ax * left;
            q.cy += std::round(py) - py;
        }
        detail::drawQuad(g.region->texture(), q, left, top, left + w, top + h,
                         detail::texRect(*g.region, 0, 0, float(g.width), float(g.height)));
    }
}

void DrawText(const std::string& text, float x, float y) {
    const FontPtr font = GetImageFont();
    if (!font || text.empty() || !detail::canDraw()) return;
    const detail::DrawState& s = detail::drawState();
    const int key = scaleKey();
    font->prepare(key);
    const float raster = static_cast<float>(key) / kScaleSteps;  // raster pixels per unit
    const detail::Placement p = detail::placeAt(x, y);
    // Upright, unscaled text lands each glyph on whole pixels, as it was rendered.
    const bool snap = s.cosR == 1 && s.scaleX == 1 && s.scaleY == 1;

    long long pen = 0;  // font units
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextCodePoint(text, i);
        if (cp < 32) continue;
        const ImageFont::Char& c = font->character(cp);
        const ImageFont::Glyph& g = font->glyph(c.glyph, key);
        if (g.region) {
            const float left = font->toVirtual(pen) + g.left / raster;
            const float top = font->ascender - g.top / raster;
            const float w = g.width / raster, h = g.height / raster;
            detail::Placement q = p;
            if (snap) {
                const float px = p.ax * left + p.cx, py = p.by * top + p.cy;
                q.cx += std::round(px) - px;
                q.cy += std::round(py) - py;
            }
            detail::drawQuad(g.region->texture(), q, left, top, left + w, top + h,
                             detail::texRect(*g.region, 0, 0, float(g.width), float(g.height)));
        }
        pen += c.advance;
    }
}

}  // namespace plat
