#pragma once
// The base of every screen, dialog and overlay, and the per-frame protocol they share.
//
// A screen loop: prepare (Setup, start values of the fades, _prepareDelta last), then
// each frame Cls, update (which begins with _updateSystem), draw, FlipFrame, and acting
// on the clicked widget. A full screen closes by fading `fade` to 1, a dialog by fading
// `alpha` to 0; the loop returns its result when that value has reached its target.

#include <memory>
#include <string>

class TGui;

/// The virtual screen every position is given in.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;
/// Its middle, in whole units.
inline constexpr int kScreenCentreX = kScreenWidth / 2;
inline constexpr int kScreenCentreY = kScreenHeight / 2;

/// Moves `value` toward `target` by `step`, landing on it exactly and never passing it.
float approach(float value, float target, float step);

/// Base of the screens. "Ekran" is Polish for screen; `wynik` is the result.
class TEkran {
public:
    TEkran();
    virtual ~TEkran();

    virtual void Setup() {}
    virtual void _drawMouse() {}
    virtual void _drawGUI();
    virtual void _drawFade();
    virtual void draw() {}
    virtual void _updateGui();
    virtual void _updateFade();
    virtual void _updateAlpha();
    virtual void update() {}
    virtual void _prepareDelta();

    std::string id;
    int _exit = 0;
    std::unique_ptr<TGui> gui;
    float fade = 0;
    float dFade = 0;
    float fSpeed = 0.05f;
    float alpha = 0;
    float dAlpha = 0;
    float aSpeed = 0.075f;
    std::string wynik;
    int allreadyLoaded = 0;
};

/// The system services with which every screen's update begins: frame timer, events,
/// mouse, the quit keys and the full-screen key, the sound manager's tick.
int _updateSystem();
/// The end of every frame: cursor, pause screen (unless `noPause`), side frames,
/// presenting, clearing. Also drops key presses that nothing asked for.
int FlipFrame(int noPause);
/// Calls mouse.draw(); nothing in the game calls it.
int _drawMouse();
