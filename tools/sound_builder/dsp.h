// The sound builder's signal pieces: a mono sample buffer, a repeatable noise source, filters,
// a room reverb, and the finishing steps (seamless loops, peak level).
#pragma once

#include <cstdint>
#include <vector>

namespace sound {

inline constexpr int kRate = 44100;  // frames per second of every clip
inline constexpr double kPi = 3.14159265358979323846;

// Mono samples at kRate, nominally within -1 to 1.
struct Buffer {
    std::vector<float> samples;

    explicit Buffer(double seconds = 0.0);
    std::size_t size() const { return samples.size(); }
    double seconds() const { return static_cast<double>(samples.size()) / kRate; }
    // Adds `other` from `at` seconds on, scaled by gain; the buffer grows as needed.
    void mix(const Buffer& other, double at = 0.0, float gain = 1.0f);
    // Adds one sample at frame i, growing as needed.
    void add(std::size_t i, float v);
};

// Frame index of a time in seconds.
std::size_t frameAt(double seconds);
// Hertz of a MIDI note number (69 = A4 = 440 Hz).
double hertz(double note);

// White noise from -1 to 1, the same for the same seed (xorshift).
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    float next();
    double uniform();  // 0 to 1

private:
    std::uint64_t state_;
};

// A two-pole filter (the usual biquad forms).
class Biquad {
public:
    static Biquad lowpass(double hz, double q = 0.7071);
    static Biquad highpass(double hz, double q = 0.7071);
    static Biquad bandpass(double hz, double q);
    // Keeps the state, changes the response (for sweeps).
    void setLowpass(double hz, double q = 0.7071);
    float run(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Runs a filter over a whole buffer.
void filter(Buffer& buffer, Biquad f);

// A plate-like room: parallel damped combs into series allpasses. Returns only the wet sound,
// `tail` seconds longer than the input.
Buffer reverb(const Buffer& dry, double roomSize, double damping, double tail);

// Folds everything after `length` seconds back onto the beginning, so that a clip that loops
// carries the ringing of its last notes into its first ones without a break, then cuts it there.
void wrapLoop(Buffer& buffer, double length);
// Rounds the corners of a soft limit: samples pass unchanged up to `knee`, then bend towards 1.
void softLimit(Buffer& buffer, float knee = 0.8f);
// Scales the buffer so that its highest peak is `peak`.
void normalize(Buffer& buffer, float peak);
// Short fades at both ends (clips that do not loop).
void fadeEnds(Buffer& buffer, double in, double out);

}  // namespace sound
