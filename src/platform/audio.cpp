#include "platform/audio.h"

#include <algorithm>

#include "platform/audio_mixer.h"
#include "platform/backend.h"
#include "platform/clock.h"

namespace plat::detail {

namespace {

// The mixer and the device it plays on. Channels and the device's callback share it, so
// it outlives whichever of them goes last, in whatever order the program ends.
struct AudioCore {
    Backend* device = nullptr;  ///< null without a device, and once the backend let go
    Mixer mixer;
};

// Travels with the device's callback: when the backend drops the callback, it has closed
// the device, and nothing must lock it any more.
struct DeviceLink {
    std::shared_ptr<AudioCore> core;
    ~DeviceLink() { core->device = nullptr; }
};

std::shared_ptr<AudioCore> openCore() {
    auto core = std::make_shared<AudioCore>();
    auto link = std::make_shared<DeviceLink>(DeviceLink{core});
    Backend& backend = detail::backend();
    const bool opened = backend.openAudio(kMixRate, [link](std::int16_t* samples, int frames) {
        link->core->mixer.mix(samples, frames);
    });
    if (opened) core->device = &backend;
    return core;
}

// Opened on first use: the first sound loaded, or the first question about the device.
const std::shared_ptr<AudioCore>& audioCore() {
    static const std::shared_ptr<AudioCore> core = openCore();
    return core;
}

// Keeps the device's callback out while a voice changes; does nothing without a device.
class AudioLock {
public:
    explicit AudioLock(AudioCore& core) : device_(core.device) {
        if (device_) device_->lockAudio();
    }
    ~AudioLock() {
        if (device_) device_->unlockAudio();
    }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    Backend* device_;
};

}  // namespace

}  // namespace plat::detail

namespace plat {

using detail::AudioLock;
using detail::VoiceState;

struct Channel {
    Channel(std::shared_ptr<detail::AudioCore> audio, const SoundPtr& sound)
        : core(std::move(audio)), voice(sound, core->device != nullptr) {
        if (!core->device) return;
        AudioLock lock(*core);
        core->mixer.add(&voice);
    }
    ~Channel() {
        AudioLock lock(*core);
        core->mixer.remove(&voice);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Without a device the voice only keeps time: brings it up to the clock.
    void settle() {
        if (core->device || voice.state != VoiceState::Playing) return;
        const int now = Millisecs();
        voice.skip((now - clockMark) * (detail::kMixRate / 1000.0));
        clockMark = now;
    }

    std::shared_ptr<detail::AudioCore> core;
    detail::Voice voice;
    int clockMark = 0;  ///< without a device: the clock when the voice was last settled
};

SoundPtr LoadSound(const std::string& path, bool loop, bool stream) {
    detail::audioCore();
    auto sound = std::make_shared<Sound>();
    sound->loop = loop;
    std::string error;
    if (stream) {
        const auto decoder = detail::OpenDecoder(path, error);
        if (!decoder) return nullptr;
        sound->rate = decoder->rate();
        sound->frames = decoder->frames();
        sound->streamPath = path;
    } else {
        if (!detail::DecodeWhole(path, sound->pcm, error)) return nullptr;
        sound->frames = sound->pcm.frames();
    }
    return sound;
}

ChannelPtr CueSound(const SoundPtr& sound) {
    if (!sound) return nullptr;
    return std::make_shared<Channel>(detail::audioCore(), sound);
}

ChannelPtr PlaySound(const SoundPtr& sound) {
    ChannelPtr channel = CueSound(sound);
    ResumeChannel(channel);
    return channel;
}

void ResumeChannel(const ChannelPtr& channel) {
    if (!channel) return;
    AudioLock lock(*channel->core);
    if (channel->voice.state != VoiceState::Paused) return;
    channel->voice.state = VoiceState::Playing;
    if (!channel->core->device) channel->clockMark = Millisecs();
}

void PauseChannel(const ChannelPtr& channel) {
    if (!channel) return;
    AudioLock lock(*channel->core);
    channel->settle();
    if (channel->voice.state == VoiceState::Playing) channel->voice.state = VoiceState::Paused;
}

void StopChannel(const ChannelPtr& channel) {
    if (!channel) return;
    AudioLock lock(*channel->core);
    channel->voice.state = VoiceState::Ended;
}

void SetChannelVolume(const ChannelPtr& channel, float volume) {
    if (!channel) return;
    AudioLock lock(*channel->core);
    channel->settle();
    if (channel->voice.state != VoiceState::Ended)
        channel->voice.volume = std::clamp(volume, 0.0f, 1.0f);
}

void SetChannelRate(const ChannelPtr& channel, float rate) {
    if (!channel) return;
    AudioLock lock(*channel->core);
    channel->settle();  // the time so far played at the old rate
    channel->voice.setRate(rate);
}

bool ChannelPlaying(const ChannelPtr& channel) {
    if (!channel) return false;
    AudioLock lock(*channel->core);
    channel->settle();
    return channel->voice.state == VoiceState::Playing;
}

float ChannelVolume(const ChannelPtr& channel) {
    if (!channel) return 0;
    AudioLock lock(*channel->core);
    return channel->voice.volume;
}

bool AudioAvailable() {
    return detail::audioCore()->device != nullptr;
}

}  // namespace plat
