// The sound builder's arranging tools: bars and beats of a song, chords by name, melodies written
// as notes and beats, drum patterns written as steps, and a mix with a reverb send.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/sound_builder/dsp.h"

namespace sound {

// Tempo and metre: where a bar and beat fall, in seconds.
struct Song {
    double bpm = 120.0;
    int beatsPerBar = 4;

    double beat() const { return 60.0 / bpm; }
    double at(double bar, double beatInBar = 0.0) const { return (bar * beatsPerBar + beatInBar) * beat(); }
    double bars(double count) const { return at(count); }
};

// The notes of a chord named as in a lead sheet ("C", "Am", "G7", "Dm7", "Fmaj7", "E"), in close
// position from the first chord tone at or above `low`. The root alone: rootOf.
std::vector<int> chordNotes(std::string_view name, int low);
int rootOf(std::string_view name, int low);

// A melody: MIDI notes (kRest for silence) and their lengths in beats.
inline constexpr int kRest = -1;
struct Step {
    int note;
    double beats;
};
using Melody = std::vector<Step>;

// Beats a melody lasts.
double beatsOf(const Melody& melody);

// A drum line of one bar in sixteenth notes: 'X' accent, 'x' normal, 'o' soft, anything else
// silent. Returns the velocity of each step (0 for none).
std::vector<float> steps(std::string_view pattern);

// The mix of a track: a dry bus and a send to the room; the finish makes one buffer of it.
class Mix {
public:
    void add(const Buffer& sound, double at, float gain, float send);
    // Dry plus the room, as a loop of `length` seconds (its tail folded onto the start) or as a
    // clip that ends after its tail; softly limited and brought to `peak`.
    Buffer finish(double length, bool loop, float peak, double room = 0.6, float roomLevel = 1.0f);

private:
    Buffer dry_;
    Buffer send_;
};

// A seed for a noise source that differs per instrument and hit.
std::uint64_t seedOf(int part, double at);

}  // namespace sound
