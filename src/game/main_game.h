#pragma once
// The game screen: plays one level of either puzzle kind. So far only what the cells, the
// level and the effects ask of it; the game screen's own code adds the screen itself.

#include <array>
#include <memory>

#include "frame/screen.h"
#include "platform/gfx.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "puzzle/level.h"
#include "puzzle/size_class.h"

class TColor;

/// What the game screen is doing with its level.
enum class PlayState { Begin = 0, Play = 1, Win = 2, Finished = 3, PicrossWinWait = 4, Lose = 5 };

class TMainGame : public TEkran {
public:
    /// True while the current profile plays the tutorial stage (stage 0) of its mode.
    bool isTutorialLevel() const {
        const TProfile* profile = profileManager ? profileManager->profile : nullptr;
        if (!profile) return false;
        return (profile->tryb == 1 ? profile->actStageId_Picross : profile->actStageId_Fill) == 0;
    }
    /// A mistake mark has landed: one more mistake in the level being played.
    void AddMistake() {
        if (level) level->mistakes += 1;
    }
    /// An earned hint pickup has landed: a quarter charge for the level's fullest used button.
    void AddHintPower() {
        if (level) level->AddHintPower();
    }

    TLevel* level = nullptr;  ///< the level being played; the current profile owns it
    PlayState state = PlayState::Begin;
    TColor* pickedColor = nullptr;  ///< the Fill palette colour in use (id 1: the X marker)
    /// The painting colour in use when the X marker was picked: X marks are made in it.
    TColor* lastColor = nullptr;
    /// The dot of a decided empty Picross cell, per size class, centred.
    std::array<plat::ImagePtr, kSizeClasses> gridPoint;
};

inline std::unique_ptr<TMainGame> mainGame;
