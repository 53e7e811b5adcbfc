/*
 * Prepares the surroundings a test runs in: the headless platform, throwaway folders, a known
 * drawing state, pixel readback and a file size limit. The gtest environment calls EnsurePlatform
 * before the first test, and later calls return at its static flag. HOME and the current directory
 * are process-wide and stay changed, whereas WritesFailBeyond puts its limit and signal handler
 * back.
 */
#include "rig/rig.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/embedded_fonts.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/system.h"

namespace fs = std::filesystem;

namespace rig {

void ResetDrawing() {
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    plat::SetScale(1, 1);
    plat::SetRotation(0);
    plat::SetBlend(plat::Blend::Alpha);
}

void EnsurePlatform() {
    static bool done = false;
    if (done) return;
    done = true;
    plat::headless::Install();
    RegisterEmbeddedFonts();
    // Like the game started from a folder that holds the resources: with no bundle around
    // the test program, the resource folder is the current directory.
    std::filesystem::current_path(Resources());
}

namespace {
// Installs the platform before the first test of every test program.
class PlatformEnvironment : public ::testing::Environment {
public:
    void SetUp() override { EnsurePlatform(); }
};
// Initialising this constant registers the environment before main runs; gtest takes ownership of
// the object, so nothing here deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PlatformEnvironment);
}  // namespace

std::string MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "tessarin-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so `pattern` holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

std::string FreshHome() {
    const std::string home = MakeTempDir();
    setenv("HOME", home.c_str(), 1);
    return home;
}

std::string Resources() {
    return TESSARIN_RESOURCES;
}

std::string TestData(const std::string& relativePath) {
    return std::string(TESSARIN_TEST_DATA) + relativePath;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    const fs::path p(path);
    // A bare file name has no parent path, and there is then no folder to create.
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::uint8_t> DrawnPixels() {
    plat::GrabImage(0, 0, 1, 1);  // hands the queued drawing over to the frame
    return plat::headless::FramePixels(true);
}

std::vector<std::uint8_t> PixelsOfImageAlone(const std::shared_ptr<plat::Image>& image, float x,
                                             float y) {
    ResetDrawing();
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    plat::SetScale(0.5f, 0.5f);
    plat::DrawImage(image, x, y);
    plat::SetScale(1, 1);
    return DrawnPixels();
}

int CountFramePixels(PixelBox box, const std::function<bool(const std::uint8_t*)>& test) {
    constexpr int kFrameWidth = 1024;
    const std::vector<std::uint8_t> pixels = plat::headless::FramePixels();
    int n = 0;
    for (int y = box.top; y < box.top + box.height; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x) {
            // Rows follow one another without gaps, 4 bytes a pixel: x = 10, y = 2 starts at byte
            // 4 * (2 * 1024 + 10) = 8232. The box has to lie inside the frame.
            if (test(&pixels[4 * (y * kFrameWidth + x)])) ++n;
        }
    }
    return n;
}

WritesFailBeyond::WritesFailBeyond(rlim_t bytes) {
    handler_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a signal that ends us
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit small = before_;
    // Only the soft limit is lowered. The hard limit keeps its value, which is what lets the
    // destructor raise the soft one again without privileges.
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
}

WritesFailBeyond::~WritesFailBeyond() {
    // The limit goes back first, so that SIGXFSZ is still ignored for as long as the small limit
    // holds.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
}

}  // namespace rig
