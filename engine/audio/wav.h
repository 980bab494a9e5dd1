// WAV files: the header facts the engine needs (a clip's length) without decoding samples, and
// a small writer for generated sounds and tests.
#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <stdexcept>
#include <string>

namespace eng {

class WavError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WavFormat {
    int encoding = 0;            // 1 integer PCM, 3 float PCM, 0xFFFE extensible
    int channels = 0;
    int sampleRate = 0;          // frames per second
    int bitsPerSample = 0;
    int blockAlign = 0;          // bytes per frame, all channels
    std::uint64_t dataBytes = 0; // size of the sample data

    double seconds() const;
};

// Reads a RIFF WAVE header up to its data chunk. Throws WavError saying what is wrong: not a
// RIFF WAVE file, an encoding other than PCM, a format or data chunk missing or cut short.
WavFormat readWavHeader(std::istream& in);

// A mono 16-bit PCM WAV file of `seconds` (rounded to whole frames) holding a sine tone of
// `hertz` at `amplitude` (0 to 1); hertz 0 gives silence.
std::string encodeWav(int sampleRate, double seconds, double hertz = 0.0, double amplitude = 0.25);
// A mono 16-bit PCM WAV file of the samples, each clamped to -1 to 1.
std::string encodeWav(int sampleRate, std::span<const float> samples);

}  // namespace eng
