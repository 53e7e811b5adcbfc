/*
 * Gives the fuzz targets one process-wide setup and one scratch folder that the file helpers
 * share. Start already makes that folder through Scratch, since HOME has to point at it. Later
 * runs reuse it, so a file written for one input stays until it is overwritten or cleared.
 */
#include "fuzz_common.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frame/embedded_fonts.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "platform/headless.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {

std::string makeScratch() {
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "tessarin-fuzz-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so it needs a writable buffer, and pattern then holds
    // the real folder name.
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

/// Removes the scratch folder when the process ends without a crash.
struct ScratchFolder {
    std::string path = makeScratch();
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

void Start() {
    static bool started = false;
    if (started) return;
    started = true;
    plat::headless::Install();
    RegisterEmbeddedFonts();
    // Only the resource folder moves: libFuzzer goes on reading its corpus and writing its
    // findings relative to the current directory.
    bDir = Resources();
    mouse = std::make_unique<TMouse>();  // the widgets ask it every update
    setenv("HOME", Scratch().c_str(), 1);
}

std::string Resources() {
    return TESSARIN_RESOURCES;
}

std::string Scratch() {
    static const ScratchFolder folder;
    return folder.path;
}

std::string WriteScratch(const std::string& relativePath, const std::uint8_t* data,
                         std::size_t size) {
    // relativePath must not start with a slash, or it would replace the scratch folder instead of
    // being joined to it.
    const fs::path path = fs::path(Scratch()) / relativePath;
    fs::create_directories(path.parent_path());
    // Truncation keeps the tail of a longer earlier input out of this one, and the stream's
    // destructor flushes the bytes before the caller can open the path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path.string();
}

std::string WriteScratch(const std::string& relativePath, const std::string& bytes) {
    return WriteScratch(relativePath, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                        bytes.size());
}

void CopyResource(const std::string& resourcePath, const std::string& relativePath) {
    const fs::path target = fs::path(Scratch()) / relativePath;
    fs::create_directories(target.parent_path());
    fs::copy_file(Resources() + resourcePath, target, fs::copy_options::overwrite_existing);
}

void ClearScratch(const std::string& relativePath) {
    const fs::path folder = fs::path(Scratch()) / relativePath;
    std::error_code ec;
    // A folder that does not exist sets ec and yields no entries, so clearing it does nothing; the
    // folder itself is kept.
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
}

void EndRun() {
    plat::headless::ClearLogs();
}

}  // namespace fuzz
