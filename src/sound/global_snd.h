#pragma once
// The sound and music manager: named sound effects and music tracks, two music channels
// that cross-fade, the volumes and mutes. It uses the screen base only for its per-frame
// update and is never run as a screen.

#include <memory>
#include <string>

#include "frame/screen.h"
#include "platform/audio.h"

class TGlobalSnd : public TEkran {
public:
    /// Moves the cross-fade on and frees the voices of finished effects; once a frame.
    void update() override;
    int pauseSounds();
    int resumeSounds();
    /// The click of a widget, at most one every 100 ms.
    int click();
    int playMySound(const std::string& id);
    int setMusicVol(float volume);
    int setSoundVol(float volume);
    int _setupExctMusic(int number);

    plat::ChannelPtr newMusicCHN;  ///< the current track
    plat::ChannelPtr oldMusicCHN;  ///< the track fading out
    float musicSpecVol = 0.5f;     ///< every music channel sounds at volume x weight x this
    float newPer = 0;
    float oldPer = 0;
    int wasMusicPaused = 0;  ///< the current track was paused by muting
    int lastClick = 0;
};

extern std::unique_ptr<TGlobalSnd> globalSnd;
