// The replay file: what came into a run from outside, frame by frame, so that the run can be
// played again and give the same transcript.
//
// A text of one item a line, words separated by spaces (a word with spaces, quotes, backslashes
// or control characters is quoted, with the escapes \" \\ \n \r \t \xHH), written through gzip;
// plain text reads as well, so a record can be looked at with zcat and edited by hand.
//
//     truckgame-replay 1                  format version
//     assets 9a3f0c1d2b4e5f60             hash of the assets folder it was recorded on
//     run autoplay 3                      window | headless FRAMES | autoplay LEVELS | scenario
//     script NAME TEXT                    a scenario run: each script's name and whole text, or
//     script NAME unreadable PROBLEM      why it could not be read, before its session
//     session                             one per engine the run made (a scenario: per script)
//     seed 1234                           the random source's seed
//     screen 1280 720                     the screen's size as the session began
//     host sim                            the host backend: none, sim, ...
//     ads fill on delay 1 byplayer off    the simulated ad network's settings
//     device com.pelorin.animaltransport  the package identifier
//     store TotalLevelUnlocked 3          the store's contents at the start, one key a line
//     begin
//     f 0.1 *40                           a frame with its time step (40 such frames in a row)
//     call SetEmail                       a host call that returned ...
//     call ShowVideo fail "TEXT"          ... or failed with that text, in the order they ran
//     msg OBJECT OPERATION VALUE          a host message, in the frame of the f line before it
//     ad 7 fill                           an ad network event by number, in that frame (a load:
//                                         fill or nofill)
//     storefail 12 "TEXT"                 the store refused its 12th write with that text
//     ev key down 97 4 0 0                a window event before the next frame (event codec)
//     screen 1600 900                     the screen's new size, before the next frame
//     adclose                             the player closed the advertisement on the screen
//     adsettings fill off delay 2 byplayer on   the ad network's settings changed
//     end 1234                            the session's end (its frame count, for the reader)
//
// Frame numbers count from 1, as the engine's frame count does; items before the first f line
// came before the first frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ads/ads_tap.h"
#include "platform/host/host_tap.h"

namespace app::replay {

inline constexpr int kFormatVersion = 1;
inline constexpr std::string_view kMagic = "truckgame-replay";

// A file that is no replay, is of another version, or is damaged. The message is one line.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RunKind { Window, Headless, Autoplay, Scenario };

struct RunInfo {
    RunKind kind = RunKind::Window;
    long long frames = 0;  // headless: the frames it ran
    int levels = 0;        // autoplay: the levels it played
};

struct AdSettings {
    bool fill = true;
    double delay = 1.0;  // real seconds a load takes
    bool byPlayer = false;
    bool operator==(const AdSettings&) const = default;
};

struct SessionHeader {
    std::uint64_t seed = 0;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::string host = "none";
    AdSettings ads;
    std::string device;
    std::vector<std::pair<std::string, std::int32_t>> store;
};

// A script of a scenario run as it was read: its text, or why it could not be read.
struct ScriptSource {
    std::string name;
    std::optional<std::string> text;
    std::string problem;
};

// Something from outside the game between two frames.
struct Feed {
    enum class Kind { WindowEvent, Screen, AdClosed, AdSettings };
    Kind kind = Kind::WindowEvent;
    SDL_Event event{};
    int width = 0, height = 0;
    AdSettings ads;
};

struct FrameRun {
    double seconds = 0.0;
    long long count = 1;
};

template <class T>
struct InFrame {
    long long frame = 0;  // the frame it came in (feeds: the frame they came before)
    T value;
};

struct CallOutcome {
    std::string method;
    platform::HostOutcome outcome;
};

struct SessionRecord {
    SessionHeader header;
    std::vector<FrameRun> frames;
    std::vector<CallOutcome> calls;
    std::vector<InFrame<platform::HostMessage>> messages;
    std::vector<InFrame<platform::AdDelivery>> deliveries;
    std::vector<InFrame<Feed>> feeds;
    std::vector<std::pair<long long, std::string>> storeRefusals;  // write number, text
    bool ended = false;  // the end line was there (the run was not cut short)

    long long frameCount() const;
};

struct Recording {
    std::string assets;  // hash
    RunInfo run;
    std::vector<ScriptSource> scripts;
    std::vector<SessionRecord> sessions;
};

// ---- words and numbers ----
std::string encodeWord(std::string_view word);
// Splits a line into words; throws RecordError for an unterminated quote or a bad escape.
std::vector<std::string> splitLine(std::string_view line);
std::string joinWords(const std::vector<std::string>& words);
// Shortest texts that read back to the same value.
std::string numberWord(double value);
std::string numberWord(float value);
double parseDouble(const std::string& word);  // throws RecordError
float parseFloat(const std::string& word);
long long parseInteger(const std::string& word);

std::string runWords(const RunInfo& run);
std::vector<std::string> adSettingsWords(const AdSettings& ads);

// ---- files ----
// The whole text of a record file, compressed or not; throws RecordError.
std::string readRecordText(const std::filesystem::path& file);
// Writes text as a record file, compressed or plain; throws RecordError.
void writeRecordText(const std::filesystem::path& file, std::string_view text, bool compress);
// Parses a record. Throws RecordError with one line naming the file and what is wrong: not a
// replay, another format version, a bad line.
Recording parseRecording(std::string_view text, const std::string& name);
Recording readRecording(const std::filesystem::path& file);

}  // namespace app::replay
