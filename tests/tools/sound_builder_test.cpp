// The sound builder: instruments in tune, loops folded seamlessly, chords spelled right, and the
// clips the build wrote into assets/audio in the form the game needs: 44.1 kHz mono 16-bit,
// music long enough and seamless at its loop, nothing clipped, the click exactly as long as the
// transcripts have always timed it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/wav.h"
#include "tools/sound_builder/arrange.h"
#include "tools/sound_builder/instruments.h"
#include "tools/sound_builder/tracks.h"
#include "tools/sound_builder/wav_file.h"

namespace {

using sound::Buffer;
using sound::kRate;

// The fundamental of a stretch of sound, by the peak of its autocorrelation near `expected`.
double pitchOf(const Buffer& b, double from, double to, double expected) {
    const std::size_t start = sound::frameAt(from), end = sound::frameAt(to);
    const int low = static_cast<int>(kRate / (expected * 1.06)), high = static_cast<int>(kRate / (expected / 1.06)) + 1;
    auto corr = [&](int lag) {
        double sum = 0.0;
        for (std::size_t i = start; i + static_cast<std::size_t>(lag) < end; ++i)
            sum += static_cast<double>(b.samples[i]) * b.samples[i + static_cast<std::size_t>(lag)];
        return sum;
    };
    int best = low;
    double bestValue = corr(low);
    for (int lag = low + 1; lag <= high; ++lag)
        if (const double c = corr(lag); c > bestValue) bestValue = c, best = lag;
    // A parabola through the peak and its neighbours finds the period between whole frames.
    const double l = corr(best - 1), r = corr(best + 1);
    const double shift = 0.5 * (l - r) / (l - 2.0 * bestValue + r);
    return kRate / (best + shift);
}

double cents(double f, double reference) { return 1200.0 * std::log2(f / reference); }

TEST(SoundInstruments, PlayInTune) {
    const struct {
        const char* name;
        std::function<Buffer(double)> play;
        std::vector<int> notes;
        double from, to;  // s: the stretch measured
    } cases[] = {
        {"pluck", [](double n) { return sound::pluck(n, 0.6, 0.8f, 7, 0.5); }, {40, 57, 69, 81, 88}, 0.05, 0.4},
        {"electric piano", [](double n) { return sound::electricPiano(n, 0.6, 0.8f); }, {57, 69, 81}, 0.05, 0.4},
        {"pad", [](double n) { return sound::pad(n, 1.0, 0.8f); }, {48, 60, 72}, 0.3, 0.9},
        {"lead", [](double n) { return sound::lead(n, 0.3, 0.8f); }, {69, 81}, 0.03, 0.19},
        {"bass", [](double n) { return sound::bass(n, 0.6, 0.8f); }, {33, 40, 45}, 0.05, 0.5},
        {"brass", [](double n) { return sound::brass(n, 0.6, 0.8f); }, {60, 67, 72}, 0.1, 0.5},
    };
    for (const auto& c : cases)
        for (int note : c.notes) {
            const double f = sound::hertz(note);
            EXPECT_NEAR(cents(pitchOf(c.play(note), c.from, c.to, f), f), 0.0, 5.0) << c.name << " note " << note;
        }
}

TEST(SoundArranging, ChordsAreSpelledInClosePositionAboveTheLowNote) {
    EXPECT_EQ(sound::chordNotes("C", 60), (std::vector<int>{60, 64, 67}));
    EXPECT_EQ(sound::chordNotes("Am", 60), (std::vector<int>{60, 64, 69}));
    EXPECT_EQ(sound::chordNotes("G7", 55), (std::vector<int>{55, 59, 62, 65}));
    EXPECT_EQ(sound::chordNotes("F#m", 60), (std::vector<int>{61, 66, 69}));
    EXPECT_EQ(sound::rootOf("E", 33), 40);
    EXPECT_EQ(sound::rootOf("Bb", 33), 34);
    EXPECT_THROW(sound::chordNotes("H", 60), std::invalid_argument);
    EXPECT_THROW(sound::chordNotes("Cwhat", 60), std::invalid_argument);
}

TEST(SoundArranging, ALoopCarriesItsTailOntoItsStart) {
    Buffer b(1.5);
    b.samples[sound::frameAt(1.2)] = 0.5f;  // rings on past the loop's end at 1 s
    b.samples[10] = 0.25f;
    sound::wrapLoop(b, 1.0);
    EXPECT_EQ(b.size(), sound::frameAt(1.0));
    EXPECT_FLOAT_EQ(b.samples[sound::frameAt(0.2)], 0.5f);
    EXPECT_FLOAT_EQ(b.samples[10], 0.25f);
}

// The samples of a mono 16-bit WAV file, and its format.
struct Wav {
    eng::WavFormat format;
    std::vector<float> samples;
};

Wav readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    Wav w;
    w.format = eng::readWavHeader(in);
    std::vector<char> bytes(w.format.dataBytes);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1]) << 8);
        w.samples.push_back(static_cast<float>(v) / 32768.0f);
    }
    return w;
}

double rms(const std::vector<float>& v, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(v[i]) * v[i];
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from)));
}

TEST(GameSounds, TheBuiltClipsAreWhatTheGameNeeds) {
    const struct {
        const char* name;
        double minSeconds, maxSeconds;
        bool loops;
    } clips[] = {
        {"MainMenu", 30.0, 60.0, true}, {"GamePlay", 30.0, 60.0, true},       {"Tavi_BGM", 30.0, 60.0, true},
        {"LevelComplete", 1.5, 4.0, false}, {"LevelFail", 1.5, 4.0, false}, {"splash", 0.8, 2.5, false},
        {"button", 0.08, 0.08, false},
    };
    for (const auto& c : clips) {
        SCOPED_TRACE(c.name);
        const Wav w = readWav(std::string(TRUCK_SOURCE_DIR) + "/assets/audio/" + c.name + ".wav");
        EXPECT_EQ(w.format.sampleRate, 44100);
        EXPECT_EQ(w.format.channels, 1);
        EXPECT_EQ(w.format.bitsPerSample, 16);
        EXPECT_GE(w.format.seconds(), c.minSeconds - 1e-9);
        EXPECT_LE(w.format.seconds(), c.maxSeconds + 1e-9);
        ASSERT_GT(w.samples.size(), 100u);

        // Nothing at full scale, and loud enough to be heard.
        const float peak = std::max(*std::max_element(w.samples.begin(), w.samples.end()),
                                    -*std::min_element(w.samples.begin(), w.samples.end()));
        EXPECT_LT(peak, 0.99f);
        const double level = 20.0 * std::log10(rms(w.samples, 0, w.samples.size()));
        EXPECT_GT(level, -32.0);
        EXPECT_LT(level, -10.0);

        if (c.loops) {
            // The end runs into the start: no step across the seam steeper than the music's own.
            std::vector<float> steps;
            for (std::size_t i = 1; i < w.samples.size(); ++i) steps.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
            std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000), steps.end());
            const float steep = steps[steps.size() * 999 / 1000];
            EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), steep);
        }
    }
}

TEST(GameSounds, TheBuiltClipsAreTheBuildersOwn) {
    // The cheap ones, rendered again: the files are not left over from an older builder.
    for (const sound::Track& t : sound::tracks()) {
        if (t.name != "button" && t.name != "splash") continue;
        std::ifstream in(std::string(TRUCK_SOURCE_DIR) + "/assets/audio/" + t.name + ".wav", std::ios::binary);
        const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(file == sound::encode(t.render())) << t.name;
    }
}

}  // namespace
