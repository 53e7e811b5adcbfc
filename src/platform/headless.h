#pragma once
// The platform without a window system, for tests: an off-screen RGBA frame buffer drawn
// by a small software rasteriser (only when its pixels are read, so frames nobody looks
// at cost next to nothing), a virtual clock that each presented frame advances by
// 1000/60 ms, scripted keys and pointer, no audio device, and a process end that throws.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace plat::headless {

/// Thrown in place of ending the process.
struct ProcessEnded {
    int status;
};

/// Installs the headless backend. Call before anything else of the platform.
void Install();

/// The desktop that the display code sees; 1280 x 1024 until set.
void SetDesktopSize(int width, int height);
/// Milliseconds on the virtual clock; `Advance` moves it on.
int Now();
void Advance(int ms);
/// Presented frames so far.
long FramesPresented();

/// Called after every presented frame (before its events are polled), so a test can
/// act on the screen it sees. Replaces the previous hook; an empty function clears it.
void OnFrame(std::function<void(long frame)> hook);

// Scripted input, delivered at the next poll of events.
void PressKey(int code);  ///< down, then up at the poll after
void HoldKey(int code, bool down);
void TypeChar(int codepoint);
/// Pointer position in display pixels.
void MovePointerPixels(float x, float y);
void SetButton(int button, bool down);
void LoseFocus();
void GainFocus();
void RequestClose();

/// The last presented frame (or the back buffer, when `backBuffer`) as RGBA pixels.
std::vector<std::uint8_t> FramePixels(bool backBuffer = false);
/// Writes the last presented frame as a PNG file. False on failure.
bool SaveFramePng(const std::string& path);
/// Console lines and notifications so far (notifications do not block).
const std::vector<std::string>& ConsoleLines();
const std::vector<std::string>& Notifications();
void ClearLogs();

// What the display was asked to do, for tests of the code above it.

/// Triangle batches drawn since the platform was installed.
long DrawCalls();
/// Textures that exist now.
int LiveTextures();
/// Calls that opened a display, successful or not.
int DisplayOpenings();
const std::string& WindowTitle();
bool CursorShown();
/// Closes the display as though none had been opened yet; textures stay. For tests of
/// what happens before the display opens.
void CloseDisplay();

/// Writes RGBA pixels (top row first) as a PNG file, with or without its alpha channel.
/// For test fixtures. False on failure.
bool SavePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba,
             bool withAlpha = true);

}  // namespace plat::headless
