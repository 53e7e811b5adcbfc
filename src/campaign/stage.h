#pragma once
// One stage of a campaign as the stage lists give it (its levels, map place, title and
// preview picture), with the run-time state of its flag on the story map: whether the
// map has listed it during this run, its unlock fade-in with the sparkles and sound, and
// the hover test. Stages are read once and shared by every profile for the whole run.

#include <string>
#include <vector>

#include "platform/gfx.h"

/// One level of a stage.
class TLevelData {
public:
    int id = 0;       ///< position within the stage, from 1
    std::string url;  ///< level file, relative to the resource folder
    /// Copies of the current profile's flags, refreshed by the stage screen as it opens.
    bool unlocked = false;
    bool played = false;
    /// Running number across the whole campaign, from 1, in file order; numer - 1 indexes
    /// the level-name texts.
    int numer = 0;
};

class TStage {
public:
    /// Once a map frame: the developer replay key, the unlock fade-in; true while the
    /// pointer is over the flag.
    bool update();

    int id = 0;  ///< stage ids of a campaign run 1, 2, 3...: the stage after s is s + 1
    std::vector<TLevelData> levels;
    int x = 0, y = 0;  ///< the flag's foot on the map
    std::string title;
    int titleAddY = 0;       ///< offset of the title plate; read from the list, used by no screen
    plat::ImagePtr preview;  ///< the stage screen's picture; null when it could not be read

    // The flag on the map, never reset during a run.
    bool unlocked = false;  ///< the map has listed the stage as unlocked
    float unlockPer = 0;    ///< fade-in progress 0 to 1, the flag's alpha
    float dUnlockPer = 0;   ///< its target
    int timex = 0;          ///< clock time after which the next sparkle burst may start
    float rot = 0;          ///< rotation of the sparkle spokes, degrees; grows without bound
    /// Angle between two spokes: 51, not 360 / 7, so the seven spokes lie 51 to 357 degrees
    /// past `rot`.
    float rotPart = 51;
    bool soundWas = false;  ///< the "unlock" sound has played; it plays once per run

private:
    bool _updateOver() const;
    void _updateUnlock();
    void _updateUnlockEffect();
};
