/*
 * Builds WAV and Ogg Vorbis files as byte strings in memory, then writes each to disk in one go.
 * The WAV side lays out the header by hand and converts 16-bit samples to the chosen encoding,
 * while the Ogg side synthesises a tone and runs it through the Vorbis encoder and the Ogg page
 * packer. Both writers return the path they were given, so a call can sit inside the call that
 * loads the file, and both throw when they detect a failure.
 */
#include "audio_fixtures.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace audio_fixtures {

namespace {

// Low byte first, as WAV requires, whatever the byte order of the machine: 0x1234 becomes 34 12.
// Bits above the sixteenth are dropped.
void put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}
void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // Binary mode keeps sample bytes that happen to equal a newline from being translated on
    // platforms that do so.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

std::string WriteWav(const std::string& path, const std::vector<std::int16_t>& samples,
                     int channels, int rate, WavFormat format) {
    const int bytes = format == WavFormat::Unsigned8  ? 1
                      : format == WavFormat::Signed16 ? 2
                      : format == WavFormat::Signed24 ? 3
                                                      : 4;
    std::string data;
    for (const std::int16_t s : samples) {
        switch (format) {
            case WavFormat::Unsigned8:
                // 8-bit WAV samples are unsigned with silence at 128: 12800 becomes 50 + 128 =
                // 178, and -1 becomes 127.
                data += static_cast<char>((s >> 8) + 128);
                break;
            case WavFormat::Signed16:
                put16(data, static_cast<std::uint16_t>(s));
                break;
            case WavFormat::Signed24:
                // Bytes go low to high, so the 16-bit sample fills the upper two and a decoder
                // that keeps those gets it back unchanged.
                data += '\x5A';  // a low byte that must not matter
                put16(data, static_cast<std::uint16_t>(s));
                break;
            case WavFormat::Float32: {
                // Dividing by a power of two is exact in a float, so multiplying by 32768 restores
                // each sample. The range is -1 up to just below 1.
                const float f = s / 32768.0f;
                std::uint32_t bits;
                std::memcpy(&bits, &f, sizeof bits);
                put32(data, bits);
                break;
            }
        }
    }
    std::string file = "RIFF";
    // Counts all that follows this field: "WAVE", the format chunk with its 8-byte head, the data
    // chunk's head and the samples. 16 bytes of samples give 52.
    put32(file, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data.size()));
    file += "WAVEfmt ";
    put32(file, 16);
    // 3 marks float samples and 1 plain integers. This field starts at byte 20 of the file, which
    // the mixer tests overwrite to fake another format.
    put16(file, format == WavFormat::Float32 ? 3 : 1);
    put16(file, static_cast<unsigned>(channels));
    put32(file, static_cast<std::uint32_t>(rate));
    put32(file, static_cast<std::uint32_t>(rate * channels * bytes));
    put16(file, static_cast<unsigned>(channels * bytes));
    put16(file, static_cast<unsigned>(bytes * 8));
    file += "data";
    put32(file, static_cast<std::uint32_t>(data.size()));
    file += data;
    writeBytes(path, file);
    return path;
}

std::vector<std::int16_t> Ramp(int frames, int first) {
    std::vector<std::int16_t> samples;
    for (int f = 0; f < frames; ++f) {
        // The modulo keeps values within 16 bits, so the ramp starts over at 20000. Frame 5 of a
        // ramp from 0 is 5 on the left and -6 on the right.
        samples.push_back(static_cast<std::int16_t>((first + f) % 20000));
        samples.push_back(static_cast<std::int16_t>(-((first + f) % 20000) - 1));
    }
    return samples;
}

std::string WriteOgg(const std::string& path, double seconds, int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, rate, 0.3f) != 0) throw std::runtime_error("vorbisenc");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string bytes;
    ogg_page page;
    // A page only points into memory owned by the stream, so its bytes are copied before the next
    // call on that stream.
    auto takePage = [&] {
        bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    // The three headers go first, and the flush after them closes their page so that the audio
    // starts on a new one, as Vorbis in Ogg demands.
    ogg_stream_packetin(&stream, &codeHeader);
    while (ogg_stream_flush(&stream, &page)) takePage();

    // Rounding matters for lengths given as a quotient: 5000.0 / 44100 times 44100 must give 5000
    // even if the product falls just short.
    const long frames = std::lround(seconds * rate);
    constexpr long kChunk = 1024;
    // 5000 frames go in as four chunks of 1024, one of 904 and one of 0. The empty round is needed
    // to end the stream, so the loop leaves only after it.
    for (long done = 0;;) {
        const long n = std::min(kChunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(kChunk));
        for (long i = 0; i < n; ++i) {
            // Time runs from the start of the file, not of the chunk, so the sine has no jump
            // between chunks.
            const double t = static_cast<double>(done + i) / rate;
            buffer[0][i] = static_cast<float>(0.5 * std::sin(2 * M_PI * 440 * t));
            buffer[1][i] = static_cast<float>(0.5 * std::sin(2 * M_PI * 660 * t));
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));  // 0 ends the stream
        // The encoder looks ahead, so one chunk may yield no block or several; each round drains
        // what is ready.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) takePage();
            }
        }
        if (n == 0) break;
        done += n;
    }
    while (ogg_stream_flush(&stream, &page)) takePage();

    // Torn down in reverse order of set-up, because the block refers to the encoder state and that
    // state to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    writeBytes(path, bytes);
    return path;
}

}  // namespace audio_fixtures
