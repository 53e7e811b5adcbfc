/*
 * Hands the two font arrays linked into the executable to the platform layer, each as a span over
 * its bytes.
 */
#include "frame/embedded_fonts.h"

#include <cstddef>
#include <span>

#include "platform/system.h"

extern const unsigned char font_ttf[];
extern const std::size_t font_ttf_size;
extern const unsigned char font2_ttf[];
extern const std::size_t font2_ttf_size;

void RegisterEmbeddedFonts() {
    plat::RegisterEmbedded("font.ttf", std::span(font_ttf, font_ttf_size));
    plat::RegisterEmbedded("font2.ttf", std::span(font2_ttf, font2_ttf_size));
}
