#pragma once
// The runners that work over the game screen and are not part of the program yet: the
// tutorial (its step and its drawing each frame) and the newsletter's play-time schedule.
// Each installs its hook here when it sets up; while a hook is empty, nothing runs.

#include <functional>

class TEkran;

namespace game {

/// The tutorial's step over the screen for the current profile's mode.
inline std::function<void(TEkran& screen, int mode)> tutorialStepHook;
/// The running tutorial tip, drawn over the board and below the side panel.
inline std::function<void(TEkran& screen)> tutorialDrawHook;
/// The newsletter's schedule, which may open its panel over the screen.
inline std::function<void(TEkran& screen)> newsletterStepHook;

}  // namespace game
