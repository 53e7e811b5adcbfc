#pragma once
// Reading sound files: Ogg Vorbis through libvorbisfile and WAV through our own parser.
// A decoder hands out interleaved stereo 16-bit frames at the file's own rate, so the
// same code decodes an effect whole and streams a track block by block. Internal to the
// platform layer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::detail {

/// The rate the mixer runs at and every whole sound is converted to.
inline constexpr int kMixRate = 44100;

class Decoder {
public:
    virtual ~Decoder() = default;
    /// Frames a second of the file.
    virtual int rate() const = 0;
    /// Length in frames; 0 when the file does not tell.
    virtual std::int64_t frames() const = 0;
    /// Reads up to `frames` stereo frames into `out` (two samples each). Fewer only at
    /// the end of the file or on a read error; 0 once nothing is left.
    virtual int read(std::int16_t* out, int frames) = 0;
    /// Goes back to the first frame. False when the file cannot seek.
    virtual bool rewind() = 0;
};

/// Opens an Ogg Vorbis or WAV file, told apart by its first bytes. Null, with the
/// reason in `error`, when the file is missing or not a sound we can read.
std::unique_ptr<Decoder> OpenDecoder(const std::string& path, std::string& error);

/// Interleaved stereo 16-bit samples at kMixRate.
struct Pcm {
    std::vector<std::int16_t> samples;
    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size() / 2); }
};

/// Decodes a whole file and converts it to kMixRate. False, with the reason, on failure.
bool DecodeWhole(const std::string& path, Pcm& pcm, std::string& error);

/// Converts stereo frames at `fromRate` to kMixRate by linear interpolation.
std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& stereo, int fromRate);

}  // namespace plat::detail
