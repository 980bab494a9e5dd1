// The engine's sound: revs that climb through the gears with the speed and hold their gear when
// the speed hovers at a change, and a tone that glides to what it is told without a click,
// sounds the same however the mixer cuts its blocks, and is silent at volume 0.
#include "app/window/engine_tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr float kTop = 20.0f;  // m/s

app::EngineState at(float speed, float throttle = 1.0f, float brake = 0.0f) {
    int gear = 0;
    app::EngineState s{};
    // Accelerate up to the speed, as a drive would, so the gear is the one reached.
    for (float v = 0.0f; v <= speed; v += 0.05f) s = app::engineState(v, throttle, brake, kTop, gear);
    return app::engineState(speed, throttle, brake, kTop, gear);
}

TEST(EngineState, RevsClimbThroughTheGearsAndDropAtEachChange) {
    int gear = 0;
    const app::EngineState idle = app::engineState(0.0f, 0.0f, 0.0f, kTop, gear);
    EXPECT_EQ(idle.revs, 0.0f);
    EXPECT_EQ(idle.load, 0.0f);
    EXPECT_GT(idle.volume, 0.3f) << "an idling engine is heard";
    EXPECT_GE(app::engineState(0.0f, 1.0f, 0.0f, kTop, gear).revs, 0.35f) << "setting off, the revs run ahead";

    // Rising speed: the revs rise within each gear and fall back at each of the three changes.
    gear = 0;
    int drops = 0;
    float last = 0.0f;
    for (float v = 0.0f; v <= kTop; v += 0.05f) {
        const float revs = app::engineState(v, 1.0f, 0.0f, kTop, gear).revs;
        if (revs < last - 0.2f) ++drops;
        last = revs;
    }
    EXPECT_EQ(drops, 3);
    EXPECT_EQ(gear, 3);
    EXPECT_NEAR(last, 1.0f, 1e-4f) << "full revs at the top speed";

    // Hovering just around a change does not flip the gear back and forth.
    gear = 0;
    const app::EngineState before = at(0.2f * kTop + 0.1f);
    int hover = 1;
    for (int i = 0; i < 50; ++i) app::engineState(0.2f * kTop + (i % 2 ? 0.15f : -0.15f), 1.0f, 0.0f, kTop, hover);
    EXPECT_EQ(hover, 1);
    EXPECT_LT(before.revs, 0.4f);

    // Braking takes the load off and quietens it; reversing sounds like driving.
    EXPECT_EQ(at(8.0f, 1.0f, 1.0f).load, 0.0f);
    EXPECT_LT(at(8.0f, 0.0f).volume, at(8.0f, 1.0f).volume);
    EXPECT_EQ(at(5.0f, -1.0f).load, 1.0f);
}

std::vector<float> render(app::EngineTone& tone, int frames, int block) {
    std::vector<float> out(static_cast<std::size_t>(frames), 0.0f);
    for (int at = 0; at < frames; at += block) tone.render(out.data() + at, std::min(block, frames - at));
    return out;
}

float largestStep(const std::vector<float>& v) {
    float m = 0.0f;
    for (std::size_t i = 1; i < v.size(); ++i) m = std::max(m, std::abs(v[i] - v[i - 1]));
    return m;
}

TEST(EngineTone, GlidesToWhatItIsToldWithoutAClick) {
    app::EngineTone tone(kRate);
    EXPECT_EQ(largestStep(render(tone, kRate / 10, 512)), 0.0f);
    const std::vector<float> silent = render(tone, kRate / 10, 512);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0.0f; })) << "volume 0 adds nothing";

    // The steepest the sound ever gets, running steadily at full revs, load and volume.
    app::EngineTone steady(kRate);
    steady.set(1.0f, 1.0f, 1.0f);
    render(steady, kRate, 256);
    const float steep = largestStep(render(steady, kRate, 256));

    // From silence at idle straight to full revs, full load and full volume: the sound swells
    // and the pitch glides, sample by sample, never steeper than it runs.
    tone.set(1.0f, 1.0f, 1.0f);
    const std::vector<float> swell = render(tone, kRate, 256);
    EXPECT_LT(largestStep(swell), 1.1f * steep);
    EXPECT_GT(*std::max_element(swell.begin(), swell.end()), 0.1f);
    EXPECT_NEAR(tone.hertz(), app::EngineTone::kTopHz, 0.5f);
    EXPECT_NEAR(tone.volume(), 1.0f, 1e-3f);
    // And back down to idle and silence.
    tone.set(0.0f, 0.0f, 0.0f);
    const std::vector<float> fade = render(tone, kRate, 256);
    EXPECT_LT(largestStep(fade), 1.1f * steep);
    EXPECT_LT(std::abs(fade.back()), 1e-4f);
    EXPECT_NEAR(tone.hertz(), app::EngineTone::kIdleHz, 0.5f);

    // The glides take a few hundredths (volume) and about a tenth of a second (pitch) to get
    // most of the way.
    app::EngineTone quick(kRate);
    quick.set(1.0f, 0.0f, 1.0f);
    render(quick, kRate / 25, 64);
    EXPECT_GT(quick.volume(), 0.2f);
    EXPECT_LT(quick.volume(), 0.8f);
    render(quick, kRate / 10 - kRate / 25, 64);
    const float share = (quick.hertz() - app::EngineTone::kIdleHz) / (app::EngineTone::kTopHz - app::EngineTone::kIdleHz);
    EXPECT_GT(share, 0.4f);
    EXPECT_LT(share, 0.8f);
}

TEST(EngineTone, SoundsTheSameHoweverTheBlocksAreCut) {
    app::EngineTone a(kRate), b(kRate);
    a.set(0.6f, 0.5f, 0.8f);
    b.set(0.6f, 0.5f, 0.8f);
    EXPECT_EQ(render(a, 20000, 20000), render(b, 20000, 333));
}

TEST(EngineTone, ItsPitchFollowsTheRevs) {
    // Count the rising zero crossings of the strongest partial, the firing note, after a low
    // pass: more revs, proportionally more crossings.
    auto crossings = [](float revs) {
        app::EngineTone tone(kRate);
        tone.set(revs, 0.0f, 1.0f);
        render(tone, kRate, 1024);  // settle
        const std::vector<float> v = render(tone, kRate, 1024);
        float low = 0.0f, previous = 0.0f;
        int count = 0;
        for (float s : v) {
            low += (s - low) * 0.01f;
            if (previous < 0.0f && low >= 0.0f) ++count;
            previous = low;
        }
        return count;
    };
    const int idle = crossings(0.0f), full = crossings(1.0f);
    EXPECT_NEAR(idle, app::EngineTone::kIdleHz, 3);
    EXPECT_NEAR(full, app::EngineTone::kTopHz, 6);
}

}  // namespace
