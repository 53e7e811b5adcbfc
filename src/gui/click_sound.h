#pragma once
// What a widget click sounds like: the program body points this at the sound manager.

#include <functional>

/// Called once for every widget that reports a click in an update.
extern std::function<void()> GuiClickSound;
