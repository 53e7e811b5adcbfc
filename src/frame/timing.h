#pragma once
// Frame timing. `delta` is the last frame's length in 1/60 s: 1.0 at 60 frames a second.
// It is not bounded: the first frame after a pause spans the whole pause.

#include <memory>

class TDeltaTime {
public:
    static std::unique_ptr<TDeltaTime> Create(float fps);
    void Update();
    int FPS() const { return CurrFps; }
    float CurrDelta() const;
    void SetFPS(float fps);

    int OldTime = 0;
    int ElapsedTime = 0;
    float dFps = 0;
    float dDelta = 0;
    int CurrFps = 0;
    int FPSCounter = 0;
    int CurrTime = 0;
    int CheckTime = 0;
};

extern std::unique_ptr<TDeltaTime> deltaTime;
extern float delta;

/// Updates the frame timer and `delta`, then processes pending system events.
int deltaUpdate();
/// The millisecond clock.
int Millisecs2();
