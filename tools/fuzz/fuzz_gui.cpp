// Fuzz target: the layout reader (".gui" files). The input is one layout's text; it is
// read as a screen reads it, then updated and drawn for two frames, so that whatever the
// reader built (pins, state sets, texts, fonts) is used as well.
//
// Seeds: the shipped layouts of gfx/gui/*/en/.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "gui/gui.h"
#include "platform/files.h"
#include "platform/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const std::string path = fuzz::WriteScratch("layout.gui", data, size);
    TGui gui;
    try {
        gui.LoadMe(path);
    } catch (const plat::ReadError&) {
        // A layout naming a text or script file that is missing: a missing resource,
        // which the game reports and stops on.
        fuzz::EndRun();
        return 0;
    }
    for (int frame = 0; frame < 2; ++frame) {
        gui.update();
        gui.draw();
    }
    gui.GetObject("EXIT");
    fuzz::EndRun();
    return 0;
}
