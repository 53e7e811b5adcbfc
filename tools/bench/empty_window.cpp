// The benchmark's yardstick: a full-screen SDL window with an OpenGL context, set up as the
// game sets up its own, that only clears and presents, paced to 60 frames a second the
// same way. What it costs is what the driver and the window system cost on their own.
//
//   bench_empty_window SECONDS LOG
//
// writes one "frame T 0 DRIVER LENGTH 0" line a frame, as the game's timing switch does
// (src/platform/frame_log.h), then prints "peak_kb N", its peak resident memory.

#include <SDL.h>
#include <SDL_opengl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFramePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);

double nowMs() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_empty_window SECONDS LOG\n");
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    std::FILE* log = std::fopen(argv[2], "w");
    if (!log || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_empty_window: cannot start (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(
        "empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bench_empty_window: no GL window (%s)\n", SDL_GetError());
        return 1;
    }
    if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);

    const double end = nowMs() + seconds * 1000.0;
    double workStart = nowMs(), lastHandOver = 0;
    auto lastSlot = Clock::now();
    while (nowMs() < end) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const double handOver = nowMs();
        const double length = lastHandOver > 0 ? handOver - lastHandOver : 0;
        const double work = handOver - workStart;
        lastHandOver = handOver;
        SDL_GL_SwapWindow(window);
        // The game's pacing: sleep to the next 60 Hz slot, start afresh after a stall.
        const auto now = Clock::now();
        const auto slot = lastSlot + kFramePeriod;
        if (now < slot) {
            std::this_thread::sleep_for(
                std::chrono::duration_cast<std::chrono::milliseconds>(slot - now));
            lastSlot = slot;
        } else {
            lastSlot = now - slot > kFramePeriod ? now : slot;
        }
        std::fprintf(log, "frame %.3f %.3f %.3f %.3f %.3f\n", handOver, 0.0, work, length, 0.0);
        workStart = nowMs();
    }
    std::fclose(log);
    std::printf("peak_kb %ld\n", peakKilobytes());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
