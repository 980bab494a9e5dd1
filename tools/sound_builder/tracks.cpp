/*
 * Turns chord charts and note lists into finished clips. Musical time becomes seconds through
 * `Song`, each sound is rendered into its own buffer, and a `Mix` collects them with a gain and a
 * send until `finish` returns the clip; the button click skips the mix and writes its samples
 * directly. The three looping pieces walk their chords bar by bar under a tune laid first, while
 * the jingles and effects use fixed times in seconds. Random seeds come from a part number and an
 * onset time, or are constants, so a note's variation does not depend on what was rendered before
 * it. The table at the end hands the renderers out by name.
 */
#include "tools/sound_builder/tracks.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "tools/sound_builder/arrange.h"
#include "tools/sound_builder/instruments.h"

namespace sound {

namespace {

using Instrument = std::function<Buffer(double note, double length, float velocity)>;

// The music's highest peak: room above it for the engine and the effects heard with it.
constexpr float kMusicPeak = 0.75f;

// One chord name per bar; "C F" splits a bar between two chords.
using Chords = std::vector<std::string>;

// A chord's share of one bar. Both numbers are in beats, counted from 0 at the bar line, so
// `song.at(bar, beat)` takes them as they are.
struct Segment {
    std::string chord;
    double beat;   // where it starts in its bar
    double beats;  // how long it lasts
};

// Gives each name an equal share: "C F" in four beats becomes C at 0 for 2 beats and F at 2 for 2.
// Repeated spaces add no names. A bar without a name yields an empty list, so a caller that takes
// `front()` must pass at least one chord.
std::vector<Segment> segmentsOf(const std::string& bar, int beatsPerBar) {
    std::vector<std::string> names;
    for (std::size_t at = 0; at < bar.size();) {
        // With no space left, `find` returns npos; the minimum turns that into the end of the
        // string, and the last name is cut there.
        const std::size_t end = std::min(bar.find(' ', at), bar.size());
        if (end > at) names.push_back(bar.substr(at, end - at));
        at = end + 1;
    }
    std::vector<Segment> out;
    const double each = static_cast<double>(beatsPerBar) / static_cast<double>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) out.push_back({names[i], each * static_cast<double>(i), each});
    return out;
}

// A little life in the velocities: the same for the same note at the same time.
float humanize(float velocity, int part, double at, float amount = 0.08f) {
    // A fresh generator for each call ties the variation to part and time alone, so adding a note
    // elsewhere leaves this one unchanged. Two notes of the same part at the same instant get the
    // same scaling.
    Noise n(seedOf(part, at));
    return velocity * (1.0f + amount * n.next());
}

// Lays the steps end to end from `startBar`, with `t` as the running time in seconds. `transpose`
// is in semitones. `legato` shortens only the held length, not the step: at 0.92 a one-beat note
// is let go after 0.92 of a beat, and the next still starts on the full beat.
void play(Mix& mix, const Song& song, double startBar, const Melody& melody, const Instrument& instrument, float gain,
          float send, int part, int transpose = 0, double legato = 0.92) {
    double t = song.at(startBar);
    for (const Step& s : melody) {
        if (s.note != kRest) {
            const float v = humanize(0.85f, part, t);
            mix.add(instrument(s.note + transpose, s.beats * song.beat() * legato, v), t, gain, send);
        }
        // Runs for rests too, since a rest is nothing but time passing.
        t += s.beats * song.beat();
    }
}

// The rest of a melody from a beat on which one of its notes starts.
Melody fromBeat(const Melody& melody, double beat) {
    double at = 0.0;
    for (std::size_t i = 0; i < melody.size(); ++i) {
        // The tolerance lets a start that rounding left just under `beat` still count. A `beat`
        // inside a note picks the next note instead: with steps of 1, 2 and 1 beats, asking for 2
        // returns the step that starts at 3, and a caller placing it at 2 would hear it a beat
        // early.
        if (at >= beat - 1e-9) return Melody(melody.begin() + static_cast<std::ptrdiff_t>(i), melody.end());
        at += melody[i].beats;
    }
    // No step starts at or after `beat`, so nothing is left to play.
    return {};
}

// A strum: the strings of a chord a few milliseconds apart, low to high (down) or back (up).
void strum(Mix& mix, const std::vector<int>& notes, double at, double length, float velocity, float send, bool down,
           int part, double brightness = 0.5) {
    // The time always runs forward while the index may run backward. Four strings spread over 36
    // ms, and as each has its own `when`, each also gets its own seed and velocity.
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const int note = down ? notes[i] : notes[notes.size() - 1 - i];
        const double when = at + 0.012 * static_cast<double>(i);
        mix.add(pluck(note, length, humanize(velocity, part, when), seedOf(part, when), brightness), when, 0.5f, send);
    }
}

// Initialized by position, so the order of the fields matters at each call. The views own no text:
// the patterns must outlive the call to `drums`, as string literals do.
struct Kit {
    std::string_view kick, snare, hat, openHat, shake;
};

// One bar of drums from step patterns (sixteenths).
void drums(Mix& mix, const Song& song, int bar, const Kit& kit, float level = 1.0f) {
    // A quarter of a beat, so sixteen entries fill a four-beat bar and entry 4 falls on the second
    // beat.
    const double step = song.beat() / 4.0;
    // Lays one drum's pattern. The part number separates the drums: two that hit on the same
    // sixteenth would otherwise share a seed and the same velocity variation.
    auto lay = [&](std::string_view pattern, const std::function<Buffer(float, std::uint64_t)>& hit, float gain, float send,
                   int part) {
        const std::vector<float> v = steps(pattern);
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (v[i] <= 0.0f) continue;
            const double at = song.at(bar) + step * static_cast<double>(i);
            mix.add(hit(humanize(v[i], part, at, 0.05f), seedOf(part, at)), at, gain * level, send);
        }
    };
    // The kick takes no seed, so its wrapper drops it to fit the common signature.
    lay(kit.kick, [](float v, std::uint64_t) { return kick(v); }, 0.9f, 0.05f, 101);
    lay(kit.snare, [](float v, std::uint64_t s) { return snare(v, s); }, 0.45f, 0.25f, 102);
    lay(kit.hat, [](float v, std::uint64_t s) { return hat(v, false, s); }, 0.22f, 0.1f, 103);
    lay(kit.openHat, [](float v, std::uint64_t s) { return hat(v, true, s); }, 0.16f, 0.15f, 104);
    lay(kit.shake, [](float v, std::uint64_t s) { return shaker(v, s); }, 0.25f, 0.15f, 105);
}

// Part 106 follows the drums' 101 to 105, keeping its seed apart from theirs. Velocity stays at
// full and `gain` alone sets the loudness.
void cymbal(Mix& mix, double at, float gain) { mix.add(crash(1.0f, seedOf(106, at)), at, gain, 0.3f); }

// ---- MainMenu: "Country Road Home" ----------------------------------------------------------

Buffer renderMenu() {
    const Song song{100.0, 4};
    // Sixteen bars. Each row of the tune below adds up to four beats, matching one entry here; a
    // row that is short or long would shift the rest of the tune against the chords.
    const Chords chords{"C", "G", "Am", "F", "C", "G", "F", "G", "F", "G", "Em", "Am", "F", "G", "C F", "G"};
    const Melody tune{
        {76, 1}, {79, 1}, {76, 1}, {74, .5}, {72, .5},  // C
        {74, 3}, {71, 1},                               // G
        {72, 1}, {76, 1}, {81, 1}, {79, .5}, {76, .5},  // Am
        {77, 2}, {76, 1}, {74, 1},                      // F
        {76, 1}, {79, 1}, {84, 1}, {83, .5}, {81, .5},  // C
        {79, 3}, {74, 1},                               // G
        {81, 1}, {79, 1}, {77, 1}, {76, 1},             // F
        {74, 3}, {67, 1},                               // G
        {69, 1}, {72, 1}, {77, 2},                      // F
        {79, 1.5}, {77, .5}, {76, 1}, {74, 1},          // G
        {76, 1}, {79, 1}, {83, 2},                      // Em
        {81, 3}, {kRest, 1},                            // Am
        {84, 1}, {81, 1}, {77, 1}, {81, 1},             // F
        {83, 1}, {79, 1}, {74, 2},                      // G
        {76, 1}, {79, 1}, {77, 1}, {81, 1},             // C F
        {79, 3}, {71, .5}, {74, .5},                    // G, leading back to the top
    };
    Mix mix;
    play(mix, song, 0, tune, electricPiano, 0.34f, 0.35f, 1);
    // The last phrase sings an octave higher on a bell as well.
    const Melody last = fromBeat(tune, 12 * song.beatsPerBar);
    // Beat 48 is the start of a note because the twelve rows before it are full bars, so the bell
    // and the piano line up from bar 12.
    play(mix, song, 12, last, bell, 0.08f, 0.5f, 2, 12);

    for (int bar = 0; bar < static_cast<int>(chords.size()); ++bar) {
        const std::vector<Segment> segments = segmentsOf(chords[static_cast<std::size_t>(bar)], song.beatsPerBar);
        // The modulo makes the last bar look ahead to the first, so the bass also leads into the
        // repeat. For a split bar, its first chord counts.
        const std::string nextChord = segmentsOf(chords[static_cast<std::size_t>(bar + 1) % chords.size()], 4).front().chord;
        for (const Segment& s : segments) {
            // Guitar: boom-chick, the bass string on the strong beats and the chord between.
            const int low = rootOf(s.chord, 40);
            const std::vector<int> shape = chordNotes(s.chord, 55);
            for (double b = 0; b < s.beats; b += 1.0) {
                const double at = song.at(bar, s.beat + b);
                const int beatInBar = static_cast<int>(s.beat + b);
                if (beatInBar % 2 == 0) {
                    // Beat 0 takes the root and beat 2 the fifth, dropped an octave if it would
                    // pass 52: a root of 43 gives 50, while 48 would give 55 and so plays 43. In a
                    // split bar the second chord starts on beat 2, so its first plucked string is
                    // the fifth.
                    const int bassString = beatInBar == 2 ? (low + 7 > 52 ? low - 5 : low + 7) : low;
                    mix.add(pluck(bassString, 0.9 * song.beat(), humanize(0.8f, 3, at), seedOf(3, at), 0.4), at, 0.5f, 0.15f);
                } else {
                    strum(mix, shape, at, 0.7 * song.beat(), 0.5f, 0.2f, true, 4);
                    // A lighter upstroke half a beat after the last downstroke pushes into the
                    // next bar.
                    if (beatInBar == 3) strum(mix, shape, at + 0.5 * song.beat(), 0.4 * song.beat(), 0.28f, 0.2f, false, 5);
                }
            }
            // Bass: root and fifth, walking up a step into a new chord.
            const int root = rootOf(s.chord, 36);
            const double at = song.at(bar, s.beat);
            // At most a beat and a half, which lets the root go before the fifth enters on beat 2.
            mix.add(bass(root, std::min(1.5, s.beats) * song.beat(), 0.75f), at, 0.55f, 0.0f);
            // Only a chord that fills the bar has room for the fifth and the walk; half a split
            // bar gets its root alone.
            if (s.beats >= 4) {
                mix.add(bass(root + 7, 0.9 * song.beat(), 0.6f), song.at(bar, s.beat + 2), 0.55f, 0.0f);
                if (nextChord != s.chord) {
                    const int target = rootOf(nextChord, 36);
                    // One semitone under the coming root, on the last eighth of the bar. A
                    // repeated chord skips it, having nowhere to lead.
                    mix.add(bass(target - 1, 0.45 * song.beat(), 0.55f), song.at(bar, 3.5), 0.5f, 0.0f);
                }
            }
            // Pad: a soft bed, fuller in the second half.
            for (int n : chordNotes(s.chord, 60))
                mix.add(pad(n, s.beats * song.beat(), bar >= 8 ? 0.9f : 0.6f), at, 0.07f, 0.4f);
        }
        // Bars 7 and 15 close the eight-bar phrases with extra snare hits, and the cymbal marks
        // bars 0 and 8.
        const bool endOfPhrase = bar % 8 == 7;
        drums(mix, song, bar,
              {"X.......x.......", endOfPhrase ? "....x.......x.xx" : "....x.......x...", "", "", "x.o.x.o.x.o.x.o."}, 0.8f);
        if (bar % 8 == 0) cymbal(mix, song.at(bar), 0.05f);
    }
    return mix.finish(song.bars(static_cast<double>(chords.size())), true, kMusicPeak);
}

// ---- GamePlay: "Hay Bale Highway" ----------------------------------------------------------

Buffer renderGameplay() {
    const Song song{128.0, 4};
    // Twenty-four bars. The sections are repeated below as bar numbers: intro 0 to 3, verse 4 to
    // 11, chorus 12 to 19, turnaround 20 to 23. Adding or removing a bar means moving the tests
    // for the arpeggio, pads, fills and cymbals as well.
    const Chords chords{"Am", "F", "C", "G",                          // intro
                        "Am", "F", "C", "G", "Am", "F", "G", "E",      // verse
                        "F", "G", "C", "Am", "F", "G", "E", "E",       // chorus
                        "Am", "F", "G", "E"};                          // turnaround
    // The opening rest of 16 beats keeps the lead silent through the four intro bars; after it,
    // each row is one bar.
    const Melody tune{
        {kRest, 16},
        {69, 1}, {72, 1}, {76, 1.5}, {74, .5},
        {72, 2}, {69, 1}, {72, 1},
        {76, 1}, {79, 1}, {76, 1}, {72, 1},
        {74, 3}, {71, 1},
        {69, .5}, {72, .5}, {76, 1}, {81, 1}, {79, 1},
        {77, 1}, {76, 1}, {72, 2},
        {74, 1}, {71, 1}, {67, 1}, {71, 1},
        {68, 3}, {71, 1},
        {81, 1.5}, {79, .5}, {77, 1}, {76, 1},
        {74, 1}, {76, 1}, {77, 1}, {79, 1},
        {76, 2}, {79, 2},
        {81, 3}, {76, 1},
        {77, 1}, {81, 1}, {84, 1}, {81, 1},
        {83, 1.5}, {81, .5}, {79, 1}, {74, 1},
        {76, 1}, {80, 1}, {83, 1}, {80, 1},
        {76, 4},
        {81, 1}, {76, 1}, {72, 1}, {76, 1},
        {77, 2}, {76, 2},
        {74, 1}, {71, 1}, {74, 1}, {79, 1},
        {80, 3}, {kRest, 1},
    };
    Mix mix;
    play(mix, song, 0, tune, lead, 0.4f, 0.3f, 11);

    const int bars = static_cast<int>(chords.size());
    for (int bar = 0; bar < bars; ++bar) {
        const std::string& chord = chords[static_cast<std::size_t>(bar)];
        const bool intro = bar < 4, chorus = bar >= 12 && bar < 20;
        // Bass: driving eighths with an octave jump.
        const int root = rootOf(chord, 33);
        constexpr int kUp[8] = {0, 0, 12, 0, 0, 0, 12, 0};
        constexpr float kAccent[8] = {1.0f, 0.6f, 0.8f, 0.6f, 0.9f, 0.6f, 0.8f, 0.7f};
        for (int e = 0; e < 8; ++e) {
            const double at = song.at(bar, 0.5 * e);
            // Held for 0.42 of a beat in a slot of 0.5, so repeated notes stay separate.
            mix.add(bass(root + kUp[e], 0.42 * song.beat(), humanize(kAccent[e], 12, at)), at, 0.4f, 0.0f);
        }
        // Arpeggio: sixteenths up and down the chord, in the intro, the chorus and the turnaround.
        if (!(bar >= 4 && bar < 12)) {
            std::vector<int> tones = chordNotes(chord, 57);
            // The first tone an octave up gives a three-note chord the fourth tone that `kOrder`
            // reaches with index 3.
            tones.push_back(tones.front() + 12);
            constexpr int kOrder[8] = {0, 1, 2, 3, 2, 1, 2, 1};
            for (int i = 0; i < 16; ++i) {
                const double at = song.at(bar, 0.25 * i);
                // The modulo keeps the index inside the list if a chord has fewer tones than the
                // pattern expects.
                const int note = tones[static_cast<std::size_t>(kOrder[i % 8]) % tones.size()];
                mix.add(pluck(note, 0.2 * song.beat(), humanize(i % 4 == 0 ? 0.9f : 0.65f, 13, at), seedOf(13, at), 0.75), at,
                        0.18f, 0.3f);
            }
        }
        // Pad under the verse and chorus.
        if (!intro)
            for (int n : chordNotes(chord, 60)) mix.add(pad(n, 4 * song.beat(), chorus ? 0.9f : 0.6f), song.at(bar), 0.07f, 0.4f);

        const bool fill = bar == 3 || bar == 11 || bar == 19;
        // The last bar's busier line is tested first and leads into the repeat; bars 3, 11 and 19
        // get the shorter fill, each just before a new section.
        std::string_view snareLine = bar == bars - 1 ? "....X...X.x.XxXX" : fill ? "....X.......XxXX" : "....X.......X...";
        // Has to come after the choice above, because it overrides it for the first two bars.
        if (bar < 2) snareLine = "";
        // The closed hat rests on the last two sixteenths, leaving room for the open hat on step
        // 14.
        if (chorus) drums(mix, song, bar, {"X.....x.X.....x.", snareLine, "xoxoxoxoxoxoxo..", "..............x.", ""}, 0.85f);
        else if (intro) drums(mix, song, bar, {"X.......X.......", snareLine, "x.x.x.x.x.x.x.x.", "", ""}, 0.85f);
        else drums(mix, song, bar, {"X.....x.X.......", snareLine, "x.o.x.o.x.o.x.o.", "", ""}, 0.85f);
        if (bar == 4 || bar == 12 || bar == 20) cymbal(mix, song.at(bar), 0.08f);
    }
    return mix.finish(song.bars(bars), true, kMusicPeak);
}

// ---- Tavi_BGM: "Soft Meadow" ---------------------------------------------------------------

Buffer renderOverlay() {
    const Song song{76.0, 4};
    // Ten bars, again with one four-beat row of the tune for each.
    const Chords chords{"C", "Am", "F", "G", "C", "Em", "F", "G", "Dm7", "G"};
    const Melody tune{
        {79, 2}, {76, 1}, {72, 1},
        {81, 3}, {76, 1},
        {81, 1}, {79, 1}, {84, 2},
        {86, 3}, {83, 1},
        {84, 2}, {79, 2},
        {76, 1}, {79, 1}, {83, 2},
        {81, 3}, {79, 1},
        {74, 1}, {76, 1}, {79, 2},
        {77, 2}, {81, 2},
        {79, 4},
    };
    Mix mix;
    play(mix, song, 0, tune, bell, 0.3f, 0.6f, 21);
    for (int bar = 0; bar < static_cast<int>(chords.size()); ++bar) {
        const std::string& chord = chords[static_cast<std::size_t>(bar)];
        // Harp: eighths up and down the chord.
        std::vector<int> tones = chordNotes(chord, 55);
        tones.push_back(tones.front() + 12);
        constexpr int kOrder[8] = {0, 1, 2, 3, 2, 1, 2, 1};
        // Eight eighths run through the pattern once per bar. Index 3 is its highest, so a
        // four-note chord sounds only its own notes and the added octave goes unused.
        for (int i = 0; i < 8; ++i) {
            const double at = song.at(bar, 0.5 * i);
            const int note = tones[static_cast<std::size_t>(kOrder[i]) % tones.size()];
            mix.add(pluck(note, 0.9 * song.beat(), humanize(i == 0 ? 0.8f : 0.55f, 22, at), seedOf(22, at), 0.3), at, 0.25f,
                    0.5f);
        }
        for (int n : chordNotes(chord, 52)) mix.add(pad(n, 4 * song.beat(), 0.7f), song.at(bar), 0.08f, 0.5f);
        mix.add(bass(rootOf(chord, 36), 3.8 * song.beat(), 0.45f), song.at(bar), 0.4f, 0.1f);
    }
    // It plays beneath the game's own music, so it stays well below full scale.
    return mix.finish(song.bars(static_cast<double>(chords.size())), true, 0.35f, 0.8f);
}

// ---- Jingles ---------------------------------------------------------------------------------

Buffer renderComplete() {
    Mix mix;
    // `hold` is three times `step`: the three pickup notes at 0, 0.13 and 0.26 s run straight into
    // the chord at 0.39 s. Change one and the other must follow.
    const double step = 0.13, hold = 0.39;
    // A snare roll into the fanfare.
    for (int i = 0; i < 12; ++i) {
        // Twelve hits 32.5 ms apart, the last at about 0.36 s, so the roll stops just short of the
        // chord while its velocity climbs from 0.3 to about 0.76.
        const double at = hold * i / 12.0;
        mix.add(snare(0.3f + 0.5f * static_cast<float>(i) / 12.0f, seedOf(31, at)), at, 0.3f, 0.2f);
    }
    const int run[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) mix.add(brass(run[i], 0.11, 0.9f), step * i, 0.45f, 0.3f);
    // The top note carries the fanfare, louder and with vibrato; the four below it stay steady.
    for (int n : {60, 64, 67, 72, 79}) mix.add(brass(n, 1.3, n == 79 ? 1.0f : 0.75f, n == 79 ? 0.25 : 0.0), hold, 0.3f, 0.35f);
    // The offsets 0, 4, 7 and 12 spell a rising major chord, 84, 88, 91, 96, spread 70 ms apart
    // over the brass.
    for (int i = 0; i < 4; ++i) mix.add(bell(84 + (i == 1 ? 4 : i == 2 ? 7 : i == 3 ? 12 : 0), 0.3, 0.7f), hold + 0.07 * i, 0.2f, 0.5f);
    mix.add(kick(1.0f), hold, 0.8f, 0.1f);
    mix.add(crash(1.0f, seedOf(32, hold)), hold, 0.12f, 0.3f);
    mix.add(bass(36, 1.2, 0.9f), hold, 0.6f, 0.0f);
    // The brass is let go at 1.69 s, which leaves about 0.9 s for the tails.
    return mix.finish(2.6, false, kMusicPeak);
}

Buffer renderFail() {
    Mix mix;
    // The sad trombone: four falling half steps, the last one wobbling.
    const int fall[] = {67, 66, 65, 64};
    // Each note lies 19 semitones under the melody note of the same index, so both lines fall
    // together.
    const int under[] = {48, 47, 46, 45};
    for (int i = 0; i < 4; ++i) {
        const double at = 0.45 * i;
        const bool last = i == 3;
        mix.add(brass(fall[i], last ? 1.0 : 0.36, 0.7f, last ? 0.45 : 0.0), at, 0.5f, 0.3f);
        mix.add(bass(under[i], last ? 1.0 : 0.36, 0.6f), at, 0.45f, 0.0f);
    }
    // 1.35 s is the onset of the fourth note, 3 times 0.45; it has to move if that spacing
    // changes.
    mix.add(kick(0.7f), 1.35, 0.6f, 0.1f);
    return mix.finish(2.6, false, kMusicPeak);
}

// ---- Effects ---------------------------------------------------------------------------------

Buffer renderButton() {
    // A soft wooden tick: a falling sine with a tiny noise edge, gone within 80 ms.
    Buffer out(0.08);
    Noise noise(41);
    Biquad edge = Biquad::highpass(3000.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Falls from 1600 Hz toward 700 Hz with a 10 ms time constant.
        const double f = 700.0 + 900.0 * std::exp(-t / 0.01);
        // The ramp over the first 0.8 ms starts the sine from silence instead of at full level.
        const double body = std::sin(2.0 * kPi * phase) * std::exp(-t / 0.014) * std::min(1.0, t / 0.0008);
        const float tick = edge.run(noise.next()) * static_cast<float>(std::exp(-t / 0.0015)) * 0.35f;
        out.samples[i] = static_cast<float>(body) + tick;
        // The phase is summed in cycles, sample by sample, because the frequency keeps changing;
        // multiplying the current frequency by the time would bend the pitch wrongly. Dropping
        // whole cycles keeps the number small without changing the sine.
        phase += f / kRate;
        phase -= std::floor(phase);
    }
    fadeEnds(out, 0.0, 0.01);
    // Comes after the fade, so the level is set from the samples as they will be heard.
    normalize(out, 0.45f);
    return out;
}

Buffer renderSplash() {
    Mix mix;
    // One generator feeds the hit, the wash and the drops in turn. Changing the length of an
    // earlier layer, or adding a draw, changes all the random values after it.
    Noise noise(51);
    // The hit: a burst of noise whose brightness closes fast.
    Buffer hit(0.9);
    Biquad lp = Biquad::lowpass(5000.0, 0.8);
    for (std::size_t i = 0; i < hit.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The cutoff slides from 5500 Hz toward 500 Hz. Updating every 32 samples, under a
        // millisecond at 44.1 kHz, avoids recomputing the filter for each one. The update at
        // sample 0 replaces the setting from the constructor.
        if (i % 32 == 0) lp.setLowpass(500.0 + 5000.0 * std::exp(-t / 0.12), 0.8);
        hit.samples[i] = lp.run(noise.next()) * static_cast<float>(std::min(1.0, t / 0.004) * std::exp(-t / 0.16));
    }
    mix.add(hit, 0.0, 0.9f, 0.3f);
    // The wash of water falling back.
    Buffer wash(1.5);
    Biquad band = Biquad::bandpass(900.0, 0.8);
    for (std::size_t i = 0; i < wash.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The first factor swells in over about 80 ms and the second fades more slowly, so the
        // wash rises behind the hit instead of striking with it.
        wash.samples[i] = band.run(noise.next()) * static_cast<float>((1.0 - std::exp(-t / 0.08)) * std::exp(-t / 0.45));
    }
    mix.add(wash, 0.02, 0.8f, 0.4f);
    // Drops and bubbles: short rising chirps, thinning out.
    for (int k = 0; k < 45; ++k) {
        // The power crowds the drops toward the start: a draw of 0.5 lands at about 0.36 s, not at
        // the midpoint of 0.59 s.
        const double at = 0.04 + 1.1 * std::pow(noise.uniform(), 1.8);
        const double f0 = 450.0 + 1000.0 * noise.uniform();
        const float level = static_cast<float>(0.08 + 0.2 * noise.uniform());
        Buffer drop(0.06);
        double phase = 0.0;
        for (std::size_t i = 0; i < drop.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            drop.samples[i] = static_cast<float>(std::sin(2.0 * kPi * phase) * std::exp(-t / 0.015) * std::min(1.0, t / 0.001));
            // The pitch climbs to 1.8 times its start over the 60 ms, so a drop at 1000 Hz ends
            // near 1800 Hz.
            phase += f0 * (1.0 + 0.8 * t / 0.06) / kRate;
            phase -= std::floor(phase);
        }
        mix.add(drop, at, level, 0.5f);
    }
    // The wash is the last layer to end, at 1.52 s, so 1.6 s holds all the dry sound.
    return mix.finish(1.6, false, 0.6f, 0.5f);
}

}  // namespace

Buffer menuMusic() { return renderMenu(); }
Buffer gameplayMusic() { return renderGameplay(); }
Buffer overlayMusic() { return renderOverlay(); }
Buffer levelComplete() { return renderComplete(); }
Buffer levelFail() { return renderFail(); }
Buffer buttonClick() { return renderButton(); }
Buffer splash() { return renderSplash(); }

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// name becomes the file name and must match `--only` exactly, case included. Nothing is rendered
// until `render` is called. The loop flag repeats the second argument each mixed piece passes to
// `finish`; change the two together.
const std::vector<Track>& tracks() {
    static const std::vector<Track> all{
        {"button", false, &buttonClick},     {"MainMenu", true, &menuMusic},    {"GamePlay", true, &gameplayMusic},
        {"LevelComplete", false, &levelComplete}, {"LevelFail", false, &levelFail}, {"Tavi_BGM", true, &overlayMusic},
        {"splash", false, &splash},
    };
    return all;
}

}  // namespace sound
