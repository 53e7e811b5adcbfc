#pragma once
// The mixer behind audio.h: sounds, the voices that play them and the sum of all voices
// into the device's buffer. The device calls `Mixer::mix` on its own thread while the
// caller of audio.h changes voices on the main thread, each under the device's lock.
// Internal to the platform layer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_decode.h"

namespace plat {

/// A sound as audio.h hands it out: decoded whole, or streamed from its file.
struct Sound {
    bool loop = false;
    int rate = detail::kMixRate;  ///< frames a second of `pcm`, or of the streamed file
    std::int64_t frames = 0;      ///< length in those frames
    detail::Pcm pcm;              ///< whole sounds
    std::string streamPath;       ///< streamed sounds: each voice decodes its own copy

    bool streamed() const { return !streamPath.empty(); }
};

}  // namespace plat

namespace plat::detail {

enum class VoiceState { Paused, Playing, Ended };

/// One playing copy of a sound.
class Voice {
public:
    /// A voice at the sound's start, paused. A streamed sound gets a decoder of its own
    /// only when `decode` is set: a voice that no device will hear only keeps time.
    Voice(std::shared_ptr<const Sound> sound, bool decode);

    VoiceState state = VoiceState::Paused;
    float volume = 1;

    /// Playback speed, 1 for the sound's own rate.
    void setRate(float rate);

    /// Adds `frames` output frames of this voice into `mix` (interleaved stereo). Ends the
    /// voice when a sound without loop runs out.
    void mixInto(float* mix, int frames);
    /// Moves on by `frames` output frames without making sound, for a voice that no device
    /// plays: it keeps the same time as one that a device would play.
    void skip(double frames);

private:
    struct Frame {
        float left, right;
    };
    // The frames at floor(pos) and after it; false when the sound has run out.
    bool framesAt(Frame& a, Frame& b);
    // Streams: drops the frames before the position and decodes the next block.
    void refill();

    std::shared_ptr<const Sound> sound_;
    std::unique_ptr<Decoder> decoder_;
    std::vector<std::int16_t> block_;  ///< streams: decoded frames, the position indexes them
    int blockFrames_ = 0;
    bool decoderDone_ = false;
    double pos_ = 0;   ///< source frames from the start (whole) or from block_'s start
    double step_ = 1;  ///< source frames per output frame
};

/// Sums the playing voices. Voices register themselves and leave before they die.
class Mixer {
public:
    void add(Voice* voice);
    void remove(Voice* voice);
    /// Fills `frames` stereo frames.
    void mix(std::int16_t* out, int frames);

private:
    std::vector<Voice*> voices_;
    std::vector<float> sum_;
};

}  // namespace plat::detail
