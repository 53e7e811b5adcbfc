// Fuzz target: the block file, the newsletter panel's layout ("newsletter.dat": blocks of
// "[Name]" and "name = value" lines). The input is that file; the panel reads it with the
// shipped picture and texts beside it, builds its objects and draws one frame.
//
// Seeds: the shipped gfx/newsletter.off/newsletter.dat.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "promo/block_file.h"
#include "promo/newsletter_panel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    static const std::string folder = [] {
        for (const char* file : {"panel.png", "newsletter.txt"}) {
            fuzz::CopyResource(std::string("gfx/newsletter.off/") + file,
                               std::string("newsletter/") + file);
        }
        return fuzz::Scratch() + "/newsletter";
    }();
    const std::string path = fuzz::WriteScratch("newsletter/newsletter.dat", data, size);

    for (const TEnBlock& block : LoadBlockFile(path)) {
        block.GetParamInt("x");
        block.GetParamFloat("scale");
    }
    TNewsLetter panel;
    panel.folder = folder;
    panel.LoadStuff();
    panel.draw();
    fuzz::EndRun();
    return 0;
}
