#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace plat::detail {

namespace {
// A streamed voice decodes this many frames at a time (about 46 ms), so a refill on the
// audio thread costs a fraction of a millisecond and the block stays small.
constexpr int kStreamBlockFrames = 2048;
constexpr float kMaxRate = 16;
}  // namespace

Voice::Voice(std::shared_ptr<const Sound> sound, bool decode) : sound_(std::move(sound)) {
    setRate(1);
    if (!sound_->streamed()) return;
    if (decode) {
        std::string error;
        decoder_ = OpenDecoder(sound_->streamPath, error);
    }
    if (!decoder_) {
        decoderDone_ = true;  // a voice that only keeps time, or a file gone since it loaded
        return;
    }
    block_.resize(static_cast<std::size_t>(kStreamBlockFrames) * 2);
    refill();  // the first block is ready before the device asks for it
}

void Voice::setRate(float rate) {
    rate = std::clamp(rate, 0.0f, kMaxRate);
    step_ = static_cast<double>(rate) * sound_->rate / kMixRate;
}

void Voice::refill() {
    const int keep = static_cast<int>(std::min<double>(pos_, blockFrames_));
    std::memmove(block_.data(), block_.data() + 2 * static_cast<std::ptrdiff_t>(keep),
                 sizeof(std::int16_t) * 2 * (blockFrames_ - keep));
    blockFrames_ -= keep;
    pos_ -= keep;
    std::int16_t* free = block_.data() + 2 * static_cast<std::ptrdiff_t>(blockFrames_);
    const int space = kStreamBlockFrames - blockFrames_;
    int got = decoder_->read(free, space);
    // A looping track carries on from its first frame in the same block: no gap.
    if (got == 0 && sound_->loop && decoder_->rewind()) got = decoder_->read(free, space);
    if (got == 0) decoderDone_ = true;
    blockFrames_ += got;
}

bool Voice::framesAt(Frame& a, Frame& b) {
    const std::int16_t* samples;
    std::int64_t i, j;
    if (sound_->streamed()) {
        // The frame after the position must be in the block too, for the interpolation.
        while (static_cast<std::int64_t>(pos_) + 1 >= blockFrames_ && !decoderDone_) refill();
        i = static_cast<std::int64_t>(pos_);
        if (i >= blockFrames_) return false;
        j = std::min<std::int64_t>(i + 1, blockFrames_ - 1);
        samples = block_.data();
    } else {
        const std::int64_t length = sound_->pcm.frames();
        i = static_cast<std::int64_t>(pos_);
        if (i >= length) {
            if (!sound_->loop || length == 0) return false;
            pos_ = std::fmod(pos_, static_cast<double>(length));
            i = static_cast<std::int64_t>(pos_);
        }
        j = i + 1 < length ? i + 1 : (sound_->loop ? 0 : i);
        samples = sound_->pcm.samples.data();
    }
    a = {static_cast<float>(samples[2 * i]), static_cast<float>(samples[2 * i + 1])};
    b = {static_cast<float>(samples[2 * j]), static_cast<float>(samples[2 * j + 1])};
    return true;
}

void Voice::mixInto(float* mix, int frames) {
    for (std::ptrdiff_t n = 0; n < frames && state == VoiceState::Playing; ++n) {
        Frame a, b;
        if (!framesAt(a, b)) {
            state = VoiceState::Ended;
            return;
        }
        const float t = static_cast<float>(pos_ - std::floor(pos_));
        mix[2 * n] += (a.left + (b.left - a.left) * t) * volume;
        mix[2 * n + 1] += (a.right + (b.right - a.right) * t) * volume;
        pos_ += step_;
    }
}

void Voice::skip(double frames) {
    if (state != VoiceState::Playing) return;
    pos_ += frames * step_;
    const double length = static_cast<double>(sound_->frames);
    if (pos_ < length) return;
    if (sound_->loop && length > 0) {
        pos_ = std::fmod(pos_, length);
    } else {
        state = VoiceState::Ended;
    }
}

void Mixer::add(Voice* voice) {
    voices_.push_back(voice);
}

void Mixer::remove(Voice* voice) {
    std::erase(voices_, voice);
}

void Mixer::mix(std::int16_t* out, int frames) {
    sum_.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    for (Voice* voice : voices_) {
        if (voice->state == VoiceState::Playing) voice->mixInto(sum_.data(), frames);
    }
    for (std::size_t i = 0; i < sum_.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lrint(std::clamp(sum_[i], -32768.0f, 32767.0f)));
}

}  // namespace plat::detail
