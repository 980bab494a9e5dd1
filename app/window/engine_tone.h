// The truck's engine as a sound made on the fly: a diesel's firing note with its harmonics and a
// half-order rumble, combustion hiss that grows with the load, behind a muffling filter. The
// game thread sets where the engine is (set()); the audio thread renders (render()) and glides
// every parameter there sample by sample, with the phase running on, so changes never click.
#pragma once

#include <atomic>
#include <cstdint>

namespace app {

// What the engine sounds like at a speed and throttle.
struct EngineState {
    float revs = 0.0f;    // 0 idle to 1 full
    float load = 0.0f;    // 0 to 1
    float volume = 0.0f;  // 0 to 1
};
// Speed in m/s (either way), throttle -1 to 1, brake 0 to 1, top speed in m/s. Revs climb
// through four gears and drop at each change; `gear` (0 to 3) is kept by the caller from one
// call to the next.
EngineState engineState(float speed, float throttle, float brake, float topSpeed, int& gear);

class EngineTone {
public:
    static constexpr float kIdleHz = 32.0f;  // firing rate at idle
    static constexpr float kTopHz = 118.0f;  // firing rate at full revs

    explicit EngineTone(int rate);

    // From any thread. revs 0 (idle) to 1 (full), load 0 (coasting) to 1 (full throttle), volume 0
    // to 1 (0: silent, as while the game is paused or no vehicle runs).
    void set(float revs, float load, float volume);

    // Audio thread: `frames` mono samples, added to out with `gain`.
    void render(float* out, int frames, float gain = 1.0f);

    // Where the glide stands now (audio thread's view; for tests).
    float hertz() const { return hz_; }
    float volume() const { return volume_; }

private:
    int rate_;
    std::atomic<float> targetHz_{kIdleHz};
    std::atomic<float> targetLoad_{0.0f};
    std::atomic<float> targetVolume_{0.0f};

    float hz_ = kIdleHz;
    float load_ = 0.0f;
    float volume_ = 0.0f;
    double phase_ = 0.0;  // cycles of the firing note; the rumble runs at half of it
    std::uint32_t noise_ = 0x12345678u;
    float hissLow_ = 0.0f, hissBand_ = 0.0f;
    float muffle1_ = 0.0f, muffle2_ = 0.0f;
    float glideHz_, glideLoad_, glideVolume_;  // per-sample smoothing factors
};

}  // namespace app
