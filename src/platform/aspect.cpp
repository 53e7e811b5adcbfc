/*
 * Maps a fixed logical drawing area onto whatever size the display has. SetAspectResolution picks
 * a scale, derives the virtual resolution and the area's offset inside it, and keeps size and
 * offset in one shared state. The other functions add that offset on the way to the graphics and
 * input calls and subtract it on the way back, so SetAspectResolution has to run before them.
 */
#include "platform/aspect.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx.h"
#include "platform/input.h"

namespace plat {

namespace {

constexpr int kBorders = 1;           // bands cleared and clipped away
constexpr int kWholeNumberScale = 4;  // scale floored to a whole number

struct AspectState {
    float originX = 0, originY = 0;
    float width = 0, height = 0;
    int mode = 0;
    int borderR = 0, borderG = 0, borderB = 0;
};

AspectState& state() {
    static AspectState s;
    return s;
}

int ceilInt(float v) {
    return static_cast<int>(std::ceil(v));
}
int truncInt(float v) {
    return static_cast<int>(v);
}

// Puts the previous clear colour back afterwards, so the Cls that follows in AspectCls still uses
// the caller's colour.
void clearInBorderColour() {
    int r, g, b;
    GetClsColor(r, g, b);
    const auto& s = state();
    SetClsColor(s.borderR, s.borderG, s.borderB);
    Cls();
    SetClsColor(r, g, b);
}

void setLogicalViewport() {
    const auto& s = state();
    SetViewport(truncInt(s.originX), truncInt(s.originY), truncInt(s.width), truncInt(s.height));
}

}  // namespace

void SetAspectResolution(float width, float height, int mode) {
    auto& s = state();
    s.mode = mode;
    if (mode == 0) {
        s.originX = s.originY = 0;
        s.width = width;
        s.height = height;
        SetVirtualResolution(width, height);
        SetViewport(0, 0, ceilInt(width), ceilInt(height));
        SetOrigin(0, 0);
        return;
    }
    const int gw = DisplayWidth(), gh = DisplayHeight();
    s.width = width;
    s.height = height;
    // The smaller ratio makes both sides fit: 1024x768 on 1920x1080 gives min(1.875, 1.40625) =
    // 1.40625, so the virtual size is about 1365.3x768 and originX about 170.7.
    float scale = std::min(gw / width, gh / height);
    // Flooring alone would give 0 on a display smaller than the logical size, and the divisions
    // below need a non-zero scale.
    if (mode & kWholeNumberScale) scale = std::max(std::floor(scale), 1.0f);
    const float vw = gw / scale, vh = gh / scale;
    s.originX = (vw - width) * 0.5f;
    s.originY = (vh - height) * 0.5f;
    if (mode & kWholeNumberScale) {
        s.originX = std::floor(s.originX);
        s.originY = std::floor(s.originY);
    }
    SetVirtualResolution(vw, vh);
    if (mode & kBorders) {
        clearInBorderColour();
        setLogicalViewport();
    } else {
        SetViewport(0, 0, ceilInt(vw), ceilInt(vh));
    }
    SetOrigin(s.originX, s.originY);
}

void AspectCls() {
    if (state().mode & kBorders) {
        // The viewport is widened first because it is normally clipped to the logical area, and
        // the bands lie outside that.
        SetViewport(0, 0, ceilInt(VirtualWidth()) + 1, ceilInt(VirtualHeight()) + 1);
        clearInBorderColour();
        setLogicalViewport();
    }
    Cls();
}

void SetAspectViewport(int x, int y, int w, int h) {
    const auto& s = state();
    // With originX 170 and width 1024, x = 1000 and w = 100 give right = min(1270, 1194) = 1194
    // and left = 1170, so 24 units remain.
    const float right = std::min(static_cast<float>(x + w) + s.originX, s.originX + s.width);
    const float bottom = std::min(static_cast<float>(y + h) + s.originY, s.originY + s.height);
    const int left = truncInt(std::max(x + s.originX, s.originX));
    const int top = truncInt(std::max(y + s.originY, s.originY));
    // A rectangle wholly outside the logical area gets an empty viewport, which draws nothing.
    SetViewport(left, top, std::max(0, truncInt(right - left)),
                std::max(0, truncInt(bottom - top)));
}

float AspectMouseX() {
    return MouseX() - state().originX;
}
float AspectMouseY() {
    return MouseY() - state().originY;
}
float AspectMousePressX(int button) {
    return MousePressX(button) - state().originX;
}
float AspectMousePressY(int button) {
    return MousePressY(button) - state().originY;
}
float AspectMouseReleaseX(int button) {
    return MouseReleaseX(button) - state().originX;
}
float AspectMouseReleaseY(int button) {
    return MouseReleaseY(button) - state().originY;
}

void SetAspectColor(int r, int g, int b) {
    auto& s = state();
    s.borderR = r;
    s.borderG = g;
    s.borderB = b;
}

void SwitchAspectMode(int mode) {
    // Reuses the stored size, which is 0 until SetAspectResolution has run.
    SetAspectResolution(state().width, state().height, mode);
}

void SetAspectOrigin(float x, float y) {
    SetOrigin(x + state().originX, y + state().originY);
}

void GetAspectOrigin(float& x, float& y) {
    GetOrigin(x, y);
    x -= state().originX;
    y -= state().originY;
}

void GetAspectViewport(int& x, int& y, int& w, int& h) {
    GetViewport(x, y, w, h);
    // Only the position shifts; width and height are the same in both systems because they share
    // one scale.
    x = truncInt(x - state().originX);
    y = truncInt(y - state().originY);
}

void MoveAspectMouse(float x, float y) {
    MoveMouse(x + state().originX, y + state().originY);
}

float AspectResolutionWidth() {
    return state().width;
}
float AspectResolutionHeight() {
    return state().height;
}
float AspectOriginX() {
    return state().originX;
}
float AspectOriginY() {
    return state().originY;
}

}  // namespace plat
