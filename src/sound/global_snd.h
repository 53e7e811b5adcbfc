#pragma once
// The sound and music manager. Everything the game plays goes through it by id, as the
// sound list "data/globalSnd.dat" names it: effects, up to six copies of each at once,
// and music, the current track on one channel while the one before fades out on the
// other. It reads the volumes and mutes of the settings as each sound starts.
// It derives from the screen base for its per-frame update only: it never runs or draws.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/screen.h"
#include "platform/audio.h"

/// One sound effect of the sound list, with voices of its own.
class TSoundData {
public:
    /// How many copies of one effect may sound at once.
    static constexpr int kVoices = 6;

    /// Starts a copy on a free voice at the effect volume; a copy finished in a voice
    /// frees it. With effects muted, or all six voices sounding, nothing plays.
    void playMe();
    /// Starts a copy beside the voices, even with effects muted, at `rate` / 25 of its own
    /// speed; rates above 25 count as 25 and those below 0 as 1. Nothing calls it.
    void playWithRate(float rate);
    /// Empties the voices whose copy no longer plays, and lets finished free copies go.
    void update();

    std::string id;      ///< the name in the sound list, compared without regard to case
    std::string url;     ///< the resource folder followed by the list's path
    plat::SoundPtr snd;  ///< loaded once with the list; null when it could not be
    std::array<plat::ChannelPtr, kVoices> chn;  ///< each empty or holding one copy
    std::vector<plat::ChannelPtr> freeCopies;   ///< playWithRate's copies, until they end
};

/// One music track of the sound list. Tracks are loaded the first time they are asked for.
class TMusicData {
public:
    /// Loads the track unless it is loaded: streamed, looping when `loop` is 1. A failed
    /// load is tried again at the next request.
    void loadMe();

    std::string id;      ///< the name in the sound list, compared without regard to case
    std::string url;     ///< the resource folder followed by the list's path
    plat::SoundPtr snd;  ///< null until loaded
    int loop = 0;        ///< 1: the track loops; 0: it plays once
    int numer = 0;       ///< its item number in the list, from 1
};

class TGlobalSnd : public TEkran {
public:
    /// Reads the sound list: lists the tracks, loads every effect. A missing music file
    /// raises a notification naming it; a missing effect stays silent.
    void setup();
    void Setup() override { setup(); }
    /// Once a frame: moves the cross-fade on, sets the music volumes and frees the voices
    /// of finished effects.
    void update() override;

    // Effects.

    /// The click of a widget, at most one every 100 ms.
    void click();
    /// Plays the effect; nothing while the effect volume is 0 or the id is unknown.
    void playMySound(const std::string& id);
    void playMySound(TSoundData* sound);
    /// Effects read the effect volume of the settings as they start, so there is
    /// nothing to do here.
    void setSoundVol(float volume) {}
    /// The first effect or track of that id, ignoring case; null when there is none.
    TSoundData* getSoundData(const std::string& id);
    std::shared_ptr<TMusicData> getMusicData(const std::string& id);

    // Music.

    /// Makes the track the current music. The current track, while it plays, goes on
    /// undisturbed; another one playing fades out over about half a second while the new
    /// one fades in. While music is muted the track waits on a paused channel.
    void playMyMusic(const std::string& id);
    void playMyMusic(const std::shared_ptr<TMusicData>& track);
    /// Plays the next of "background-1" to "background-4" in the current profile's turn
    /// (see ProfileCurrMusic) and moves the turn on; nothing without a current profile.
    void playLevelMusic();
    /// Sets the music channels to a new volume. At 0 the music stops; raised from 0, the
    /// current track starts again from its beginning.
    void setMusicVol(float volume);
    /// For the music mute box: the settings' flag is already flipped when these run.
    void MuteMusic();
    void UnMuteMusic();
    /// Around a suspension of the application. Effects are never paused.
    void pauseSounds();
    void resumeSounds();
    /// The music of a level's background; every background has the same.
    int GetMusicNumberForBackground(int background) { return 0; }
    /// True when there is no new channel or it does not play.
    bool mustPlayNewMusic() const;
    bool IsNewChannelPlaying() const;
    bool IsOldChannelPlaying() const;

    // Music operations that the game does not use.

    /// Loads the n-th track of the list (from 1) even when it is loaded already.
    void _setupExctMusic(int number);
    void StopOldChannel();
    /// Pauses, or stops, each music channel that plays.
    void stopAllMusic();
    void stopMusic();
    /// Resumes the new channel, or asks for the current track again when it has none.
    void playMusicBack();
    /// Makes the new channel the old one, keeping the weights.
    void hideMusic();
    /// Plays one of the variants "background-N_V" of background n (1 to 10), another
    /// than the last one chosen where the background has several.
    void PlayMusicByBackground(int background);
    /// The item number of the current track, 0 without one.
    int getActMusicN() const;
    void playMusicByNumber(int number);
    void playLevelSound(int number);
    void winLevel() { playMyMusic("match-win"); }
    void loseLevel() { playMyMusic("match-lost"); }

    std::vector<std::shared_ptr<TMusicData>> musics;  ///< in list order; empty before setup
    std::vector<TSoundData> sounds;                   ///< in list order; empty before setup
    plat::ChannelPtr newMusicCHN;                     ///< the current track's channel
    plat::ChannelPtr oldMusicCHN;                     ///< the channel fading out
    std::shared_ptr<TMusicData> oldMusicData;         ///< the track on the old channel
    std::shared_ptr<TMusicData> newMusicData;         ///< the current track
    float musicSpecVol = 0.5f;  ///< music sounds at the music volume x its weight x this
    float newPer = 0;           ///< weight of the new channel, 0 to 1
    float oldPer = 0;           ///< weight of the old channel, 0 to 1
    float musicVol = 0;         ///< the volume last given to setMusicVol
    int lastClick = 0;          ///< millisecond clock of the last accepted click
    std::string lastMusic;      ///< the id last chosen by PlayMusicByBackground
    int wasMusicPaused = 0;     ///< 1 while muting holds the current track paused

private:
    void _setupMusic();
    void _setupSounds();
    /// A music channel's volume: the music volume x the channel's weight x musicSpecVol.
    float musicLevel(float volume, float weight) const { return volume * weight * musicSpecVol; }
};

extern std::unique_ptr<TGlobalSnd> globalSnd;

/// Where the level music keeps its turn: the current profile's CurrMusic (the number of
/// the next level track, 0 in a new profile), or null while no profile is current. The
/// profiles point it at their field; while it is empty, level music plays nothing.
extern std::function<int*()> ProfileCurrMusic;
