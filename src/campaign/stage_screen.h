#pragma once
// The stage screen: one stage of the current profile's campaign, with its picture and
// title, a button for each of its first ten levels (locked, current or passed) and, until
// the player has read it, the stage's story in place of the buttons. "PLAY" closes the
// story, or else starts the current level of this stage; a level button makes that level
// current and starts it; "MAP" goes back to the story map.
//
// It runs nested in the map (a click on a stage's flag), fading in and out over it, and
// as a screen of its own for "STAGE-SCREEN" (after a won level, and when a game is
// continued there). Its loop returns "MAIN-GAME" once a level has been handed to the game
// screen, or "MAP-SCREEN".

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/screen.h"
#include "gui/records.h"
#include "platform/gfx.h"

class TLevelData;
class TStage;

/// One stage's story from "data/stagesStory.dat", wrapped once when the screen is set up.
class TStoryPart {
public:
    /// Wraps `standardTxt` at spaces into lines at most 680 units wide in the font, and
    /// centres the block on y 660. A word wider than that stands alone and overflows.
    void CutTexts(const plat::FontPtr& font);

    int id = 0;                    ///< the stage the story belongs to
    std::vector<std::string> txt;  ///< the wrapped lines
    std::string title;             ///< kept with the story; the screen shows the stage's title
    float hh = 0;                  ///< height of all the lines
    float startY = 0;              ///< top of the first line
    std::string standardTxt;       ///< the story as read
};

/// Every story of the story list, in file order; read by the stage screen's set-up.
extern std::vector<TStoryPart> storyTexts;

class TStageScreen : public TEkran {
public:
    /// The stage screen has button places for ten levels; later levels get no button.
    static constexpr int kLevelButtons = 10;

    /// Once a run: the map's own set-up, the layout, pictures, fonts and the stories.
    void Setup() override;
    void update() override;
    void draw() override;
    /// Runs the screen for the stage (null: the current profile's current stage) and
    /// returns "MAIN-GAME" or "MAP-SCREEN"; with no stage to show, "MAP-SCREEN" at once.
    std::string mainloop(TStage* shown = nullptr);

    /// The look of the button of the level at position i (from 1).
    plat::ImagePtr GetActImage(const TLevelData& level, int i) const;

    /// "PLAY": closes the story when it is shown, else starts a level of this stage.
    void goPlay();
    /// A level button: makes the level current, then as "PLAY".
    void pickLevel(const TLevelData& level);
    /// "MAP": back to the story map, also while the story is shown.
    void goMap();

    TStage* stage = nullptr;
    plat::ImagePtr back;                      ///< the panel, drawn at half scale
    std::array<plat::ImagePtr, 2> imgActual;  ///< current level: [0] normal, [1] hovered
    plat::ImagePtr imgLocked;                 ///< no hovered look: it cannot be hovered
    plat::ImagePtr papirus;                   ///< "papyrus": the light sheet under the story
    std::array<plat::ImagePtr, 2> imgPassed;  ///< passed level: [0] normal, [1] hovered
    plat::FontPtr storyFont;
    plat::FontPtr titleFont;
    const TLevelData* overLevel = nullptr;  ///< the button under the pointer this frame
    int actStageId = 0;
    const TStoryPart* actStory = nullptr;  ///< the story shown; null when none
    std::string stageTitle;
    std::array<TDim, kLevelButtons> levelDims;  ///< button centres
    float storyA = 0;   ///< the story's opacity; the level buttons take the rest
    float dStoryA = 0;  ///< its target
    /// Set after a won level that was not its stage's last: the next opening starts
    /// opaque and fades in from black instead of over the map, and clears it.
    bool noPrepare = false;

private:
    void prepare(TStage* shown);
    void _prepareSelf();
    void _prepareLevels();
    void _prepareStory();
    void _drawBack();
    void _drawPanel();
    void _drawLevels();
    void _drawStory();
    void _updateLevels();
    void _updateStoryAlpha();
    /// The stage's levels that have a button.
    int buttonCount() const;
};

extern std::unique_ptr<TStageScreen> stageScreen;
