#pragma once
// The continue dialog: over the title screen, when the chosen mode has a level in progress
// or is finished, it offers to resume, to start the mode anew (after a yes/no question)
// or to close. Its heading names the campaign it is about.

#include <array>
#include <memory>
#include <string>

#include "frame/screen.h"
#include "gui/himage.h"
#include "platform/gfx.h"

class TQuestContinue : public TEkran {
public:
    /// Loads the panel, the layout and the question on the first opening.
    void Setup() override;
    void draw() override;
    void update() override;
    /// The title screen behind the dialog.
    void _drawBack();
    /// Its own dimming (which also covers the bands beside a wide display), the panel and
    /// the heading.
    void _drawPanel();
    /// Takes the heading from the current profile's mode.
    void prepare();
    /// Runs until the dialog has faded out: "CONTINUE" ("resume"), "NEW" ("new", confirmed)
    /// or "" ("exit"). Clicks count only while it is fully shown and not closing.
    std::string mainLoop();

    THImagePtr img;                            ///< the panel
    std::string txtAreYouSure;                 ///< the question that confirms a new game
    std::array<std::string, 2> campaignNames;  ///< by mode: 0 Dovod, 1 Kestrava
    std::string heading;                       ///< the name of the current mode's campaign
    plat::FontPtr headingFont;
};

extern std::unique_ptr<TQuestContinue> questContinue;
