// PNG writing for the headless platform: saved frames and test fixtures.

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/headless.h"

namespace plat::headless {

bool SavePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba,
             bool withAlpha) {
    // The cast makes the product a `size_t`, so a large image does not overflow `int`. Extra bytes
    // in `rgba` are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        return false;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                               &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back to this `setjmp`, which then returns nonzero. A
    // failure in the calls below thus ends here, where the structs are freed; `file` closes itself
    // on return.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, width, height, 8, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Has to follow the header, which already declares three channels; libpng then skips the
    // fourth byte of each pixel.
    if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);  // rows stay RGBA; alpha is dropped
    for (int y = 0; y < height; ++y) {
        png_write_row(png, rgba.data() + static_cast<std::size_t>(y) * width * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace plat::headless
