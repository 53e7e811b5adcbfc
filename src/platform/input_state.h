#pragma once
// Keyboard, mouse and window state as the backend reports it; the functions of
// input.h and system.h read it. Internal to the platform layer.

#include <array>
#include <deque>

#include "platform/backend.h"
#include "platform/input.h"

namespace plat::detail {

class InputState final : public EventSink {
public:
    void keyDown(int code) override;
    void keyUp(int code) override;
    void typed(int codepoint) override;
    void mouseMoved(float pixelX, float pixelY) override;
    void mouseButton(int button, bool down) override;
    void focusChanged(bool focused) override;
    void minimisedChanged(bool minimised) override;
    void closeRequested() override;

    /// Called once per presented frame: drops key presses that waited two frames and lets go
    /// of buttons and keys whose release came before any frame saw them held.
    void framePresented();

    struct Key {
        bool down = false;        ///< held on the keyboard now
        bool suppressed = false;  ///< flushed while held: up until pressed again
        /// Released before a whole frame saw it held (a tap between two frames): it reads
        /// as held until its press is two presented frames old, as long as its hit lives.
        bool releasePending = false;
        int hits = 0;
        long hitFrame = 0;    ///< presented-frame count when the oldest pending hit came
        long pressFrame = 0;  ///< presented-frame count at the latest press
    };
    std::array<Key, key::kCount> keys{};
    std::deque<int> chars;

    float pointerX = 0, pointerY = 0;  ///< display pixels
    std::array<bool, 4> buttonDown{};
    std::array<int, 4> buttonHits{};
    std::array<bool, 4> buttonSuppressed{};  ///< flushed while held: up until pressed again
    std::array<long, 4> buttonPressFrame{};  ///< presented-frame count at the latest press
    std::array<float, 4> buttonPressX{}, buttonPressY{};  ///< display pixels of the latest press
    std::array<float, 4> buttonReleaseX{}, buttonReleaseY{};  ///< and of the latest release
    /// Released before a frame saw the press (a touchpad tap sends both at once): the
    /// button reads as held until the next frame is presented, so that the tap counts.
    std::array<bool, 4> buttonReleasePending{};

    bool focused = false;
    bool everFocused = false;
    bool minimised = false;
    bool closePending = false;
    long frames = 0;
};

InputState& inputState();

}  // namespace plat::detail
