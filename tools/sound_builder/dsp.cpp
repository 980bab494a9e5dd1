/*
 * Holds the arithmetic on mono samples that the instruments and the mix are built from. Buffers
 * grow when something is mixed past their end, and times in seconds become indices through one
 * rounding function. Filters get their coefficients from a shared design step and then run sample
 * by sample, carrying their own history. The finishing functions change a buffer in place, while
 * the reverb returns a new one.
 */
#include "tools/sound_builder/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound {

Buffer::Buffer(double seconds) : samples(frameAt(seconds), 0.0f) {}

void Buffer::mix(const Buffer& other, double at, float gain) {
    // A negative time lands on frame 0, so the sound starts there whole rather than losing its
    // beginning.
    const std::size_t start = frameAt(at);
    if (samples.size() < start + other.size()) samples.resize(start + other.size(), 0.0f);
    for (std::size_t i = 0; i < other.size(); ++i) samples[start + i] += gain * other.samples[i];
}

void Buffer::add(std::size_t i, float v) {
    if (i >= samples.size()) samples.resize(i + 1, 0.0f);
    samples[i] += v;
}

std::size_t frameAt(double seconds) { return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kRate)); }

double hertz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

float Noise::next() { return static_cast<float>(uniform() * 2.0 - 1.0); }

double Noise::uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The top 53 bits fill a double's precision exactly, so the result can be 0 but stays below 1.
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 53);
}

namespace {

struct Coefficients {
    double b0, b1, b2, a1, a2;
};

// From the analogue prototypes by the bilinear transform (the cookbook forms).
Coefficients design(int kind, double hz, double q) {
    // The clamp keeps the corner between 10 Hz and 19845 Hz, below half the rate, so a sweep or a
    // high setting cannot push the design past its range. `q` must be above zero.
    const double w = 2.0 * kPi * std::clamp(hz, 10.0, 0.45 * kRate) / kRate;
    const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    const double a0 = 1.0 + alpha;
    switch (kind) {
        case 0:  // low pass
            return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
        case 1:  // high pass
            return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
        default:  // band pass, 0 dB at the centre
            return {alpha / a0, 0.0, -alpha / a0, -2 * c / a0, (1 - alpha) / a0};
    }
}

}  // namespace

Biquad Biquad::lowpass(double hz, double q) {
    Biquad f;
    f.setLowpass(hz, q);
    return f;
}

Biquad Biquad::highpass(double hz, double q) {
    Biquad f;
    const Coefficients k = design(1, hz, q);
    f.b0_ = k.b0, f.b1_ = k.b1, f.b2_ = k.b2, f.a1_ = k.a1, f.a2_ = k.a2;
    return f;
}

Biquad Biquad::bandpass(double hz, double q) {
    Biquad f;
    const Coefficients k = design(2, hz, q);
    f.b0_ = k.b0, f.b1_ = k.b1, f.b2_ = k.b2, f.a1_ = k.a1, f.a2_ = k.a2;
    return f;
}

// Only the coefficients change; clearing the history here would click in the middle of a sweep.
void Biquad::setLowpass(double hz, double q) {
    const Coefficients k = design(0, hz, q);
    b0_ = k.b0, b1_ = k.b1, b2_ = k.b2, a1_ = k.a1, a2_ = k.a2;
}

float Biquad::run(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must be moved before the newer one replaces it.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return static_cast<float>(y);
}

// The filter is taken by value, so the caller's copy keeps its history and can be used again from
// the same state.
void filter(Buffer& buffer, Biquad f) {
    for (float& s : buffer.samples) s = f.run(s);
}

Buffer reverb(const Buffer& dry, double roomSize, double damping, double tail) {
    // Delay lengths in frames at 44.1 kHz, mutually prime-ish so the echoes do not line up.
    constexpr std::array<std::size_t, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    constexpr std::array<std::size_t, 4> kAllpasses{556, 441, 341, 225};
    // Room sizes from 0 to 1 give 0.7 to 0.98; 0.6 gives 0.868. At 1 or more the combs would no
    // longer die away.
    const float feedback = static_cast<float>(0.7 + 0.28 * roomSize);
    const float damp = static_cast<float>(0.4 * damping);
    struct Line {
        std::vector<float> data;
        std::size_t at = 0;
        float store = 0.0f;
    };
    std::vector<Line> combs, allpasses;
    for (std::size_t n : kCombs) combs.push_back({std::vector<float>(n, 0.0f)});
    for (std::size_t n : kAllpasses) allpasses.push_back({std::vector<float>(n, 0.0f)});

    Buffer wet(dry.seconds() + tail);
    for (std::size_t i = 0; i < wet.size(); ++i) {
        const float in = (i < dry.size() ? dry.samples[i] : 0.0f) * 0.015f;
        float out = 0.0f;
        for (Line& c : combs) {
            const float y = c.data[c.at];
            // A one-pole low pass inside the loop: each trip round the comb dulls the echo, so
            // high frequencies fade sooner than low ones.
            c.store = y * (1.0f - damp) + c.store * damp;
            c.data[c.at] = in + c.store * feedback;
            c.at = (c.at + 1) % c.data.size();
            out += y;
        }
        // The allpasses run in series, each taking the last one's output, which thickens the
        // echoes from the combs.
        for (Line& a : allpasses) {
            const float y = a.data[a.at];
            a.data[a.at] = out + y * 0.5f;
            a.at = (a.at + 1) % a.data.size();
            out = y - out;
        }
        wet.samples[i] = out;
    }
    return wet;
}

void wrapLoop(Buffer& buffer, double length) {
    const std::size_t n = frameAt(length);
    if (buffer.size() < n) buffer.samples.resize(n, 0.0f);
    // The modulo lets a tail longer than the loop fold over several times. With n = 4, frames 4
    // and 8 both land on frame 0. `length` must come to at least one frame if the buffer holds
    // anything.
    for (std::size_t i = n; i < buffer.size(); ++i) buffer.samples[(i - n) % n] += buffer.samples[i];
    buffer.samples.resize(n);
}

void softLimit(Buffer& buffer, float knee) {
    for (float& s : buffer.samples) {
        const float a = std::abs(s);
        if (a <= knee) continue;
        // With knee 0.85, a sample of 1.0 gives over = 1 and comes out near 0.964. The curve
        // leaves the knee at slope 1, so there is no corner, and it does not pass 1.
        const float over = (a - knee) / (1.0f - knee);
        s = std::copysign(knee + (1.0f - knee) * std::tanh(over), s);
    }
}

void normalize(Buffer& buffer, float peak) {
    float high = 0.0f;
    for (float s : buffer.samples) high = std::max(high, std::abs(s));
    // Silence has no peak to scale by and stays as it is.
    if (high <= 0.0f) return;
    const float gain = peak / high;
    for (float& s : buffer.samples) s *= gain;
}

void fadeEnds(Buffer& buffer, double in, double out) {
    // Fades longer than the buffer are cut to its size; they may then overlap, and both gains
    // apply. The first and last faded samples become exactly zero.
    const std::size_t n = buffer.size(), a = std::min(n, frameAt(in)), b = std::min(n, frameAt(out));
    for (std::size_t i = 0; i < a; ++i) buffer.samples[i] *= static_cast<float>(i) / static_cast<float>(a);
    for (std::size_t i = 0; i < b; ++i) buffer.samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(b);
}

}  // namespace sound
