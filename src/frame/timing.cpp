/*
 * Turns the millisecond clock into the global `delta` that scales movement. deltaUpdate also keeps
 * system events and downloads moving, so every loop has to call it regularly.
 */
#include "frame/timing.h"

#include "platform/clock.h"
#include "platform/net_http.h"
#include "platform/system.h"

std::unique_ptr<TDeltaTime> deltaTime;
float delta = 0;

std::unique_ptr<TDeltaTime> TDeltaTime::Create(float fps) {
    auto timer = std::make_unique<TDeltaTime>();
    timer->SetFPS(fps);
    return timer;
}

void TDeltaTime::Update() {
    CurrTime = plat::Millisecs();
    ElapsedTime = CurrTime - OldTime;
    OldTime = CurrTime;
    // About once a second the count becomes CurrFps and starts again; between those moments FPS()
    // returns the previous count.
    if (CurrTime > CheckTime) {
        CheckTime = CurrTime + 1000;
        CurrFps = FPSCounter;
        FPSCounter = 0;
    } else {
        ++FPSCounter;
    }
}

float TDeltaTime::CurrDelta() const {
    // At 60 frames a second dDelta is about 16.67 ms, so a frame of 50 ms gives 3.0.
    return static_cast<float>(ElapsedTime) / dDelta;
}

void TDeltaTime::SetFPS(float fps) {
    dFps = fps;
    dDelta = 1000.0f / dFps;
}

int deltaUpdate() {
    deltaTime->Update();
    delta = deltaTime->CurrDelta();
    plat::PollSystem();
    plat::net::PollTransfers();  // the launcher's downloads move on between frames
    return 0;
}

int Millisecs2() {
    return plat::Millisecs();
}
