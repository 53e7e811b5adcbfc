/*
 * Checks web addresses and hands them to a replaceable opener or to the system's opener program.
 * OpenURL checks the address first, so both kinds of opener receive only what IsWebAddress
 * accepts. Started child processes are remembered, and the next start collects those that have
 * ended.
 */
#include "platform/open_url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace plat {

namespace {

constexpr std::size_t kMaxAddressBytes = 2048;

#ifdef __APPLE__
constexpr const char* kOpener = "open";
#else
constexpr const char* kOpener = "xdg-open";
#endif

std::function<bool(const std::string&)>& customOpener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

/// Openers started earlier and not yet ended; collected without waiting, so none lingers
/// as a zombie for long.
std::vector<pid_t>& runningOpeners() {
    static std::vector<pid_t> pids;
    return pids;
}

void collectEndedOpeners() {
    auto& pids = runningOpeners();
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        // waitpid gives 0 while the child runs, which keeps it in the list. Its pid (ended, now
        // collected) and -1 (no such child) both drop the entry.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool startSystemOpener(const std::string& url) {
    collectEndedOpeners();
    std::string program = kOpener;
    std::string argument = url;
    // argv needs writable strings, hence the local copies, which must live until the spawn call
    // returns.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ) != 0) return false;
    runningOpeners().push_back(pid);
    return true;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
    if (url.size() > kMaxAddressBytes) return false;
    std::size_t hostStart = 0;
    if (startsWith(url, "http://")) {
        hostStart = 7;
    } else if (startsWith(url, "https://")) {
        hostStart = 8;
    } else {
        return false;
    }
    if (url.size() == hostStart || url[hostStart] == '/') return false;
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, are not taken for negative values
    // below the blank.
    for (const unsigned char c : url) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

bool OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    if (customOpener()) return customOpener()(url);
    return startSystemOpener(url);
}

void SetURLOpener(std::function<bool(const std::string& url)> opener) {
    customOpener() = std::move(opener);
}

}  // namespace plat
