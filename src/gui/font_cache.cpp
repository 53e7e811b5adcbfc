#include "gui/font_cache.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

std::vector<TMyFont> TMyFont::listaFontow;

namespace {

/// Sizes come from layout files as written; past this no screen has room for a line of
/// text, and the glyphs would not fit a texture page.
constexpr int kLargestSize = 256;

}  // namespace

plat::FontPtr myLoadImageFont(const std::string& path, int requested) {
    const int size = std::min(requested, kLargestSize);
    const bool second = plat::UpperCase(plat::StripAll(path)) == "FONT2";
    const std::string embedded = second ? "font2.ttf" : "font.ttf";

    for (const TMyFont& entry : TMyFont::listaFontow) {
        if (entry.url == embedded && entry.size == size) return entry.font;
    }
    TMyFont entry{embedded, size, plat::LoadImageFont(plat::Embedded(embedded), size)};
    TMyFont::listaFontow.push_back(entry);
    return entry.font;
}
