// WAV headers: the length of a clip from its format and data chunks, and the files refused.
#include "engine/audio/wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace {

// Puts wav files together byte by byte and reads their headers, checking the length found and the
// message given for malformed files. The small helpers nest: numbers go into chunks, chunks into a
// RIFF file, and the result is read through a string stream. Numbers are stored lowest byte first,
// as RIFF requires.
std::string u32(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}
std::string u16(std::uint16_t v) { return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; }

std::string fmtChunk(std::uint16_t encoding, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    // Bytes in one frame, which is one sample for each channel: 2 channels of 16 bits give 4, and
    // at 22050 Hz the byte rate is 88200.
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    return "fmt " + u32(16) + u16(encoding) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(bits);
}

// The size counts the four letters "WAVE" and the chunks, but not the eight bytes before them.
std::string riff(const std::string& chunks) { return "RIFF" + u32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }

eng::WavFormat read(const std::string& bytes) {
    std::istringstream in(bytes);
    return eng::readWavHeader(in);
}

TEST(Wav, LengthComesFromTheFormatAndDataChunks) {
    EXPECT_DOUBLE_EQ(read(eng::encodeWav(8000, 0.5, 440)).seconds(), 0.5);
    EXPECT_DOUBLE_EQ(read(eng::encodeWav(44100, 2.0)).seconds(), 2.0);

    // Stereo 16-bit at 22050 Hz, 11025 frames, behind an odd-sized chunk that is padded.
    const std::string data(11025 * 4, '\0');
    // The size says 3 and leaves out the padding byte. A reader that skipped only 3 bytes would
    // look for the next chunk one byte too early.
    const std::string list = "LIST" + u32(3) + "abc" + '\0';
    const eng::WavFormat stereo = read(riff(list + fmtChunk(1, 2, 22050, 16) + "data" + u32(static_cast<std::uint32_t>(data.size())) + data));
    EXPECT_EQ(stereo.channels, 2);
    EXPECT_EQ(stereo.sampleRate, 22050);
    EXPECT_EQ(stereo.bitsPerSample, 16);
    // 44100 data bytes at 88200 bytes a second make 0.5 s.
    EXPECT_DOUBLE_EQ(stereo.seconds(), 0.5);
}

TEST(Wav, RefusesFilesThatAreNotPcmWave) {
    const std::string data(16, '\0');
    const struct {
        const char* what;
        // Held as a std::string because the sizes contain zero bytes, at which a plain C string
        // would end.
        std::string bytes;
        const char* message;
    } cases[] = {
        {"empty", "", "not a RIFF WAVE file"},
        {"another RIFF kind", "RIFF" + u32(4) + "AVI ", "not a RIFF WAVE file"},
        {"compressed", riff(fmtChunk(85, 1, 8000, 16) + "data" + u32(16) + data), "encoding 85 is not PCM"},
        {"data first", riff("data" + u32(16) + data + fmtChunk(1, 1, 8000, 16)), "data chunk comes before the format chunk"},
        {"no data", riff(fmtChunk(1, 1, 8000, 16)), "no data chunk"},
        {"no format", riff("LIST" + u32(2) + "ab"), "no format chunk"},
        {"cut short", riff(fmtChunk(1, 1, 8000, 16) + "data" + u32(1000) + data), "data chunk claims 1000 bytes but the file holds 16"},
        {"zero rate", riff(fmtChunk(1, 1, 0, 16) + "data" + u32(16) + data), "zero channels, rate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            read(c.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const eng::WavError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
