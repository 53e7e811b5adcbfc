#pragma once
// Sounds and channels. Effects are decoded whole when they load; music is streamed
// from its file while it plays, so two tracks can cross-fade without holding either in
// memory. With no audio device everything works and nothing is heard.

#include <memory>
#include <string>

namespace plat {

struct Sound;    // decoded or streamable audio
struct Channel;  // one playing copy of a sound
using SoundPtr = std::shared_ptr<Sound>;
using ChannelPtr = std::shared_ptr<Channel>;

/// Loads an Ogg Vorbis or WAV file. `stream` keeps it on disk and decodes while it
/// plays. Null when the file cannot be read or decoded.
SoundPtr LoadSound(const std::string& path, bool loop, bool stream = false);

/// A new channel with the sound ready at its start, paused. Null for a null sound.
ChannelPtr CueSound(const SoundPtr& sound);
/// A new channel that starts playing at once.
ChannelPtr PlaySound(const SoundPtr& sound);

// A stopped channel, or one whose sound has played to its end, stays silent: resuming
// it, pausing it or changing its volume has no effect. Dropping the last reference to a
// channel stops it. Every function accepts a null channel and then does nothing.
void ResumeChannel(const ChannelPtr& channel);
void PauseChannel(const ChannelPtr& channel);
void StopChannel(const ChannelPtr& channel);
/// 0 to 1, effective at once.
void SetChannelVolume(const ChannelPtr& channel, float volume);
/// 1 is the sound's own rate.
void SetChannelRate(const ChannelPtr& channel, float rate);
/// True only while the channel sounds: false when paused, stopped or finished.
bool ChannelPlaying(const ChannelPtr& channel);
/// The volume last set on the channel (1 until set); 0 for a null channel.
float ChannelVolume(const ChannelPtr& channel);

/// True when an audio device is open.
bool AudioAvailable();

}  // namespace plat
