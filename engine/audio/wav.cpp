/*
 * Reads just enough of a WAV stream to know its format and data size, and writes mono 16-bit files
 * in memory. The reader walks the chunks in file order, skipping unknown ones, and stops at the
 * data chunk without reading samples. Both encoders build the header with wavHeader and then
 * append samples; numbers are read and written byte by byte, low byte first, so the host's byte
 * order does not matter.
 */
#include "engine/audio/wav.h"

#include <algorithm>

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

std::uint32_t le32(const unsigned char* b) {
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 128 or more
    // would be shifted into the sign bit. Bytes 44 AC 00 00 (hex) give 44100.
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}
std::uint16_t le16(const unsigned char* b) { return static_cast<std::uint16_t>(b[0] | b[1] << 8); }

bool readBytes(std::istream& in, unsigned char* out, std::size_t n) {
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    // A short read counts as failure even if some bytes arrived.
    return static_cast<std::size_t>(in.gcount()) == n;
}

// Bytes left in the stream from here; the stream stays where it was.
std::uint64_t remaining(std::istream& in) {
    const auto here = in.tellg();
    // When the position cannot be told, the largest value makes the caller's size check pass.
    if (here < 0) return UINT64_MAX;
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    in.seekg(here);
    return end < here ? 0 : static_cast<std::uint64_t>(end - here);
}

void put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

}  // namespace

double WavFormat::seconds() const {
    // A default format has zeros here and gives length 0 instead of a division by zero.
    if (sampleRate <= 0 || blockAlign <= 0) return 0.0;
    // The integer division drops an incomplete last frame: 7 bytes at 4 per frame count as 1
    // frame.
    return static_cast<double>(dataBytes / static_cast<std::uint64_t>(blockAlign)) / sampleRate;
}

WavFormat readWavHeader(std::istream& in) {
    std::array<unsigned char, 12> riff{};
    // Bytes 4 to 7, the size the file states for itself, are not checked.
    if (!readBytes(in, riff.data(), riff.size()) || std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff.data() + 8), 4) != "WAVE")
        throw WavError("not a RIFF WAVE file");
    WavFormat format;
    bool haveFormat = false;
    for (;;) {
        std::array<unsigned char, 8> head{};
        if (!readBytes(in, head.data(), head.size()))
            throw WavError(haveFormat ? "no data chunk" : "no format chunk");
        const std::string_view id(reinterpret_cast<char*>(head.data()), 4);
        const std::uint32_t size = le32(head.data() + 4);
        if (id == "fmt ") {
            if (size < 16) throw WavError(fmt::format("format chunk of {} bytes is too short", size));
            std::array<unsigned char, 16> f{};
            if (!readBytes(in, f.data(), f.size())) throw WavError("format chunk is cut short");
            format.encoding = le16(f.data());
            format.channels = le16(f.data() + 2);
            // A rate of 2^31 or more turns negative in the cast and is refused by the check below.
            format.sampleRate = static_cast<int>(le32(f.data() + 4));
            format.blockAlign = le16(f.data() + 12);
            format.bitsPerSample = le16(f.data() + 14);
            if (format.encoding != 1 && format.encoding != 3 && format.encoding != 0xFFFE)
                throw WavError(fmt::format("encoding {} is not PCM", format.encoding));
            if (format.channels <= 0 || format.sampleRate <= 0 || format.blockAlign <= 0 || format.bitsPerSample <= 0)
                throw WavError("format chunk has zero channels, rate, frame size or sample size");
            // Chunks are padded to an even size.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) throw WavError("data chunk comes before the format chunk");
            // Measured right after the chunk head, so it counts from the first sample byte. Chunks
            // behind the samples count too, so the check only catches a file that is too short.
            const std::uint64_t left = remaining(in);
            if (left < size)
                throw WavError(fmt::format("data chunk claims {} bytes but the file holds {}", size, left));
            format.dataBytes = size;
            return format;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
        // A skip beyond the end may fail here or only at the next chunk head, depending on the
        // stream; both report the same message.
        if (!in) throw WavError(haveFormat ? "no data chunk" : "no format chunk");
    }
}

namespace {

// The header of a mono 16-bit PCM file of `frames` frames.
std::string wavHeader(int sampleRate, std::uint32_t frames) {
    const std::uint32_t dataBytes = frames * 2;
    std::string out = "RIFF";
    // Header and samples together, so the encoders append without reallocating.
    out.reserve(44 + dataBytes);
    // The size leaves out the 8 bytes of "RIFF" and of this field itself: 44 - 8 = 36.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // integer PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: 44100 frames of 2 bytes give 88200.
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    return out;
}

}  // namespace

std::string encodeWav(int sampleRate, double seconds, double hertz, double amplitude) {
    // Rounded to the nearest frame: 0.5 s at 22050 gives 11025.
    const auto frames = static_cast<std::uint32_t>(std::llround(seconds * sampleRate));
    std::string out = wavHeader(sampleRate, frames);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2.0 * std::numbers::pi * hertz * i / sampleRate);
        // There is no clamp here, so amplitude has to stay within 0 to 1; 0.25 peaks near 8192.
        // The cast through int16 keeps the two's complement bits, so -1 is stored as FF FF.
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0))));
    }
    return out;
}

std::string encodeWav(int sampleRate, std::span<const float> samples) {
    std::string out = wavHeader(sampleRate, static_cast<std::uint32_t>(samples.size()));
    for (float s : samples) {
        // Scaling by 32767 on both sides keeps the range symmetric: -1 becomes -32767, and -2 is
        // clamped to the same.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

}  // namespace eng
