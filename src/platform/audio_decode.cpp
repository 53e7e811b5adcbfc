/*
 * Turns Ogg Vorbis and WAV files into interleaved 16-bit stereo frames. OpenDecoder looks at a
 * file's first bytes and hands back one of two decoders, which the caller drains block by block
 * through read until it returns 0, and can start over with rewind. Both decoders leave the sample
 * rate unconverted and only report it; DecodeWhole reads one to its end and passes the result
 * through Resample to reach kMixRate. A file that cannot be opened comes back as a null pointer or
 * false, with the reason in the error string.
 */
#include "platform/audio_decode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>

namespace plat::detail {

namespace {

// Which two of a file's channels become our left and right.
struct StereoPick {
    int left = 0, right = 0;
};

// Clamps before the cast, because converting an out-of-range float to an integer is undefined. A
// full-scale 1.0 arrives as 32768 and becomes 32767.
std::int16_t clampSample(float value) {
    return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f));
}

// ---- Ogg Vorbis -----------------------------------------------------------------

// Vorbis orders its channels L, C, R for three and more but four; keep the front pair.
StereoPick vorbisPick(int channels) {
    if (channels <= 1) return {0, 0};
    // Four channels start with front left and front right, and Vorbis leaves the order above eight
    // to the application, so both cases take the first two; six channels fall through to 0 and 2.
    if (channels == 2 || channels == 4 || channels > 8) return {0, 1};
    return {0, 2};
}

// Owns an open vorbisfile handle; `open` must succeed before anything else is asked.
class OggDecoder final : public Decoder {
public:
    OggDecoder() = default;
    // A copy would share the handle's buffers, and both destructors would clear them.
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;
    ~OggDecoder() override {
        if (open_) ov_clear(&file_);
    }

    bool open(const std::string& path) {
        // On failure ov_fopen closes the file and clears the handle itself.
        open_ = ov_fopen(path.c_str(), &file_) == 0;
        if (!open_) return false;
        const vorbis_info* info = ov_info(&file_, -1);
        rate_ = info ? static_cast<int>(info->rate) : kMixRate;
        // Asks for the length of all links together. A negative answer, as for a stream that
        // cannot seek, is stored as 0, so 0 frames does not prove the file empty.
        const ogg_int64_t total = ov_pcm_total(&file_, -1);
        frames_ = total > 0 ? total : 0;
        return true;
    }

    int rate() const override { return rate_; }
    std::int64_t frames() const override { return frames_; }

    // ov_read may deliver fewer samples than asked for, so this loops until the request is met or
    // the stream ends. Each frame becomes two samples in `out`, whatever the file's channel count.
    int read(std::int16_t* out, int frames) override {
        int done = 0;
        while (done < frames) {
            int link = 0;
            const vorbis_info* info = ov_info(&file_, -1);
            const int channels = info ? std::max(info->channels, 1) : 2;
            const std::size_t wanted = static_cast<std::size_t>(frames - done) * channels;
            if (scratch_.size() < wanted) scratch_.resize(wanted);
            const long bytes =
                ov_read(&file_, reinterpret_cast<char*>(scratch_.data()),
                        static_cast<int>(wanted * sizeof(std::int16_t)), 0, 2, 1, &link);
            if (bytes == OV_HOLE) continue;  // a gap in the data; decoding goes on after it
            // 0 is the end of the stream and the other negative codes are errors; either way the
            // frames gathered so far are still returned.
            if (bytes <= 0) break;
            // The block belongs to `link`, whose channel count may differ in a chained file.
            const vorbis_info* linkInfo = ov_info(&file_, link);
            const int linkChannels = linkInfo ? std::max(linkInfo->channels, 1) : channels;
            const StereoPick pick = vorbisPick(linkChannels);
            const int got = static_cast<int>(bytes / (2L * linkChannels));
            for (std::ptrdiff_t f = 0; f < got; ++f) {
                const std::int16_t* frame = scratch_.data() + f * linkChannels;
                out[2 * (done + f)] = frame[pick.left];
                out[2 * (done + f) + 1] = frame[pick.right];
            }
            done += got;
        }
        return done;
    }

    bool rewind() override { return ov_pcm_seek(&file_, 0) == 0; }

private:
    OggVorbis_File file_{};
    bool open_ = false;
    std::vector<std::int16_t> scratch_;
    int rate_ = kMixRate;
    std::int64_t frames_ = 0;
};

std::unique_ptr<Decoder> openOgg(const std::string& path, std::string& error) {
    auto decoder = std::make_unique<OggDecoder>();
    if (decoder->open(path)) return decoder;
    error = path + ": not a readable Ogg Vorbis file";
    return nullptr;
}

// ---- WAV ------------------------------------------------------------------------

enum class WavEncoding { Unsigned8, Signed16, Signed24, Signed32, Float32, Float64 };

constexpr std::uint16_t kWavPcm = 1;
constexpr std::uint16_t kWavFloat = 3;
constexpr std::uint16_t kWavExtensible = 0xFFFE;

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

class WavDecoder final : public Decoder {
public:
    // The stream must already stand at `dataStart`: nothing here seeks, and the first read begins
    // wherever it is.
    WavDecoder(std::ifstream in, WavEncoding encoding, int channels, int rate,
               std::streamoff dataStart, std::int64_t dataFrames)
        : in_(std::move(in)),
          encoding_(encoding),
          channels_(channels),
          bytesPerSample_(bytesPer(encoding)),
          rate_(rate),
          dataStart_(dataStart),
          frames_(dataFrames),
          left_(dataFrames) {}

    int rate() const override { return rate_; }
    std::int64_t frames() const override { return frames_; }

    int read(std::int16_t* out, int frames) override {
        // Stops at the end of the data chunk, so chunks stored after it are not decoded as sound.
        const int wanted = static_cast<int>(std::min<std::int64_t>(frames, left_));
        const std::size_t frameBytes = static_cast<std::size_t>(channels_) * bytesPerSample_;
        raw_.resize(static_cast<std::size_t>(wanted) * frameBytes);
        in_.read(reinterpret_cast<char*>(raw_.data()), static_cast<std::streamsize>(raw_.size()));
        const int got = static_cast<int>(in_.gcount() / static_cast<std::streamsize>(frameBytes));
        const std::ptrdiff_t right = channels_ > 1 ? 1 : 0;
        for (std::ptrdiff_t f = 0; f < got; ++f) {
            const unsigned char* frame = raw_.data() + f * frameBytes;
            out[2 * f] = sample(frame);
            out[2 * f + 1] = sample(frame + right * bytesPerSample_);
        }
        left_ -= got;
        if (got < wanted) left_ = 0;  // the file ended before its data chunk said
        return got;
    }

    bool rewind() override {
        // Reading up to the file's end can leave the fail bit set, and seekg does not move while
        // it is.
        in_.clear();
        in_.seekg(dataStart_);
        left_ = frames_;
        return static_cast<bool>(in_);
    }

private:
    static int bytesPer(WavEncoding encoding) {
        switch (encoding) {
            case WavEncoding::Unsigned8:
                return 1;
            case WavEncoding::Signed16:
                return 2;
            case WavEncoding::Signed24:
                return 3;
            case WavEncoding::Signed32:
            case WavEncoding::Float32:
                return 4;
            case WavEncoding::Float64:
                return 8;
        }
        return 2;
    }

    std::int16_t sample(const unsigned char* p) const {
        switch (encoding_) {
            case WavEncoding::Unsigned8:
                // Eight-bit WAV is unsigned with silence at 128: 0 becomes -32768 and 255 becomes
                // 32512.
                return static_cast<std::int16_t>((p[0] - 128) * 256);
            case WavEncoding::Signed16:
                return static_cast<std::int16_t>(le16(p));
            case WavEncoding::Signed24:
                // Keeps the upper two of three little-endian bytes and drops the lowest: 0x56,
                // 0x34, 0x12 gives 0x1234.
                return static_cast<std::int16_t>(le16(p + 1));
            case WavEncoding::Signed32:
                return static_cast<std::int16_t>(le16(p + 2));
            case WavEncoding::Float32: {
                const std::uint32_t bits = le32(p);
                float value;
                std::memcpy(&value, &bits, sizeof value);
                return clampSample(value * 32768.0f);
            }
            case WavEncoding::Float64: {
                const std::uint64_t bits = static_cast<std::uint64_t>(le32(p)) |
                                           static_cast<std::uint64_t>(le32(p + 4)) << 32;
                double value;
                std::memcpy(&value, &bits, sizeof value);
                return clampSample(static_cast<float>(value * 32768.0));
            }
        }
        return 0;
    }

    std::ifstream in_;
    WavEncoding encoding_;
    int channels_;
    int bytesPerSample_;
    int rate_;
    std::streamoff dataStart_;
    std::int64_t frames_;
    // Frames of the data chunk still to be read; at 0, read returns 0 until rewind restores the
    // count.
    std::int64_t left_;
    std::vector<unsigned char> raw_;
};

// Walks the chunks in file order, remembers the format and returns at the first data chunk. Each
// break out of the loop leads to the same broken-file error at the end.
std::unique_ptr<Decoder> openWav(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(12);  // past "RIFF", the size and "WAVE"

    bool haveFormat = false;
    std::uint16_t tag = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    while (in) {
        std::array<unsigned char, 8> header{};
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) break;
        const std::uint32_t size = le32(header.data() + 4);
        const std::streamoff start = in.tellg();
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 40> fmt{};
            // A longer format chunk is read only in part, and the seek at the loop's end skips the
            // rest. The basic fields end at byte 16, hence the minimum size.
            in.read(reinterpret_cast<char*>(fmt.data()), std::min<std::uint32_t>(size, 40));
            if (size < 16 || !in) break;
            tag = le16(fmt.data());
            channels = le16(fmt.data() + 2);
            rate = le32(fmt.data() + 4);
            bits = le16(fmt.data() + 14);
            // The extensible form keeps the real code at the start of its sub-format field, in
            // bytes 24 and 25, so the chunk must hold at least 26 bytes. A shorter one keeps the
            // extensible tag and is refused as unsupported.
            if (tag == kWavExtensible && size >= 26) tag = le16(fmt.data() + 24);
            haveFormat = true;
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            // The samples cannot be split into frames before the format is known.
            if (!haveFormat) break;
            WavEncoding encoding;
            if (tag == kWavPcm && bits == 8) {
                encoding = WavEncoding::Unsigned8;
            } else if (tag == kWavPcm && bits == 16) {
                encoding = WavEncoding::Signed16;
            } else if (tag == kWavPcm && bits == 24) {
                encoding = WavEncoding::Signed24;
            } else if (tag == kWavPcm && bits == 32) {
                encoding = WavEncoding::Signed32;
            } else if (tag == kWavFloat && bits == 32) {
                encoding = WavEncoding::Float32;
            } else if (tag == kWavFloat && bits == 64) {
                encoding = WavEncoding::Float64;
            } else {
                error = path + ": unsupported WAV encoding (format " + std::to_string(tag) + ", " +
                        std::to_string(bits) + " bits)";
                return nullptr;
            }
            // Zero channels would make frameBytes 0, and the division below uses it as divisor.
            if (channels == 0 || rate == 0) break;
            // Recorders that stream to disk leave the size open; the file's end decides.
            const std::int64_t available = std::min<std::int64_t>(size, fileSize - start);
            // Only 8, 16, 24, 32 or 64 bits get this far, so the division is exact. Stereo at 16
            // bits gives 4 bytes a frame, and 10 available bytes then hold 2 frames.
            const std::int64_t frameBytes = static_cast<std::int64_t>(channels) * (bits / 8);
            return std::make_unique<WavDecoder>(std::move(in), encoding, channels,
                                                static_cast<int>(rate), start,
                                                available / frameBytes);
        }
        // Seeks from the chunk's start, wherever the parsing stopped: a size of 17 skips 18 bytes.
        // Past the file's end, the next header read fails and ends the loop.
        in.seekg(start + size + (size & 1));  // chunks are padded to an even length
    }
    error = path + ": broken WAV file (no format or no data)";
    return nullptr;
}

}  // namespace

std::unique_ptr<Decoder> OpenDecoder(const std::string& path, std::string& error) {
    std::ifstream probe(path, std::ios::binary);
    if (!probe) {
        error = path + ": cannot open the file";
        return nullptr;
    }
    std::array<char, 12> magic{};
    probe.read(magic.data(), magic.size());
    probe.close();
    if (std::memcmp(magic.data(), "OggS", 4) == 0) return openOgg(path, error);
    if (std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(magic.data() + 8, "WAVE", 4) == 0)
        return openWav(path, error);
    error = path + ": neither an Ogg Vorbis nor a WAV file";
    return nullptr;
}

// Linear interpolation between neighbouring frames, each channel apart. From half of kMixRate the
// step is 0.5, so output frame 3 sits at 1.5 and is the mean of input frames 1 and 2.
std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& stereo, int fromRate) {
    // The code below needs a positive rate and at least one full input frame; anything else comes
    // back as an unchanged copy.
    if (fromRate == kMixRate || fromRate <= 0 || stereo.size() < 2) return stereo;
    const std::int64_t inFrames = static_cast<std::int64_t>(stereo.size() / 2);
    const std::int64_t outFrames = inFrames * kMixRate / fromRate;
    const double step = static_cast<double>(fromRate) / kMixRate;
    std::vector<std::int16_t> out(static_cast<std::size_t>(outFrames) * 2);
    for (std::int64_t n = 0; n < outFrames; ++n) {
        // Computed from n rather than summed up, so rounding errors do not accumulate over a long
        // sound.
        const double pos = n * step;
        const std::int64_t i = static_cast<std::int64_t>(pos);
        // The last frame has no successor and blends with itself.
        const std::int64_t j = std::min(i + 1, inFrames - 1);
        const float t = static_cast<float>(pos - static_cast<double>(i));
        for (int c = 0; c < 2; ++c) {
            const float a = stereo[2 * i + c], b = stereo[2 * j + c];
            out[2 * n + c] = clampSample(std::round(a + (b - a) * t));
        }
    }
    return out;
}

// `pcm` is left untouched if the file cannot be opened. A decoder that stops early still counts as
// success, with the frames it gave.
bool DecodeWhole(const std::string& path, Pcm& pcm, std::string& error) {
    const std::unique_ptr<Decoder> decoder = OpenDecoder(path, error);
    if (!decoder) return false;
    constexpr int kBlockFrames = 4096;
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(decoder->frames()) * 2);
    std::vector<std::int16_t> block(static_cast<std::size_t>(kBlockFrames) * 2);
    while (const int got = decoder->read(block.data(), kBlockFrames))
        samples.insert(samples.end(), block.begin(),
                       block.begin() + 2 * static_cast<std::ptrdiff_t>(got));
    pcm.samples = Resample(samples, decoder->rate());
    return true;
}

}  // namespace plat::detail
