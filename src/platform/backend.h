#pragma once
// What the platform layer needs of the machine underneath: a window with a GPU (or an
// off-screen buffer under test), textures, triangle batches, events and an audio device.
// The public platform functions (gfx.h, input.h, audio.h, system.h, clock.h) are written
// once on top of this; a backend only translates. Only backends include SDL.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plat::detail {

/// A corner of a textured triangle, in display pixels, with its colour and alpha; u and v
/// run from 0 to 1 across the texture.
struct Vertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
};

/// How a batch combines with the picture underneath (src is texel times vertex colour):
/// Alpha src * a + dst * (1 - a); Additive dst + src * a; Multiply dst * src; Opaque src.
enum class BlendOp { Alpha, Additive, Multiply, Opaque };

/// Receives what the window system reports. Key codes are those of input.h.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void keyDown(int code) = 0;
    virtual void keyUp(int code) = 0;
    virtual void typed(int codepoint) = 0;
    virtual void mouseMoved(float pixelX, float pixelY) = 0;
    virtual void mouseButton(int button, bool down) = 0;
    virtual void focusChanged(bool focused) = 0;
    virtual void minimisedChanged(bool minimised) = 0;
    virtual void closeRequested() = 0;
};

/// Fills `frames` stereo frames of 16-bit samples at the device's rate; called on the
/// audio thread.
using AudioCallback = std::function<void(std::int16_t* samples, int frames)>;

class Backend {
public:
    virtual ~Backend() = default;

    // Display. One window for the whole run: opening again resizes it or switches it
    // between a window and the desktop's full-screen mode, keeping every texture.
    virtual bool openDisplay(int width, int height, bool fullScreen) = 0;
    virtual bool displayOpen() const = 0;
    virtual int displayWidth() const = 0;
    virtual int displayHeight() const = 0;
    virtual bool fullScreen() const = 0;
    virtual void desktopSize(int& width, int& height) const = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void showCursor(bool shown) = 0;
    virtual void warpMouse(float pixelX, float pixelY) = 0;

    // Textures: RGBA, top row first, clamped at their edges, with `levels` mipmap levels
    // (1: none), level k being max(1, size / 2^k) on each side. An update writes one
    // level, its pixels packed row after row, in that level's coordinates; the drawing
    // layer makes the smaller levels itself. A new texture's pixels are undefined until
    // updated, and the drawing layer never samples a texel it has not written. Called
    // only while a display is open; the drawing layer keeps what it has not uploaded yet.
    virtual int createTexture(int width, int height, bool filtered, int levels) = 0;
    virtual void updateTexture(int texture, int level, int x, int y, int width, int height,
                               std::span<const std::uint8_t> rgba) = 0;
    virtual void deleteTexture(int texture) = 0;

    // Drawing, in display pixels from the top-left corner; clearing keeps to the scissor.
    virtual void setScissor(int x, int y, int width, int height) = 0;
    virtual void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) = 0;
    /// Draws triangles, three vertices each; texture 0 is plain white.
    virtual void drawTriangles(int texture, BlendOp blend, std::span<const Vertex> vertices) = 0;
    /// Shows the frame and waits for the next 60 Hz slot.
    virtual void present() = 0;
    /// RGBA pixels of the back buffer, top row first.
    virtual std::vector<std::uint8_t> readPixels(int x, int y, int width, int height) = 0;

    // System.
    virtual void pollEvents(EventSink& sink) = 0;
    /// Milliseconds since the backend was made, starting at 1000.
    virtual int millisecs() = 0;
    virtual void delay(int ms) = 0;
    /// Shows a modal message box (the text has already gone to the error stream).
    virtual void notify(const std::string& text) = 0;
    virtual void print(const std::string& line) = 0;
    [[noreturn]] virtual void endProcess(int status) = 0;

    /// Opens the audio device; false when there is none. Stereo, 16-bit, `rate` Hz.
    virtual bool openAudio(int rate, AudioCallback callback) = 0;
    virtual void lockAudio() = 0;
    virtual void unlockAudio() = 0;
};

/// The backend in use; made on first use (the real one) unless one was installed.
Backend& backend();
/// Installs a backend before anything uses the platform (the test rig does).
void installBackend(std::unique_ptr<Backend> backend);
/// Makes the real, window-system backend.
std::unique_ptr<Backend> makeSdlBackend();

/// A backend calls this when its window system went away: it runs the game's save
/// (OnDisplayLost in system.h) and ends the process with status 1. The backend must draw,
/// poll and show nothing from then on.
[[noreturn]] void DisplayLost();

}  // namespace plat::detail
