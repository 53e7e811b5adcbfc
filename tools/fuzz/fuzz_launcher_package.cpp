// Fuzz target: the launcher package, as it comes from the network. An input that starts
// like a zip archive ("PK") is the downloaded archive: it is unpacked over the player's
// package and the package is read. Any other input is the package's launcher.dat itself,
// read beside the shipped pictures (libFuzzer seldom gets a changed file through a zip's
// checksums, so this is the way to the launcher.dat reader).
//
// Seeds: the shipped gfx/launcher/package/launcher.dat and that package zipped.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_common.h"
#include "platform/files.h"
#include "promo/launcher.h"

namespace {

const char* const kPictures[] = {"banner.png",   "hashiwokakero.png", "kakuro.png", "masyu.png",
                                 "nurikabe.png", "slitherlink.png",   "sudoku.png"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const std::string root = fuzz::Scratch() + "/prefs";
    const std::string package = root + "/launcher/package";

    TLauncher launcher;
    launcher.preferencesLocation = root;
    launcher.appId = "tessarin";
    if (size >= 2 && data[0] == 'P' && data[1] == 'K') {
        const std::string archive = fuzz::WriteScratch("prefs/launcher/package.zip", data, size);
        std::string error;
        InstallPackage(archive, package, error);
    } else {
        std::error_code ec;
        std::filesystem::remove_all(package, ec);
        for (const char* picture : kPictures) {
            fuzz::CopyResource(std::string("gfx/launcher/package/") + picture,
                               std::string("prefs/launcher/package/") + picture);
        }
        fuzz::WriteScratch("prefs/launcher/package/launcher.dat", data, size);
    }
    launcher.Setup();
    fuzz::EndRun();
    return 0;
}
