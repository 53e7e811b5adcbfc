// The headless backend: the platform's machine underneath, simulated for tests.

#include <deque>
#include <iostream>
#include <stdexcept>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/headless/raster.h"

namespace plat::headless {

namespace {

constexpr int kDefaultDesktopWidth = 1280;
constexpr int kDefaultDesktopHeight = 1024;
constexpr long long kClockStartMs = 1000;
constexpr long long kTicksPerMs = 60;  // the clock counts 1/60 ms, so frames add up exactly
// One frame is 1000 / 60 = 16 2/3 ms, so three frames move the clock by exactly 50 ms; whole
// milliseconds per frame would give 48 or 51.
constexpr long long kTicksPerFrame = 1000;

// The functions at the end of this file fill it by position, so the order of the members matters.
struct Event {
    enum class Kind { KeyDown, KeyUp, Typed, Move, Button, Focus, Close } kind;
    int code = 0;  ///< key, code point or button
    bool on = false;
    float x = 0, y = 0;
};

// Holds the whole simulated machine. The platform drives it through the overrides, while the free
// functions below read and change the same object through `instance()`.
class HeadlessBackend final : public detail::Backend {
public:
    // ---- Display
    bool openDisplay(int width, int height, bool fullScreen) override {
        // Counted before the size is checked, so refused openings count too.
        ++openings;
        if (fullScreen) {
            width = desktopWidth;
            height = desktopHeight;
        }
        // A refusal changes nothing else: a display that was already open stays open at its old
        // size.
        if (width <= 0 || height <= 0) return false;
        raster.resize(width, height);
        open = true;
        full = fullScreen;
        focusOnNextPoll = true;  // a new window takes the focus
        return true;
    }
    bool displayOpen() const override { return open; }
    // The raster keeps its size after `CloseDisplay`, so `open` has to decide here.
    int displayWidth() const override { return open ? raster.width() : 0; }
    int displayHeight() const override { return open ? raster.height() : 0; }
    bool fullScreen() const override { return open && full; }
    void desktopSize(int& width, int& height) const override {
        width = desktopWidth;
        height = desktopHeight;
    }
    void setTitle(const std::string& text) override { title = text; }
    void showCursor(bool shown) override { cursorShown = shown; }
    void warpMouse(float, float) override {}

    // ---- Textures
    int createTexture(int width, int height, bool filtered, int levels) override {
        requireDisplay("createTexture");
        return raster.createTexture(width, height, filtered, levels);
    }
    void updateTexture(int texture, int level, int x, int y, int width, int height,
                       std::span<const std::uint8_t> rgba) override {
        requireDisplay("updateTexture");
        raster.updateTexture(texture, level, x, y, width, height, rgba);
    }
    void deleteTexture(int texture) override {
        requireDisplay("deleteTexture");
        raster.deleteTexture(texture);
    }

    // ---- Drawing
    void setScissor(int x, int y, int width, int height) override {
        requireDisplay("setScissor");
        raster.setScissor(x, y, width, height);
    }
    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        requireDisplay("clear");
        raster.clear(r, g, b);
    }
    void drawTriangles(int texture, detail::BlendOp blend,
                       std::span<const detail::Vertex> vertices) override {
        requireDisplay("drawTriangles");
        // Counts calls, including empty batches and those that the scissor hides completely.
        ++drawCalls;
        raster.drawTriangles(texture, blend, vertices);
    }
    // The clock and the frame count move on even while no display is open. The hook runs last, so
    // it finds the new frame in place and gets its number, starting with 1.
    void present() override {
        if (open) raster.present();
        ticks += kTicksPerFrame;
        ++frames;
        if (onFrame) {
            // Assigning to `onFrame` from inside the hook would destroy the function that is
            // running; the copy keeps it alive until it returns.
            const auto hook = onFrame;  // the hook may replace itself
            hook(frames);
        }
    }
    std::vector<std::uint8_t> readPixels(int x, int y, int width, int height) override {
        requireDisplay("readPixels");
        return raster.read(x, y, width, height, true);
    }

    // ---- System
    void pollEvents(detail::EventSink& sink) override {
        if (focusOnNextPoll) {
            // Reset before the call, so that a display opened by the sink in response can ask for
            // focus again.
            focusOnNextPoll = false;
            sink.focusChanged(true);
        }
        // One batch is used up per call, even an empty one; `PressKey` relies on this to keep a
        // press and its release in separate polls.
        if (polls.empty()) return;
        // Taken off the queue before delivery: whatever the sink's handlers queue goes to the next
        // poll and cannot disturb this loop.
        const std::vector<Event> due = std::move(polls.front());
        polls.pop_front();
        for (const Event& e : due) {
            switch (e.kind) {
                case Event::Kind::KeyDown:
                    sink.keyDown(e.code);
                    break;
                case Event::Kind::KeyUp:
                    sink.keyUp(e.code);
                    break;
                case Event::Kind::Typed:
                    sink.typed(e.code);
                    break;
                case Event::Kind::Move:
                    sink.mouseMoved(e.x, e.y);
                    break;
                case Event::Kind::Button:
                    sink.mouseButton(e.code, e.on);
                    break;
                case Event::Kind::Focus:
                    sink.focusChanged(e.on);
                    break;
                case Event::Kind::Close:
                    sink.closeRequested();
                    break;
            }
        }
    }
    // The division rounds down: the clock starts at 1000 and shows 1016, 1033 and 1050 after the
    // first three frames.
    int millisecs() override { return static_cast<int>(kClockStartMs + ticks / kTicksPerMs); }
    // Returns at once; only the virtual clock moves.
    void delay(int ms) override { advance(ms); }
    void notify(const std::string& text) override { notifications.push_back(text); }
    void print(const std::string& line) override {
        console.push_back(line);
        std::cout << line << std::endl;
    }
    [[noreturn]] void endProcess(int status) override { throw ProcessEnded{status}; }

    bool openAudio(int, detail::AudioCallback) override { return false; }
    void lockAudio() override {}
    void unlockAudio() override {}

    // ---- The test's side
    void advance(int ms) {
        // Zero and negative times are ignored, so the clock cannot run backwards.
        if (ms > 0) ticks += ms * kTicksPerMs;
    }
    /// The events of the `index`-th poll from now.
    std::vector<Event>& poll(std::size_t index) {
        while (polls.size() <= index) polls.emplace_back();
        // Growing the queue may have added empty batches before this one; each of them takes up a
        // poll of its own.
        return polls[index];
    }
    // An index past the end counts as untouched, which guarantees that the search in `PressKey`
    // ends.
    bool touchesKey(std::size_t index, int code) const {
        if (index >= polls.size()) return false;
        for (const Event& e : polls[index]) {
            if ((e.kind == Event::Kind::KeyDown || e.kind == Event::Kind::KeyUp) &&
                e.code == code) {
                return true;
            }
        }
        return false;
    }
    void requireDisplay(const char* call) const {
        if (!open) throw std::logic_error(std::string(call) + " while no display is open");
    }

    Raster raster;
    bool open = false, full = false, focusOnNextPoll = false;
    bool cursorShown = true;
    int desktopWidth = kDefaultDesktopWidth, desktopHeight = kDefaultDesktopHeight;
    int openings = 0;
    long long ticks = 0;
    long frames = 0;
    long drawCalls = 0;
    std::string title;
    std::function<void(long)> onFrame;
    // The front batch belongs to the next poll, the one behind it to the poll after that.
    std::deque<std::vector<Event>> polls;
    std::vector<std::string> console, notifications;
};

// Does not own the backend; `Install` hands the ownership to the platform.
HeadlessBackend* gInstance = nullptr;

HeadlessBackend& instance() {
    if (!gInstance) throw std::logic_error("the headless platform is not installed");
    return *gInstance;
}

// Events queued between two polls arrive together, in the order of the calls.
void queue(Event e) {
    instance().poll(0).push_back(e);
}

}  // namespace

void Install() {
    auto backend = std::make_unique<HeadlessBackend>();
    // The pointer must be taken before the move below empties `backend`.
    gInstance = backend.get();
    detail::installBackend(std::move(backend));
}

// An open display keeps its size; the new values count from the next full-screen opening.
void SetDesktopSize(int width, int height) {
    instance().desktopWidth = width;
    instance().desktopHeight = height;
}

int Now() {
    return instance().millisecs();
}
void Advance(int ms) {
    instance().advance(ms);
}
long FramesPresented() {
    return instance().frames;
}
void OnFrame(std::function<void(long frame)> hook) {
    instance().onFrame = std::move(hook);
}

void PressKey(int code) {
    // A second press waits until the first one's release has been delivered.
    auto& b = instance();
    // Finds the first two neighbouring polls without an event for this key. With an empty queue, a
    // first press takes polls 0 and 1; a second press of the same key finds 0 and 1 taken and gets
    // 2 and 3. Different keys may share polls.
    std::size_t i = 0;
    while (b.touchesKey(i, code) || b.touchesKey(i + 1, code)) ++i;
    b.poll(i).push_back({Event::Kind::KeyDown, code});
    b.poll(i + 1).push_back({Event::Kind::KeyUp, code});
}

// Goes straight into the next poll without the spacing of `PressKey`, so a down and an up queued
// together are both delivered in that poll.
void HoldKey(int code, bool down) {
    queue({down ? Event::Kind::KeyDown : Event::Kind::KeyUp, code});
}
void TypeChar(int codepoint) {
    queue({Event::Kind::Typed, codepoint});
}
void MovePointerPixels(float x, float y) {
    queue({Event::Kind::Move, 0, false, x, y});
}
void SetButton(int button, bool down) {
    queue({Event::Kind::Button, button, down});
}
void LoseFocus() {
    queue({Event::Kind::Focus, 0, false});
}
void GainFocus() {
    queue({Event::Kind::Focus, 0, true});
}
void RequestClose() {
    queue({Event::Kind::Close});
}

// Needs no open display: after `CloseDisplay` the raster still has its frames. Asking for the back
// buffer draws what is recorded so far.
std::vector<std::uint8_t> FramePixels(bool backBuffer) {
    Raster& r = instance().raster;
    return r.read(0, 0, r.width(), r.height(), backBuffer);
}

bool SaveFramePng(const std::string& path) {
    Raster& r = instance().raster;
    return SavePng(path, r.width(), r.height(), r.read(0, 0, r.width(), r.height(), false));
}

// Refers to the live log, so later lines appear in it and `ClearLogs` empties it.
const std::vector<std::string>& ConsoleLines() {
    return instance().console;
}
const std::vector<std::string>& Notifications() {
    return instance().notifications;
}
void ClearLogs() {
    instance().console.clear();
    instance().notifications.clear();
}

long DrawCalls() {
    return instance().drawCalls;
}
int LiveTextures() {
    return instance().raster.liveTextures();
}
int DisplayOpenings() {
    return instance().openings;
}
const std::string& WindowTitle() {
    return instance().title;
}
bool CursorShown() {
    return instance().cursorShown;
}
// Only the flag falls. The raster with its textures and frames stays, and `fullScreen` reports
// false because it checks `open` too.
void CloseDisplay() {
    instance().open = false;
}

}  // namespace plat::headless
