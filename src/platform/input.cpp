#include "platform/input.h"

#include "platform/gfx.h"
#include "platform/input_state.h"

namespace plat::detail {

namespace {
constexpr long kKeyHitLifetimeFrames = 2;
/// Screens that type nothing never read the characters, so the queue is bounded; far more
/// than a paste into any of the game's fields.
constexpr std::size_t kMaxQueuedChars = 4096;
/// Room past the bound for the keys that act on a field, so that Enter or Esc after a
/// burst too long for the queue still arrives.
constexpr std::size_t kActingKeyReserve = 256;

bool actsOnAField(int codepoint) {
    return codepoint == key::Enter || codepoint == key::Escape || codepoint == key::Backspace ||
           codepoint == key::Tab;
}

bool validKey(int code) {
    return code >= 0 && code < key::kCount;
}
bool validButton(int button) {
    return button >= 1 && button <= 3;
}
}  // namespace

InputState& inputState() {
    static InputState state;
    return state;
}

void InputState::keyDown(int code) {
    if (!validKey(code)) return;
    Key& k = keys[code];
    if (!k.down) {
        if (k.hits == 0) k.hitFrame = frames;
        ++k.hits;
        k.suppressed = false;
        k.pressFrame = frames;
        k.releasePending = false;
    }
    k.down = true;
}

void InputState::keyUp(int code) {
    if (!validKey(code)) return;
    Key& k = keys[code];
    // Readers sit before and after the frame's flip, so only a whole frame between two
    // flips is sure to be seen by all of them: a chord tapped at once (Cmd+Q) still meets.
    if (k.down && !k.suppressed && frames - k.pressFrame < kKeyHitLifetimeFrames) {
        k.releasePending = true;
    }
    k.down = false;
    k.suppressed = false;
}

void InputState::typed(int codepoint) {
    // The window system still sends the letter of a Cmd chord (Cmd+F); on the Mac it types
    // nothing, and here neither. The held state counts even when a flush hides it.
    if (keys[key::LeftSystem].down || keys[key::RightSystem].down) return;
    const std::size_t room =
        actsOnAField(codepoint) ? kMaxQueuedChars + kActingKeyReserve : kMaxQueuedChars;
    if (chars.size() < room) chars.push_back(codepoint);
}

void InputState::mouseMoved(float pixelX, float pixelY) {
    pointerX = pixelX;
    pointerY = pixelY;
}

void InputState::mouseButton(int button, bool down) {
    if (!validButton(button)) return;
    if (down) {
        ++buttonHits[button];
        buttonSuppressed[button] = false;
        buttonPressFrame[button] = frames;
        buttonPressX[button] = pointerX;
        buttonPressY[button] = pointerY;
        buttonReleasePending[button] = false;
        buttonDown[button] = true;
        return;
    }
    buttonReleaseX[button] = pointerX;
    buttonReleaseY[button] = pointerY;
    if (buttonDown[button] && buttonPressFrame[button] == frames) {
        buttonReleasePending[button] = true;
        return;
    }
    buttonDown[button] = false;
}

void InputState::focusChanged(bool isFocused) {
    focused = isFocused;
    if (isFocused) everFocused = true;
}

void InputState::minimisedChanged(bool isMinimised) {
    minimised = isMinimised;
}

void InputState::closeRequested() {
    closePending = true;
}

void InputState::framePresented() {
    ++frames;
    for (int b = 1; b <= 3; ++b) {
        if (!buttonReleasePending[b]) continue;
        buttonReleasePending[b] = false;
        buttonDown[b] = false;
    }
    for (Key& k : keys) {
        if (k.hits > 0 && frames - k.hitFrame >= kKeyHitLifetimeFrames) k.hits = 0;
        if (k.releasePending && frames - k.pressFrame >= kKeyHitLifetimeFrames) {
            k.releasePending = false;
        }
    }
}

}  // namespace plat::detail

namespace plat {

using detail::inputState;

bool KeyDown(int code) {
    if (code < 0 || code >= key::kCount) return false;
    const auto& k = inputState().keys[code];
    return (k.down && !k.suppressed) || k.releasePending;
}

int KeyHit(int code) {
    if (code < 0 || code >= key::kCount) return 0;
    auto& k = inputState().keys[code];
    const int hits = k.hits;
    k.hits = 0;
    return hits;
}

int GetChar() {
    auto& chars = inputState().chars;
    if (chars.empty()) return 0;
    const int c = chars.front();
    chars.pop_front();
    return c;
}

void FlushKeys() {
    for (auto& k : inputState().keys) {
        k.hits = 0;
        k.releasePending = false;
        if (k.down) k.suppressed = true;
    }
    inputState().chars.clear();
}

bool MouseDown(int button) {
    auto& s = inputState();
    return button >= 1 && button <= 3 && s.buttonDown[button] && !s.buttonSuppressed[button];
}

int MouseHit(int button) {
    if (button < 1 || button > 3) return 0;
    auto& hits = inputState().buttonHits[button];
    const int n = hits;
    hits = 0;
    return n;
}

namespace {
long mouseFlushes = 0;
}

void FlushMouse() {
    ++mouseFlushes;
    auto& s = inputState();
    for (int b = 1; b <= 3; ++b) {
        s.buttonHits[b] = 0;
        if (s.buttonDown[b]) s.buttonSuppressed[b] = true;
    }
}

long MouseFlushes() {
    return mouseFlushes;
}

namespace {
float toVirtualX(float pixelX) {
    const int w = DisplayWidth();
    return w > 0 ? pixelX * VirtualWidth() / static_cast<float>(w) : 0.0f;
}
float toVirtualY(float pixelY) {
    const int h = DisplayHeight();
    return h > 0 ? pixelY * VirtualHeight() / static_cast<float>(h) : 0.0f;
}
}  // namespace

float MouseX() {
    return toVirtualX(inputState().pointerX);
}

float MouseY() {
    return toVirtualY(inputState().pointerY);
}

float MousePressX(int button) {
    return detail::validButton(button) ? toVirtualX(inputState().buttonPressX[button]) : 0.0f;
}

float MousePressY(int button) {
    return detail::validButton(button) ? toVirtualY(inputState().buttonPressY[button]) : 0.0f;
}

float MouseReleaseX(int button) {
    return detail::validButton(button) ? toVirtualX(inputState().buttonReleaseX[button]) : 0.0f;
}

float MouseReleaseY(int button) {
    return detail::validButton(button) ? toVirtualY(inputState().buttonReleaseY[button]) : 0.0f;
}

void MoveMouse(float x, float y) {
    const float vw = VirtualWidth(), vh = VirtualHeight();
    if (vw <= 0 || vh <= 0) return;
    const float px = x * DisplayWidth() / vw, py = y * DisplayHeight() / vh;
    inputState().mouseMoved(px, py);
    detail::backend().warpMouse(px, py);
}

}  // namespace plat
