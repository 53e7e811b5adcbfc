#pragma once
// The application as the operating system sees it: events, focus, close requests,
// messages, embedded files and the end of the process.

#include <functional>
#include <span>
#include <string>

namespace plat {

/// Starts the platform: the real one (window system, audio device) unless a test has
/// installed its own first. Safe to call more than once.
void Init();

/// Processes pending window, keyboard and mouse events.
void PollSystem();

/// True from losing the focus or being minimised until the focus returns; never before
/// the display first opens, and not while a close request is pending. Asking processes
/// pending events.
bool AppSuspended();
/// True once when the player asked to close the window; asking clears the request.
bool AppTerminate();

/// One line on the console (standard output).
void Print(const std::string& line);
/// A modal message box; returns when closed. The error stream gets the whole text; the box
/// shows it wrapped and, where it would not fit on the screen, cut in the middle (a long
/// path keeps its end, which names the file).
void Notify(const std::string& text);

/// Ends the process at once with the status.
[[noreturn]] void EndProcess(int status);

/// What the game keeps when the window system goes away under it (its server ended):
/// `save` may write files but must draw nothing. Then the process prints a line and ends
/// with status 1 without touching the display again.
void OnDisplayLost(std::function<void()> save);

/// Files carried inside the executable, registered by name before they are opened.
void RegisterEmbedded(const std::string& name, std::span<const unsigned char> data);
/// The embedded file's bytes; empty when no file of that name was registered.
std::span<const unsigned char> Embedded(const std::string& name);

}  // namespace plat
