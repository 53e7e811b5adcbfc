// Tessarin: two kinds of picture-grid puzzle, each with a tutorial and a campaign.

#include <exception>
#include <iostream>

#include "frame/program.h"
#include "platform/files.h"
#include "platform/system.h"

int main() {
    try {
        plat::Init();
        RunProgram();
    } catch (const plat::ReadError& e) {
        // A required resource (a text, a layout, a script, an atlas descriptor) is missing.
        std::cerr << "Tessarin cannot start: " << e.what() << std::endl;
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "Tessarin stopped: " << e.what() << std::endl;
        return 1;
    }
}
