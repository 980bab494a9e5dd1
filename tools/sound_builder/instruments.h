// The sound builder's instruments: each renders one note (or one drum hit) into a buffer of its
// own that starts at the note's onset and holds its release, for the arranger to mix in.
//
// Notes are MIDI numbers (60 = middle C), lengths are the seconds a note is held before it
// is let go, velocities 0 to 1.
#pragma once

#include <cstdint>

#include "tools/sound_builder/dsp.h"

namespace sound {

// A plucked string (guitar, harp): a Karplus-Strong loop tuned with an allpass.
Buffer pluck(double note, double length, float velocity, std::uint64_t seed, double brightness = 0.5);
// A soft electric piano: two-operator FM with a decaying index and a bright tine at the attack.
Buffer electricPiano(double note, double length, float velocity);
// A music-box bell: FM at an inharmonic ratio.
Buffer bell(double note, double length, float velocity);
// A warm pad: detuned saw waves behind a low pass, slow to swell and to fade.
Buffer pad(double note, double length, float velocity);
// A singing lead: pulse and saw with a delayed vibrato and a closing filter.
Buffer lead(double note, double length, float velocity);
// A round bass: saw and sine with a plucked filter.
Buffer bass(double note, double length, float velocity);
// A brass section note: detuned saws whose filter swells open; `vibrato` in semitones.
Buffer brass(double note, double length, float velocity, double vibrato = 0.0);

Buffer kick(float velocity);
Buffer snare(float velocity, std::uint64_t seed);
Buffer hat(float velocity, bool open, std::uint64_t seed);
Buffer shaker(float velocity, std::uint64_t seed);
Buffer crash(float velocity, std::uint64_t seed);

}  // namespace sound
