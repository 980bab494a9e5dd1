#include "app/window/engine_tone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Per-sample factor of a one-pole glide that covers 63% of a step in `seconds`.
float glide(int rate, double seconds) { return static_cast<float>(1.0 - std::exp(-1.0 / (seconds * rate))); }

// Where each gear ends, as a share of the top speed.
constexpr std::array<float, 4> kGearTops{0.2f, 0.42f, 0.68f, 1.0f};

// Relative strength of the firing note's harmonics: a round, pulsing rumble.
constexpr float kHarmonics[] = {1.0f, 0.7f, 0.45f, 0.3f, 0.18f, 0.12f, 0.07f};

}  // namespace

EngineState engineState(float speed, float throttle, float brake, float topSpeed, int& gear) {
    const float share = std::clamp(std::abs(speed) / std::max(topSpeed, 0.1f), 0.0f, 1.0f);
    // Up a gear past its top; down only well below the lower gear's top, so a speed that hovers
    // at a change does not make the revs jump back and forth.
    constexpr float kHysteresis = 0.06f;
    const int last = static_cast<int>(kGearTops.size()) - 1;
    gear = std::clamp(gear, 0, last);
    while (gear < last && share > kGearTops[static_cast<std::size_t>(gear)]) ++gear;
    while (gear > 0 && share < kGearTops[static_cast<std::size_t>(gear - 1)] - kHysteresis) --gear;
    const float low = gear == 0 ? 0.0f : kGearTops[static_cast<std::size_t>(gear - 1)];
    const float within = std::max(0.0f, (share - low) / (kGearTops[static_cast<std::size_t>(gear)] - low));
    const float push = std::abs(throttle) * (1.0f - std::clamp(brake, 0.0f, 1.0f));
    // First gear starts from idle; after a change the revs drop to a third and climb again. Setting
    // off, the clutch lets the revs run ahead of the wheels.
    float revs = gear == 0 ? std::max(within, 0.35f * push) : 0.3f + 0.7f * within;
    revs = std::clamp(revs, 0.0f, 1.0f);
    return {revs, push, std::clamp(0.45f + 0.3f * revs + 0.25f * push, 0.0f, 1.0f)};
}

EngineTone::EngineTone(int rate)
    : rate_(std::max(rate, 8000)), glideHz_(glide(rate_, 0.12)), glideLoad_(glide(rate_, 0.08)), glideVolume_(glide(rate_, 0.06)) {}

void EngineTone::set(float revs, float load, float volume) {
    const float r = std::clamp(std::isnan(revs) ? 0.0f : revs, 0.0f, 1.0f);
    targetHz_.store(kIdleHz + (kTopHz - kIdleHz) * r, std::memory_order_relaxed);
    targetLoad_.store(std::clamp(std::isnan(load) ? 0.0f : load, 0.0f, 1.0f), std::memory_order_relaxed);
    targetVolume_.store(std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

void EngineTone::render(float* out, int frames, float gain) {
    const float hzTarget = targetHz_.load(std::memory_order_relaxed);
    const float loadTarget = targetLoad_.load(std::memory_order_relaxed);
    const float volumeTarget = targetVolume_.load(std::memory_order_relaxed);
    // Muffled as heard from behind the cab: two poles near 900 Hz.
    const float muffle = glide(rate_, 1.0 / (kTau * 900.0));
    const float hissPole = glide(rate_, 1.0 / (kTau * 2500.0));
    for (int i = 0; i < frames; ++i) {
        hz_ += (hzTarget - hz_) * glideHz_;
        load_ += (loadTarget - load_) * glideLoad_;
        volume_ += (volumeTarget - volume_) * glideVolume_;
        if (volume_ < 1e-5f && volumeTarget == 0.0f) {
            volume_ = 0.0f;
            continue;  // silent: nothing to add, the phase may rest
        }
        phase_ += static_cast<double>(hz_) / rate_;
        if (phase_ >= 2.0) phase_ -= 2.0;  // two firing cycles: the rumble's whole period

        const double p = kTau * phase_;
        float note = 0.0f;
        // Higher harmonics come up with the load: the engine sounds strained, not just louder.
        const float bright = 0.55f + 0.45f * load_;
        float weight = 1.0f;
        for (std::size_t k = 0; k < std::size(kHarmonics); ++k) {
            note += kHarmonics[k] * weight * static_cast<float>(std::sin(p * static_cast<double>(k + 1)));
            weight *= bright;
        }
        const float rumble = 0.35f * static_cast<float>(std::sin(0.5 * p + 0.7));

        // Combustion hiss: noise in bursts with each firing.
        noise_ = noise_ * 1664525u + 1013904223u;
        const float white = static_cast<float>(static_cast<std::int32_t>(noise_)) / 2147483648.0f;
        hissLow_ += (white - hissLow_) * hissPole;
        hissBand_ += (hissLow_ - hissBand_) * 0.02f;
        const float pulse = 0.5f + 0.5f * static_cast<float>(std::cos(p));
        const float hiss = (hissLow_ - hissBand_) * pulse * pulse * (0.25f + 0.9f * load_);

        const float raw = 0.32f * (note + rumble) + hiss;
        muffle1_ += (raw - muffle1_) * muffle;
        muffle2_ += (muffle1_ - muffle2_) * muffle;
        out[i] += gain * volume_ * muffle2_;
    }
}

}  // namespace app
