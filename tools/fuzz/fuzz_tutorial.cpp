// Fuzz target: the tutorial script reader. The input is "data/tutorial.dat" (a key/value
// file of tips, each with its start conditions, actions and end conditions in the
// tutorial's own little command language); it is read, with the shipped tip texts and
// pictures beside it, as the game reads it while loading.
//
// Seeds: the shipped data/tutorial.dat.

#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/folders.h"
#include "fuzz_common.h"
#include "platform/files.h"
#include "tutorial/tutorial.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    // A resource folder of its own: the script with what it names beside it.
    static const std::string folder = [] {
        for (const char* file : {"gfx/gui/tutorial/arrow.png", "gfx/gui/tutorial/arrow2.png",
                                 "gfx/fonts/font.ttf", "txt/en/tutorial.txt"}) {
            fuzz::CopyResource(file, std::string("tutorial/") + file);
        }
        return fuzz::Scratch() + "/tutorial/";
    }();
    fuzz::WriteScratch("tutorial/data/tutorial.dat", data, size);

    bDir = folder;
    {
        TTutorial tutorial;
        try {
            tutorial.setup();
        } catch (const plat::ReadError&) {
            // The script names a text file that is missing: a missing resource, which the
            // game reports and stops on.
        }
    }
    bDir = fuzz::Resources();
    fuzz::EndRun();
    return 0;
}
