#pragma once
// The test rig: every test runs the real code on the headless platform (off-screen
// drawing, virtual clock, scripted keys and pointer, no sound card), with the built
// resources, the embedded fonts and a temporary home of its own.

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {
struct Image;
}

namespace rig {

/// Installs the headless platform, registers the fonts and makes the built resource
/// folder the current directory; once per test program.
void EnsurePlatform();

/// A new, empty folder under the system's temporary folder.
std::string MakeTempDir();
/// Points $HOME at a new, empty folder and returns it.
std::string FreshHome();

/// The drawing state a test starts from: white, opaque, unscaled and unrotated, with
/// alpha blending.
void ResetDrawing();

/// The built resource folder, with a trailing "/".
std::string Resources();
/// A file of tests/data/.
std::string TestData(const std::string& relativePath);

/// Writes a whole file, creating its folders.
void WriteFile(const std::string& path, const std::string& bytes);
/// A whole file's bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);

/// The RGBA pixels of what has been drawn since the last frame, 4 bytes a pixel.
std::vector<std::uint8_t> DrawnPixels();
/// The RGBA pixels of the image alone, drawn at its half scale with its corner at (x, y)
/// on a black frame, as the screens draw their art.
std::vector<std::uint8_t> PixelsOfImageAlone(const std::shared_ptr<plat::Image>& image, float x,
                                             float y);

/// A box of a 1024-pixel-wide frame: x from `left` up to `left + width`, and so on.
struct PixelBox {
    int left, top, width, height;
};
/// How many pixels of the last presented 1024-wide frame in the box pass `test`, which is
/// given an RGBA pixel.
int CountFramePixels(PixelBox box, const std::function<bool(const std::uint8_t*)>& test);

/// While it lives, every write beyond `bytes` into any one file fails part of the way, as
/// on a disk with little room left.
class WritesFailBeyond {
public:
    explicit WritesFailBeyond(rlim_t bytes);
    ~WritesFailBeyond();
    WritesFailBeyond(const WritesFailBeyond&) = delete;
    WritesFailBeyond& operator=(const WritesFailBeyond&) = delete;

private:
    rlimit before_{};
    void (*handler_)(int) = nullptr;
};

}  // namespace rig
