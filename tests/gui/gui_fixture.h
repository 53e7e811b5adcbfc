#pragma once
// What the widget tests share: an open 1024x768 display on the headless platform, the
// real mouse snapshot with fields set by hand, one frame unit per update, and the
// resource folder pointed at tests/data/gui/.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/timing.h"
#include "gui/gui.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "rig/rig.h"

namespace guitest {

using Rgba = std::array<int, 4>;

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig::EnsurePlatform();
        if (!plat::DisplayOpen()) plat::OpenDisplay(1024, 768, false);
        plat::SetVirtualResolution(1024, 768);
        plat::SetOrigin(0, 0);
        plat::SetViewport(0, 0, 1024, 768);
        rig::ResetDrawing();
        mouse = std::make_unique<TMouse>();
        delta = 1;
        bDir = rig::TestData("gui/");
        plat::headless::ClearLogs();
    }

    static std::unique_ptr<TGui> load(const std::string& layout) {
        auto gui = std::make_unique<TGui>();
        gui->LoadText(layout);
        return gui;
    }

    /// One frame of the pointer at (x, y): the button held or not. A press since the last
    /// frame is reported when the button goes down.
    void frame(TGui& gui, float x, float y, bool held) {
        mouse->x = x;
        mouse->y = y;
        mouse->leftPressed = held && !mouse->leftHolded;
        mouse->leftHolded = held;
        gui.update();
    }

    /// The console lines that the layout loader reported.
    static std::vector<std::string> errors() {
        std::vector<std::string> lines;
        for (const auto& line : plat::headless::ConsoleLines()) {
            if (line.rfind("ERROR: ", 0) == 0) lines.push_back(line.substr(7));
        }
        return lines;
    }

    /// Clears the frame to black, runs the drawing, presents the frame and reads one pixel
    /// of it.
    template <class Draw>
    static Rgba drawAndRead(Draw draw, int x, int y) {
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        draw();
        plat::Flip();
        return pixel(x, y);
    }

    /// One pixel of the last presented frame.
    static Rgba pixel(int x, int y) { return pixelOf(plat::headless::FramePixels(), x, y); }

    static Rgba pixelOf(const std::vector<std::uint8_t>& pixels, int x, int y) {
        const size_t at = (static_cast<size_t>(y) * plat::DisplayWidth() + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
};

}  // namespace guitest
