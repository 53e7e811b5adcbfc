// The real backend: one SDL window with an OpenGL context for the whole run, SDL's events
// and audio device, and the steady clock.

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "platform/backend.h"
#include "platform/frame_log.h"
#include "platform/message_box.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/x11_watch.h"

namespace plat::sdl {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFramePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr int kClockStartMs = 1000;
/// About 23 ms at 44100 Hz: short enough for effects to start with their click.
constexpr int kAudioBufferFrames = 1024;
/// How long a size or mode change may take to reach the window (the window manager
/// applies it on its own time).
constexpr auto kResizeWait = std::chrono::milliseconds(500);

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct ContextDeleter {
    void operator()(void* context) const { SDL_GL_DeleteContext(context); }
};

class SdlBackend final : public detail::Backend {
public:
    SdlBackend() : start_(Clock::now()), lastSlot_(start_) {
        SDL_SetMainReady();
        // Full screen at once, without the animated switch to a separate desktop.
        SDL_SetHint(SDL_HINT_VIDEO_MAC_FULLSCREEN_SPACES, "0");
        // The click that brings the window forward also counts as a click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_EVENTS) != 0) SDL_Log("SDL events: %s", SDL_GetError());
        // A message box at start-up talks to the X server before any window does.
        WatchX11Connection(&SdlBackend::connectionLost);
    }

    ~SdlBackend() override { shutDown(); }

    // ---- Display ----------------------------------------------------------------

    bool openDisplay(int width, int height, bool fullScreen) override {
        if (!fullScreen && (width <= 0 || height <= 0)) return false;
        if (!startVideo()) return false;
        if (!window_) return createWindow(width, height, fullScreen);

        if (fullScreen) {
            if (!fullScreen_) {
                if (SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
                    return false;
                fullScreen_ = true;
            }
            int desktopWidth = 0, desktopHeight = 0;
            desktopBounds(desktopWidth, desktopHeight);
            awaitWindowSize(desktopWidth, desktopHeight);
        } else {
            if (fullScreen_) {
                if (SDL_SetWindowFullscreen(window_.get(), 0) != 0) return false;
                fullScreen_ = false;
            }
            SDL_SetWindowSize(window_.get(), width, height);
            SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            awaitWindowSize(width, height);
        }
        return true;
    }

    bool displayOpen() const override { return window_ != nullptr; }
    int displayWidth() const override { return drawableWidth_; }
    int displayHeight() const override { return drawableHeight_; }
    bool fullScreen() const override { return window_ && fullScreen_; }

    void desktopSize(int& width, int& height) const override {
        width = height = 0;
        if (!startVideo()) return;
        const int display = window_ ? std::max(SDL_GetWindowDisplayIndex(window_.get()), 0) : 0;
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return;
        width = mode.w;
        height = mode.h;
    }

    // The desktop in screen coordinates, which a full-screen window covers (the mode
    // above may count pixels of a high-density screen instead).
    void desktopBounds(int& width, int& height) const {
        const int display = window_ ? std::max(SDL_GetWindowDisplayIndex(window_.get()), 0) : 0;
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) != 0) bounds = {0, 0, 1024, 768};
        width = bounds.w;
        height = bounds.h;
    }

    void setTitle(const std::string& title) override {
        title_ = title;
        if (window_) SDL_SetWindowTitle(window_.get(), title_.c_str());
    }

    void showCursor(bool shown) override {
        cursorShown_ = shown;
        if (videoStarted_) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    }

    void warpMouse(float pixelX, float pixelY) override {
        if (!window_ || drawableWidth_ <= 0 || drawableHeight_ <= 0) return;
        SDL_WarpMouseInWindow(window_.get(),
                              static_cast<int>(pixelX * windowWidth_ / drawableWidth_),
                              static_cast<int>(pixelY * windowHeight_ / drawableHeight_));
    }

    // ---- Textures and drawing ---------------------------------------------------

    int createTexture(int width, int height, bool filtered, int levels) override {
        const DriverTime timing(*this);
        return window_ ? gl_.createTexture(width, height, filtered, levels) : 0;
    }
    void updateTexture(int texture, int level, int x, int y, int width, int height,
                       std::span<const std::uint8_t> rgba) override {
        const DriverTime timing(*this);
        if (window_) gl_.updateTexture(texture, level, x, y, width, height, rgba);
    }
    void deleteTexture(int texture) override {
        if (window_) gl_.deleteTexture(texture);
    }
    void setScissor(int x, int y, int width, int height) override {
        const DriverTime timing(*this);
        if (window_) gl_.setScissor(x, y, width, height);
    }
    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        const DriverTime timing(*this);
        if (window_) gl_.clear(r, g, b);
    }
    void drawTriangles(int texture, detail::BlendOp blend,
                       std::span<const detail::Vertex> vertices) override {
        const DriverTime timing(*this);
        if (window_) gl_.drawTriangles(texture, blend, vertices);
    }

    void present() override {
        if (!timed_) {
            if (window_) SDL_GL_SwapWindow(window_.get());
            waitForFrameSlot();
            return;
        }
        // The timing switch (frame_log.h): the frame's time less what the drawing calls
        // spent in the driver is the game's own work.
        const double handOver = detail::frameLogNow();
        const double work = handOver - workStart_ - driverMs_;
        const double cpu = detail::frameLogCpuNow() - cpuStart_ - driverCpuMs_;
        const double length = lastHandOver_ > 0 ? handOver - lastHandOver_ : 0;
        lastHandOver_ = handOver;
        if (window_) SDL_GL_SwapWindow(window_.get());
        waitForFrameSlot();
        detail::logFrame(handOver, work, driverMs_, length, cpu);
        driverMs_ = driverCpuMs_ = 0;
        workStart_ = detail::frameLogNow();
        cpuStart_ = detail::frameLogCpuNow();
    }

    std::vector<std::uint8_t> readPixels(int x, int y, int width, int height) override {
        if (!window_) {
            return std::vector<std::uint8_t>(
                static_cast<std::size_t>(std::max(0, width)) * std::max(0, height) * 4, 0);
        }
        return gl_.readPixels(x, y, width, height);
    }

    // ---- System -----------------------------------------------------------------

    void pollEvents(detail::EventSink& sink) override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) deliver(event, sink);
    }

    int millisecs() override {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_);
        return kClockStartMs + static_cast<int>(elapsed.count());
    }

    void delay(int ms) override { SDL_Delay(static_cast<Uint32>(std::max(ms, 0))); }

    void notify(const std::string& text) override {
        if (displayLost) return;  // the error stream has the text; no box can show
        const std::string title = title_.empty() ? std::string("Message") : title_;
        const std::string shown = detail::FitMessageBoxText(text);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), shown.c_str(),
                                 window_.get());
    }

    void print(const std::string& line) override { std::cout << line << '\n' << std::flush; }

    [[noreturn]] void endProcess(int status) override {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        shutDown();
        std::_Exit(status);
    }

    // ---- Audio ------------------------------------------------------------------

    bool openAudio(int rate, detail::AudioCallback callback) override {
        if (audio_ != 0) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec wanted{};
        wanted.freq = rate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = kAudioBufferFrames;
        wanted.callback = &SdlBackend::fillAudio;
        wanted.userdata = this;
        audioCallback_ = std::move(callback);
        // Nothing may differ from what we asked: SDL converts for devices that differ.
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (audio_ == 0) {
            audioCallback_ = nullptr;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(audio_, 0);
        return true;
    }

    void lockAudio() override {
        if (audio_ != 0) SDL_LockAudioDevice(audio_);
    }
    void unlockAudio() override {
        if (audio_ != 0) SDL_UnlockAudioDevice(audio_);
    }

private:
    /// Adds the time of one drawing call to the frame's driver time while the timing
    /// switch is on.
    class DriverTime {
    public:
        explicit DriverTime(SdlBackend& backend)
            : backend_(backend),
              start_(backend.timed_ ? detail::frameLogNow() : 0),
              cpuStart_(backend.timed_ ? detail::frameLogCpuNow() : 0) {}
        ~DriverTime() {
            if (!backend_.timed_) return;
            backend_.driverMs_ += detail::frameLogNow() - start_;
            backend_.driverCpuMs_ += detail::frameLogCpuNow() - cpuStart_;
        }
        DriverTime(const DriverTime&) = delete;
        DriverTime& operator=(const DriverTime&) = delete;

    private:
        SdlBackend& backend_;
        double start_, cpuStart_;
    };

    static void SDLCALL fillAudio(void* self, Uint8* stream, int bytes) {
        auto* backend = static_cast<SdlBackend*>(self);
        backend->audioCallback_(reinterpret_cast<std::int16_t*>(stream),
                                bytes / static_cast<int>(2 * sizeof(std::int16_t)));
    }

    bool startVideo() const {
        if (videoStarted_) return true;
        if (videoFailed_) return false;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            SDL_Log("No display: %s", SDL_GetError());
            videoFailed_ = true;
            return false;
        }
        // Without a window system SDL falls back on drivers that show nothing; a player
        // would see no game, so only someone who asks for one by name gets it.
        const std::string driver = SDL_GetCurrentVideoDriver();
        const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
        if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) {
            SDL_Log("No display: only the \"%s\" video driver is available", driver.c_str());
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            videoFailed_ = true;
            return false;
        }
        videoStarted_ = true;
        if (driver == "x11") WatchX11Connection(&SdlBackend::connectionLost);  // again, over SDL's
        SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
        return true;
    }

    // The X server ended under the game: save without a window and end.
    [[noreturn]] static void connectionLost() {
        displayLost = true;
        detail::DisplayLost();
    }

    bool createWindow(int width, int height, bool fullScreen) {
        if (fullScreen) desktopBounds(width, height);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

        // Legacy GL: the compatibility profile keeps client-side arrays and the fixed
        // pipeline; a driver that refuses the version gets a second try with its default.
        for (const bool askVersion : {true, false}) {
            SDL_GL_ResetAttributes();
            if (askVersion) {
                SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                                    SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
                SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
                SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
            }
            SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
            SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
            window_.reset(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, width, height, flags));
            if (!window_) continue;
            context_.reset(SDL_GL_CreateContext(window_.get()));
            if (context_ && gl_.start()) break;
            context_.reset();
            window_.reset();
        }
        if (!window_) {
            SDL_Log("Cannot open a window with OpenGL: %s", SDL_GetError());
            return false;
        }
        fullScreen_ = fullScreen;
        // Vertical sync where the driver has it; the frame pacing does the rest.
        if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
        SDL_StartTextInput();
        awaitWindowSize(width, height);
        gl_.clear(0, 0, 0);  // black until the first frame, not whatever the buffer held
        SDL_GL_SwapWindow(window_.get());
        gl_.clear(0, 0, 0);
        return true;
    }

    // Gives the window manager a moment to apply a size, then takes what it gave.
    void awaitWindowSize(int width, int height) {
        const auto deadline = Clock::now() + kResizeWait;
        for (;;) {
            SDL_PumpEvents();
            int w = 0, h = 0;
            SDL_GetWindowSize(window_.get(), &w, &h);
            if ((w == width && h == height) || Clock::now() >= deadline) break;
            SDL_Delay(5);
        }
        updateDrawableSize();
    }

    void updateDrawableSize() {
        SDL_GetWindowSize(window_.get(), &windowWidth_, &windowHeight_);
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_.get(), &w, &h);
        if (w == drawableWidth_ && h == drawableHeight_) return;
        drawableWidth_ = w;
        drawableHeight_ = h;
        gl_.resize(w, h);
    }

    // Window coordinates to drawable pixels, which differ on high-density screens.
    float toPixelsX(int x) const {
        return windowWidth_ > 0 ? static_cast<float>(x) * drawableWidth_ / windowWidth_ : 0.0f;
    }
    float toPixelsY(int y) const {
        return windowHeight_ > 0 ? static_cast<float>(y) * drawableHeight_ / windowHeight_ : 0.0f;
    }

    void deliver(const SDL_Event& event, detail::EventSink& sink) {
        switch (event.type) {
            case SDL_QUIT:
                sink.closeRequested();
                break;
            case SDL_WINDOWEVENT:
                deliverWindowEvent(event.window, sink);
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = event.key.keysym.sym;
                if (const int code = GameKey(key); code != 0 && !event.key.repeat) {
                    sink.keyDown(code);
                }
                if (const int c = ControlChar(key)) sink.typed(c);
                break;
            }
            case SDL_KEYUP:
                if (const int code = GameKey(event.key.keysym.sym)) sink.keyUp(code);
                break;
            case SDL_TEXTINPUT:
                for (const int c : CodePoints(event.text.text)) sink.typed(c);
                break;
            case SDL_MOUSEMOTION:
                sink.mouseMoved(toPixelsX(event.motion.x), toPixelsY(event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = event.button.button == SDL_BUTTON_LEFT     ? 1
                                   : event.button.button == SDL_BUTTON_RIGHT  ? 2
                                   : event.button.button == SDL_BUTTON_MIDDLE ? 3
                                                                              : 0;
                if (button == 0) break;
                sink.mouseMoved(toPixelsX(event.button.x), toPixelsY(event.button.y));
                sink.mouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            default:
                break;
        }
    }

    void deliverWindowEvent(const SDL_WindowEvent& event, detail::EventSink& sink) {
        switch (event.event) {
            case SDL_WINDOWEVENT_CLOSE:
                sink.closeRequested();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                sink.focusChanged(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                sink.focusChanged(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                sink.minimisedChanged(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                sink.minimisedChanged(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (window_) updateDrawableSize();
                break;
            default:
                break;
        }
    }

    // Frames keep to 60 a second with or without vertical sync: when the swap came back
    // before this frame's slot, sleep until the slot; after a stall, start afresh rather
    // than rush to catch up.
    void waitForFrameSlot() {
        const auto now = Clock::now();
        const auto slot = lastSlot_ + kFramePeriod;
        if (now < slot) {
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(slot - now);
            if (wait.count() > 0) SDL_Delay(static_cast<Uint32>(wait.count()));
            lastSlot_ = slot;
        } else {
            lastSlot_ = now - slot > kFramePeriod ? now : slot;
        }
    }

    void shutDown() {
        if (audio_ != 0) {
            SDL_CloseAudioDevice(audio_);
            audio_ = 0;
        }
        audioCallback_ = nullptr;  // tells the mixer that the device is gone
        context_.reset();
        window_.reset();
        SDL_Quit();
        videoStarted_ = false;
    }

    Clock::time_point start_;
    Clock::time_point lastSlot_;  ///< the 60 Hz slot of the last presented frame
    // The timing switch's figures for the frame being drawn.
    const bool timed_ = detail::frameLogOn();
    double workStart_ = detail::frameLogNow();
    double lastHandOver_ = 0;
    double driverMs_ = 0;  ///< spent in drawing calls since the last present
    double cpuStart_ = detail::frameLogCpuNow();
    double driverCpuMs_ = 0;  ///< this thread's processor time in those calls

    // Started on the first question about the desktop or the first window.
    mutable bool videoStarted_ = false;
    mutable bool videoFailed_ = false;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<void, ContextDeleter> context_;
    GlRenderer gl_;
    bool fullScreen_ = false;
    int windowWidth_ = 0, windowHeight_ = 0;      ///< screen coordinates
    int drawableWidth_ = 0, drawableHeight_ = 0;  ///< pixels
    std::string title_;
    bool cursorShown_ = true;

    SDL_AudioDeviceID audio_ = 0;
    detail::AudioCallback audioCallback_;

    /// Set once the window system is gone; nothing may reach it after that.
    static inline bool displayLost = false;
};

}  // namespace

}  // namespace plat::sdl

namespace plat::detail {

std::unique_ptr<Backend> makeSdlBackend() {
    return std::make_unique<sdl::SdlBackend>();
}

}  // namespace plat::detail
