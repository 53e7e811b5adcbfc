#include "platform/system.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/backend.h"
#include "platform/input_state.h"

namespace plat::detail {

namespace {
std::unique_ptr<Backend>& installed() {
    static std::unique_ptr<Backend> instance;
    return instance;
}
}  // namespace

Backend& backend() {
    auto& b = installed();
    if (!b) b = makeSdlBackend();
    return *b;
}

void installBackend(std::unique_ptr<Backend> b) {
    installed() = std::move(b);
}

}  // namespace plat::detail

namespace plat {

using detail::backend;
using detail::inputState;

void Init() {
#if defined(__GLIBC__)
    // Decoded pictures of a megabyte and more live only until the driver has them: kept
    // out of the heap, they go back to the system at once instead of leaving it larger
    // (glibc would otherwise raise this limit after the first such picture is freed).
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    backend();
}

void PollSystem() {
    backend().pollEvents(inputState());
}

bool AppSuspended() {
    PollSystem();
    const auto& s = inputState();
    return s.everFocused && (!s.focused || s.minimised) && !s.closePending;
}

bool AppTerminate() {
    PollSystem();
    auto& s = inputState();
    const bool requested = s.closePending;
    s.closePending = false;
    return requested;
}

void Print(const std::string& line) {
    backend().print(line);
}

void Notify(const std::string& text) {
    std::cerr << text << std::endl;
    backend().notify(text);
}

void EndProcess(int status) {
    backend().endProcess(status);
    std::abort();  // a backend's end never returns
}

namespace {
std::function<void()>& displayLostSave() {
    static std::function<void()> save;
    return save;
}
}  // namespace

void OnDisplayLost(std::function<void()> save) {
    displayLostSave() = std::move(save);
}

namespace detail {

void DisplayLost() {
    // A save that reaches the lost display again lands here once more: end at once then.
    static bool ending = false;
    if (!ending) {
        ending = true;
        const auto& save = displayLostSave();
        backend().print(save ? "The display is gone: saving, then ending"
                             : "The display is gone: ending");
        if (save) save();
    }
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace detail

namespace {
std::map<std::string, std::span<const unsigned char>>& embeddedFiles() {
    static std::map<std::string, std::span<const unsigned char>> files;
    return files;
}
}  // namespace

void RegisterEmbedded(const std::string& name, std::span<const unsigned char> data) {
    embeddedFiles()[name] = data;
}

std::span<const unsigned char> Embedded(const std::string& name) {
    const auto& files = embeddedFiles();
    const auto it = files.find(name);
    return it == files.end() ? std::span<const unsigned char>{} : it->second;
}

}  // namespace plat
