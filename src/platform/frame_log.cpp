/*
 * Opens the log file at the first call that asks for it and writes one flushed line per frame or
 * loaded picture, or nothing when there is no file.
 */
#include "platform/frame_log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace plat::detail {

namespace {

std::FILE* logFile() {
    static std::FILE* const file = [] {
        const char* path = std::getenv("TESSARIN_FRAME_LOG");
        // An empty value counts as unset, and a path that cannot be opened also leaves the log off
        // for the whole run.
        return path && *path ? std::fopen(path, "w") : nullptr;
    }();
    return file;
}

}  // namespace

bool frameLogOn() {
    return logFile() != nullptr;
}

double frameLogNow() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double frameLogCpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // For example 2 s and 500000000 ns give 2000 + 500 = 2500 ms.
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

void logFrame(double handOverMs, double workMs, double driverMs, double lengthMs, double cpuMs) {
    if (std::FILE* file = logFile()) {
        std::fprintf(file, "frame %.3f %.3f %.3f %.3f %.3f\n", handOverMs, workMs, driverMs,
                     lengthMs, cpuMs);
        std::fflush(file);
    }
}

void logLoad(const std::string& path) {
    if (std::FILE* file = logFile()) {
        std::fprintf(file, "load %.3f %s\n", frameLogNow(), path.c_str());
        std::fflush(file);
    }
}

}  // namespace plat::detail
