#pragma once
// Web pages in the player's browser. The system's opener ("open" on macOS, "xdg-open"
// elsewhere) runs as a child process with the address as its only argument, never through
// a shell, and nothing waits for it.

#include <functional>
#include <string>

namespace plat {

/// True for an address worth handing to a browser: "http://" or "https://" followed by a
/// host, at most 2048 bytes, without blanks or control characters. Addresses come from
/// downloaded packages, so anything else is refused.
bool IsWebAddress(const std::string& url);

/// Hands a web address to the opener and returns at once. False when the address is
/// refused or the opener could not be started; the browser's own outcome is not known.
bool OpenURL(const std::string& url);

/// Replaces the system's opener (tests record the addresses instead of opening them);
/// an empty function brings the system's back. Addresses are checked before either.
void SetURLOpener(std::function<bool(const std::string& url)> opener);

}  // namespace plat
