/*
 * Turns the written form of a song into numbers and finished audio. Chord names become sorted MIDI
 * notes, patterns become velocities, and rendered sounds collect on a dry and a send bus. Both
 * chord functions parse the root through one helper, which throws on a bad letter. Sounds must be
 * added before finish, which works on a copy of the dry bus and leaves both buses as they were.
 */
#include "tools/sound_builder/arrange.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sound {

namespace {

// Pitch class of the root letter with its sharp or flat; the rest of the name from `rest`.
int rootClass(std::string_view name, std::size_t& rest) {
    if (name.empty()) throw std::invalid_argument("a chord needs a name");
    constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') throw std::invalid_argument("no chord \"" + std::string(name) + "\"");
    int pc = kLetters[letter - 'A'];
    rest = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pc += name[1] == '#' ? 1 : -1;
        rest = 2;
    }
    // A sharp or flat can leave 0 to 11: "Cb" gives -1 and becomes 11, "B#" gives 12 and becomes
    // 0.
    return (pc + 12) % 12;
}

}  // namespace

// Reads the root only; the chord kind after it is neither used nor checked.
int rootOf(std::string_view name, int low) {
    std::size_t rest = 0;
    const int pc = rootClass(name, rest);
    // Starts from the C at or below `low`; the double modulo keeps this right for negative `low`
    // too. For "C" and low 40, 36 falls short and becomes 48.
    int note = low - ((low % 12) + 12) % 12 + pc;
    if (note < low) note += 12;
    return note;
}

std::vector<int> chordNotes(std::string_view name, int low) {
    std::size_t rest = 0;
    const int pc = rootClass(name, rest);
    const std::string_view kind = name.substr(rest);
    std::vector<int> intervals;
    if (kind.empty()) intervals = {0, 4, 7};
    else if (kind == "m") intervals = {0, 3, 7};
    else if (kind == "7") intervals = {0, 4, 7, 10};
    else if (kind == "m7") intervals = {0, 3, 7, 10};
    else if (kind == "maj7") intervals = {0, 4, 7, 11};
    else if (kind == "sus4") intervals = {0, 5, 7};
    else if (kind == "dim") intervals = {0, 3, 6};
    else throw std::invalid_argument("no chord \"" + std::string(name) + "\"");
    // Each chord tone once, the lowest at or above `low`: close position, inverted as needed.
    std::vector<int> notes;
    for (int i : intervals) {
        // "C" from 55: the tones 48, 52 and 55 become 60, 64 and 55, so the sort is needed.
        int n = low - ((low % 12) + 12) % 12 + (pc + i) % 12;
        if (n < low) n += 12;
        notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

double beatsOf(const Melody& melody) {
    double beats = 0.0;
    for (const Step& s : melody) beats += s.beats;
    return beats;
}

std::vector<float> steps(std::string_view pattern) {
    std::vector<float> v;
    for (char c : pattern) {
        if (c == ' ' || c == '|') continue;
        v.push_back(c == 'X' ? 1.0f : c == 'x' ? 0.75f : c == 'o' ? 0.45f : 0.0f);
    }
    return v;
}

void Mix::add(const Buffer& sound, double at, float gain, float send) {
    dry_.mix(sound, at, gain);
    // The send follows the gain, so a quieter sound also gets a quieter room.
    if (send > 0.0f) send_.mix(sound, at, gain * send);
}

Buffer Mix::finish(double length, bool loop, float peak, double room, float roomLevel) {
    Buffer out = dry_;
    if (send_.size() > 0) out.mix(reverb(send_, room, 0.5, 3.0), 0.0, roomLevel);
    if (loop) {
        wrapLoop(out, length);
    } else {
        if (out.seconds() > length) out.samples.resize(frameAt(length));
        fadeEnds(out, 0.0, 0.05);
    }
    // The limiter's knee is an absolute level, so the mix is first brought to 1; limiting lowers
    // the peaks again, hence the second pass.
    normalize(out, 1.0f);
    softLimit(out, 0.85f);
    normalize(out, peak);
    return out;
}

std::uint64_t seedOf(int part, double at) {
    return static_cast<std::uint64_t>(part) * 1000003ull + static_cast<std::uint64_t>(std::llround(at * 1000.0));
}

}  // namespace sound
