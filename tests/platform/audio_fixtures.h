#pragma once
// Sound files written by the tests themselves, so each test knows every sample it plays.

#include <cstdint>
#include <string>
#include <vector>

namespace audio_fixtures {

/// How a WAV file stores its samples.
enum class WavFormat { Unsigned8, Signed16, Signed24, Float32 };

/// Writes a WAV file of interleaved 16-bit `samples` (converted to `format`).
std::string WriteWav(const std::string& path, const std::vector<std::int16_t>& samples,
                     int channels, int rate, WavFormat format = WavFormat::Signed16);

/// Stereo frames counting up from `first`, different on the left and the right, so that
/// a frame out of place or a channel swapped shows.
std::vector<std::int16_t> Ramp(int frames, int first = 0);

/// Encodes `seconds` of a stereo sine tone as Ogg Vorbis; the length is exact.
std::string WriteOgg(const std::string& path, double seconds, int rate = 44100);

}  // namespace audio_fixtures
