/*
 * Renders single notes and drum hits, each into a new buffer that starts at time zero. The pitched
 * instruments allow room for the held length plus a release, step through it frame by frame, and
 * shape an oscillator, a filter or a delay line with a shared envelope. Oscillators keep a phase
 * from 0 to 1 that is advanced after use, so the pitch can move without a jump in the wave. Drums
 * have fixed lengths and exponential decays instead. Noise comes from the caller's seed, so equal
 * arguments give equal sounds.
 */
#include "tools/sound_builder/instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sound {

namespace {

constexpr double kDt = 1.0 / kRate;

// Attack, decay to sustain while held, release after `length`.
float adsr(double t, double length, double attack, double decay, double sustain, double release) {
    // The attack is a straight line to 1, and the decay starts from that same 1, so the two meet
    // without a step.
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < length) return static_cast<float>(held(t));
    // The release starts from the level reached at `length`, even in the middle of the attack, so
    // a short note does not jump. Squaring the fall makes it arrive at zero with no slope left.
    const double r = t - length;
    if (r >= release) return 0.0f;
    return static_cast<float>(held(length) * (1.0 - r / release) * (1.0 - r / release));
}

// The step of a band-limited saw or pulse at its wrap (polyBLEP), so high notes do not alias.
double blep(double t, double dt) {
    // Just after the wrap the correction runs from -1 to 0, and just before it from 0 to 1.
    // Subtracted from a saw, it bends both sides of the jump to meet at 0 over one frame each way.
    // `t` must lie in 0 to 1 and `dt` must be the phase step per frame.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double saw(double phase, double dt) { return 2.0 * phase - 1.0 - blep(phase, dt); }

// Two saws offset by `duty` cancel their slopes and leave two flat levels. With duty 0.35 these
// are -0.7 for 65% of the cycle and 1.3 for 35%, so the average is zero.
double pulse(double phase, double dt, double duty) {
    double shifted = phase + duty;
    shifted -= std::floor(shifted);
    return saw(phase, dt) - saw(shifted, dt);
}

double wrap(double phase) { return phase - std::floor(phase); }

// A hit's first half millisecond: rises from nothing, so no hit starts with a step.
double onset(double t) { return std::min(1.0, t / 0.0005); }

}  // namespace

Buffer pluck(double note, double length, float velocity, std::uint64_t seed, double brightness) {
    const double f = hertz(note);
    const double release = 0.12;
    Buffer out(length + release);
    // Loop delay = whole frames + half a frame of the averaging filter + the allpass's fraction.
    const double period = kRate / f;
    // Taking off 0.6 rather than 0.5 keeps the fraction between 0.1 and 1.1, clear of zero, where
    // the allpass coefficient would reach 1. For A4 the period is about 100.23 frames: 99 whole,
    // 0.73 in the fraction, c about 0.16. The floor of 2 only matters for extremely high notes.
    const auto whole = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.6)));
    const double fraction = period - 0.5 - static_cast<double>(whole);
    const double c = (1.0 - fraction) / (1.0 + fraction);
    const double t60 = 1.2 + 2.5 * std::exp(-f / 400.0);  // s: low strings ring longer
    // The loop is passed f times a second, so after t60 seconds this factor alone has brought the
    // level to 0.001, or -60 dB. The averaging below takes more from the high partials.
    const double loss = std::pow(0.001, 1.0 / (f * t60));

    // The pluck: a period of noise, darker for a softer pick.
    std::vector<double> line(whole, 0.0);
    Noise noise(seed);
    // Brightness from 0 to 1 moves the cutoff from 1200 to 8200 Hz. Velocity scales the noise in
    // the line, and with it the whole note.
    Biquad pick = Biquad::lowpass(1200.0 + 7000.0 * brightness, 0.6);
    for (double& s : line) s = pick.run(noise.next()) * velocity;
    double previous = 0.0, apIn = 0.0, apOut = 0.0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The oldest sample is read before its slot is refilled; the slot then holds what will be
        // heard one pass later.
        const double delayed = line[at];
        const double averaged = 0.5 * (delayed + previous);
        previous = delayed;
        const double tuned = c * averaged + apIn - c * apOut;
        apIn = averaged;
        apOut = tuned;
        line[at] = tuned * loss;
        at = (at + 1) % whole;
        const double t = static_cast<double>(i) * kDt;
        // A sustain of 1 makes the decay argument idle: the string fades through its own loss, and
        // the envelope only adds the ends.
        out.samples[i] = static_cast<float>(delayed) * adsr(t, length, 0.001, 10.0, 1.0, release);
    }
    return out;
}

Buffer electricPiano(double note, double length, float velocity) {
    const double f = hertz(note);
    const double release = 0.3;
    Buffer out(length + release);
    double carrier = 0.0, modulator = 0.0, tine = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // Velocity sets the brightness as well as the level: at 1 the index falls from 2.5 towards
        // 0.3, at 0.5 it starts from 1.4.
        const double index = (0.3 + 2.2 * velocity * std::exp(-t / 0.35));
        const double m = std::sin(2.0 * kPi * modulator);
        const double v = std::sin(2.0 * kPi * carrier + index * m) + 0.12 * std::exp(-t / 0.04) * std::sin(2.0 * kPi * tine);
        // Higher notes die sooner: the time constant is 1.6 s at note 60 and about 0.59 s at note
        // 100.
        const double decay = std::exp(-t / (1.6 * std::exp(-(note - 60.0) / 40.0)));
        out.samples[i] = static_cast<float>(v * decay) * adsr(t, length, 0.003, 10.0, 1.0, release) * velocity;
        carrier = wrap(carrier + f * kDt);
        modulator = wrap(modulator + f * kDt);
        tine = wrap(tine + 14.0 * f * kDt);
    }
    return out;
}

Buffer bell(double note, double length, float velocity) {
    const double f = hertz(note);
    const double release = 1.2;
    Buffer out(length + release);
    double carrier = 0.0, modulator = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // High notes get less modulation, so their side bands stay below half the rate.
        const double index = (0.4 + 2.6 * std::exp(-t / 0.15)) * std::min(1.0, 900.0 / f);
        // The modulator runs at 3.5 times the carrier, so the side bands fall between the
        // harmonics and sound like metal.
        const double v = std::sin(2.0 * kPi * carrier + index * std::sin(2.0 * kPi * modulator));
        out.samples[i] = static_cast<float>(v * std::exp(-t / 1.4)) * adsr(t, length, 0.002, 10.0, 1.0, release) * velocity;
        carrier = wrap(carrier + f * kDt);
        modulator = wrap(modulator + 3.5 * f * kDt);
    }
    return out;
}

Buffer pad(double note, double length, float velocity) {
    const double f = hertz(note);
    const double release = 1.2;
    Buffer out(length + release);
    const double detune[3] = {-0.08, 0.0, 0.07};  // semitones
    // Different starting phases keep the three saws from wrapping together on the first frames.
    double phase[4] = {0.0, 0.31, 0.67, 0.13};
    Biquad lp = Biquad::lowpass(1400.0, 0.6), lp2 = Biquad::lowpass(2200.0, 0.6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        double v = 0.0;
        for (int k = 0; k < 3; ++k) {
            // At 440 Hz the outer voices lie about 2 Hz below and 1.8 Hz above the middle one,
            // which gives a slow beating.
            const double fk = f * std::pow(2.0, detune[k] / 12.0);
            v += saw(phase[k], fk * kDt);
            phase[k] = wrap(phase[k] + fk * kDt);
        }
        v += 0.5 * std::sin(2.0 * kPi * phase[3]);  // body an octave down
        phase[3] = wrap(phase[3] + 0.5 * f * kDt);
        const float filtered = lp2.run(lp.run(static_cast<float>(v / 3.0)));
        // A note shorter than the 0.6 s attack does not reach full level: one of 0.3 s starts its
        // release from half.
        out.samples[i] = filtered * adsr(t, length, 0.6, 1.5, 0.8, release) * velocity;
    }
    return out;
}

Buffer lead(double note, double length, float velocity) {
    const double f = hertz(note);
    const double release = 0.15;
    Buffer out(length + release);
    double phase = 0.0, second = 0.0, lfo = 0.0;
    Biquad lp = Biquad::lowpass(3000.0, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // The vibrato is absent until 0.2 s and reaches its full 0.12 semitones at 0.5 s, so the
        // note starts in tune.
        const double depth = 0.12 * std::clamp((t - 0.2) / 0.3, 0.0, 1.0);  // semitones, after the onset
        const double fv = f * std::pow(2.0, depth * std::sin(2.0 * kPi * lfo) / 12.0);
        // The cutoff falls from 4000 towards 1400 Hz. Updating it every 32 frames, about 0.7 ms,
        // saves the sine and cosine of a redesign on each sample; frame 0 already replaces the
        // value given above.
        if (i % 32 == 0) lp.setLowpass(1400.0 + 2600.0 * std::exp(-t / 0.18), 0.9);
        const double v = 0.7 * pulse(phase, fv * kDt, 0.35) + 0.35 * saw(second, fv * 1.003 * kDt);
        out.samples[i] = lp.run(static_cast<float>(v * 0.5)) * adsr(t, length, 0.01, 0.25, 0.75, release) * velocity;
        phase = wrap(phase + fv * kDt);
        second = wrap(second + fv * 1.003 * kDt);
        lfo = wrap(lfo + 5.5 * kDt);
    }
    return out;
}

Buffer bass(double note, double length, float velocity) {
    const double f = hertz(note);
    const double release = 0.07;
    Buffer out(length + release);
    double phase = 0.0;
    Biquad lp = Biquad::lowpass(1200.0, 1.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        if (i % 32 == 0) lp.setLowpass(280.0 + 1100.0 * velocity * std::exp(-t / 0.12), 1.0);
        // The saw and the sine share one phase, so their fundamentals keep the same relation on
        // every note.
        const double v = 0.6 * saw(phase, f * kDt) + 0.8 * std::sin(2.0 * kPi * phase);
        out.samples[i] = lp.run(static_cast<float>(v * 0.6)) * adsr(t, length, 0.004, 0.3, 0.8, release) * velocity;
        phase = wrap(phase + f * kDt);
    }
    return out;
}

Buffer brass(double note, double length, float velocity, double vibrato) {
    const double f = hertz(note);
    const double release = 0.18;
    Buffer out(length + release);
    double a = 0.0, b = 0.37, lfo = 0.0;
    Biquad lp = Biquad::lowpass(500.0, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double swell = 1.0 - std::exp(-t / 0.06);
        // The cutoff opens with the swell and then settles a little, so the tone brightens after
        // the note starts. Velocity scales this opening and, below, the level too.
        if (i % 32 == 0) lp.setLowpass(400.0 + 2400.0 * swell * velocity * (0.7 + 0.3 * std::exp(-t / 0.4)), 0.8);
        const double depth = vibrato * std::clamp((t - 0.15) / 0.2, 0.0, 1.0);
        const double fv = f * std::pow(2.0, depth * std::sin(2.0 * kPi * lfo) / 12.0);
        const double v = saw(a, fv * kDt) + saw(b, fv * 1.004 * kDt);
        out.samples[i] = lp.run(static_cast<float>(v * 0.4)) * adsr(t, length, 0.04, 0.5, 0.85, release) * velocity;
        a = wrap(a + fv * kDt);
        b = wrap(b + fv * 1.004 * kDt);
        lfo = wrap(lfo + 5.0 * kDt);
    }
    return out;
}

Buffer kick(float velocity) {
    Buffer out(0.45);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // The pitch drops from 155 towards 45 Hz within a few hundredths of a second.
        const double f = 45.0 + 110.0 * std::exp(-t / 0.035);
        // The sine starts at zero by itself, but the click would start at 0.3, so it needs the
        // onset.
        const double click = std::exp(-t / 0.002) * 0.3 * onset(t);
        out.samples[i] = static_cast<float>((std::sin(2.0 * kPi * phase) * std::exp(-t / 0.16) + click) * velocity);
        phase = wrap(phase + f * kDt);
    }
    return out;
}

Buffer snare(float velocity, std::uint64_t seed) {
    Buffer out(0.3);
    Noise noise(seed);
    Biquad band = Biquad::bandpass(2400.0, 0.7), high = Biquad::highpass(900.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const float rattle = high.run(band.run(noise.next())) * static_cast<float>(std::exp(-t / 0.07)) * 1.6f;
        const double body = std::sin(2.0 * kPi * phase) * std::exp(-t / 0.04) * 0.6;
        // The onset covers the noise and the body together, as the noise can have any value on the
        // first frames.
        out.samples[i] = (rattle + static_cast<float>(body)) * velocity * static_cast<float>(onset(t));
        phase = wrap(phase + (185.0 + 40.0 * std::exp(-t / 0.01)) * kDt);
    }
    return out;
}

Buffer hat(float velocity, bool open, std::uint64_t seed) {
    Buffer out(open ? 0.45 : 0.08);
    Noise noise(seed);
    Biquad high = Biquad::highpass(7000.0, 0.8), band = Biquad::bandpass(10000.0, 1.2);
    // The decay goes with the buffer length above: a closed hat has fallen to about 1% when its
    // 0.08 s end, an open one to about 4% after 0.45 s. Lengthening one calls for the other.
    const double decay = open ? 0.14 : 0.018;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const float v = band.run(high.run(noise.next())) + 0.3f * high.run(noise.next());
        out.samples[i] = v * static_cast<float>(std::exp(-t / decay) * onset(t)) * velocity;
    }
    return out;
}

Buffer shaker(float velocity, std::uint64_t seed) {
    Buffer out(0.09);
    Noise noise(seed);
    Biquad band = Biquad::bandpass(6000.0, 1.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // The rising factor is zero at the start, so no onset is needed. The shape peaks near 0.39
        // after about 14 ms, and the factor of 2 below brings that to about 0.79.
        const double shape = (1.0 - std::exp(-t / 0.012)) * std::exp(-t / 0.025);
        out.samples[i] = band.run(noise.next()) * static_cast<float>(shape * 2.0) * velocity;
    }
    return out;
}

Buffer crash(float velocity, std::uint64_t seed) {
    Buffer out(1.8);
    Noise noise(seed);
    Biquad high = Biquad::highpass(4000.0, 0.7), band = Biquad::bandpass(6500.0, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // One noise value feeds both filters, so the band pass stresses part of the same hiss
        // instead of adding a second one.
        const float n = noise.next();
        const float v = 0.7f * high.run(n) + 0.5f * band.run(n);
        out.samples[i] = v * static_cast<float>(std::exp(-t / 0.45) * onset(t)) * velocity;
    }
    return out;
}

}  // namespace sound
