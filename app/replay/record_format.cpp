/*
 * Turns the text of a replay file into a Recording and supplies the words for writing one. Text
 * comes in through zlib, is cut into lines and each line into words. The first line holds the
 * magic word and the version; after it come top-level lines and sessions, and SessionParser takes
 * a session's lines as header until "begin" and as items until "end". Faults travel as
 * RecordError, to which parseRecording adds the file name and, past the first line, the line
 * number.
 */
#include "app/replay/record_format.h"

#include <fmt/format.h>
#include <zlib.h>

#include <charconv>
#include <cmath>
#include <memory>

#include "app/replay/window_event_codec.h"

namespace app::replay {

namespace {

// Characters that may stand in a word without quotes. The type is unsigned so that bytes from 0x80
// up compare as large and UTF-8 text passes unquoted.
bool plainChar(unsigned char c) { return c > ' ' && c != '"' && c != '\\' && c != 0x7f; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// to_chars without a precision writes the fewest digits that read back to the same value, so a
// time step of 1/60 s survives the file bit for bit. 64 characters are ample for a double.
template <class T>
std::string shortest(T value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// The whole word must be used up: "12x" stops at the x and is refused, as is a value out of range.
// For floating point, from_chars does take "inf" and "nan", so callers that need a finite number
// must test for it.
template <class T>
T parseNumber(const std::string& word, const char* what) {
    T value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) throw RecordError(fmt::format("\"{}\" is not {}", word, what));
    return value;
}

}  // namespace

long long SessionRecord::frameCount() const {
    long long n = 0;
    for (const FrameRun& run : frames) n += run.count;
    return n;
}

// The empty word needs quotes, since splitLine would otherwise see nothing there. A word with a
// space, quote, backslash or control character gets them as well.
std::string encodeWord(std::string_view word) {
    bool plain = !word.empty();
    for (unsigned char c : word) plain = plain && plainChar(c);
    if (plain) return std::string(word);
    std::string out = "\"";
    for (unsigned char c : word) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Byte 1 becomes \x01. No raw line break is ever left in a word, which
                // parseRecording needs because it cuts the text at line breaks before it looks at
                // quotes.
                if (c < ' ' || c == 0x7f) out += fmt::format("\\x{:02x}", c);
                else out += static_cast<char>(c);
        }
    }
    return out + '"';
}

// Undoes joinWords: the words come back as they were, empty ones included. Several spaces part
// words like one; a tab does not part them.
std::vector<std::string> splitLine(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::string word;
        // Quotes and backslashes have a meaning only in a word that begins with a quote; inside a
        // bare word they are plain characters.
        if (line[i] != '"') {
            while (i < line.size() && line[i] != ' ') word += line[i++];
            words.push_back(std::move(word));
            continue;
        }
        ++i;
        // Tells a closing quote from the end of the line. No space is needed after the quote: "a"b
        // gives the two words a and b.
        bool closed = false;
        while (i < line.size()) {
            const char c = line[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c != '\\') {
                word += c;
                continue;
            }
            // A backslash as the last character leaves `closed` false, so it is reported as an
            // open quote.
            if (i >= line.size()) break;
            const char e = line[i++];
            switch (e) {
                case '"': word += '"'; break;
                case '\\': word += '\\'; break;
                case 'n': word += '\n'; break;
                case 'r': word += '\r'; break;
                case 't': word += '\t'; break;
                case 'x': {
                    // Both digits are tested against the line's end before they are read. \x41
                    // gives 4 * 16 + 1 = 65, the letter A.
                    const int hi = i < line.size() ? hexDigit(line[i]) : -1;
                    const int lo = i + 1 < line.size() ? hexDigit(line[i + 1]) : -1;
                    if (hi < 0 || lo < 0) throw RecordError("a bad \\x escape");
                    word += static_cast<char>(hi * 16 + lo);
                    i += 2;
                    break;
                }
                default: throw RecordError(fmt::format("a bad escape \\{}", e));
            }
        }
        if (!closed) throw RecordError("a quote that is not closed");
        words.push_back(std::move(word));
    }
    return words;
}

std::string joinWords(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        // Works as the test for the first word because encodeWord never returns an empty string,
        // not even for an empty word.
        if (!out.empty()) out += ' ';
        out += encodeWord(w);
    }
    return out;
}

std::string numberWord(double value) { return shortest(value); }
// Kept apart from the double version: 0.1f is written as 0.1 here, but would become
// 0.10000000149011612 once widened.
std::string numberWord(float value) { return shortest(value); }
double parseDouble(const std::string& word) { return parseNumber<double>(word, "a number"); }
float parseFloat(const std::string& word) { return parseNumber<float>(word, "a number"); }
long long parseInteger(const std::string& word) { return parseNumber<long long>(word, "a whole number"); }

// parseRun reads these words back after a leading "run", so a new kind of run must be added to
// both.
std::string runWords(const RunInfo& run) {
    switch (run.kind) {
        case RunKind::Window: return "window";
        case RunKind::Headless: return fmt::format("headless {}", run.frames);
        case RunKind::Autoplay: return fmt::format("autoplay {}", run.levels);
        case RunKind::Scenario: return "scenario";
    }
    return "window";
}

// parseAdSettings expects these six words in this order.
std::vector<std::string> adSettingsWords(const AdSettings& ads) {
    return {"fill", ads.fill ? "on" : "off", "delay", numberWord(ads.delay), "byplayer", ads.byPlayer ? "on" : "off"};
}

std::string readRecordText(const std::filesystem::path& file) {
    // gzread reads plain files as they are.
    std::unique_ptr<gzFile_s, int (*)(gzFile)> in(gzopen(file.c_str(), "rb"), &gzclose);
    if (!in) throw RecordError(fmt::format("{} cannot be read", file.string()));
    std::string text;
    char buffer[1 << 15];
    for (;;) {
        const int n = gzread(in.get(), buffer, sizeof buffer);
        // A negative count means zlib met an error, such as compressed data that does not decode;
        // 0 is the regular end. The unique_ptr closes the file on the throw as well.
        if (n < 0) throw RecordError(fmt::format("{} cannot be read: it is damaged", file.string()));
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

void writeRecordText(const std::filesystem::path& file, std::string_view text, bool compress) {
    // "wb9" is gzip at the strongest level; "wbT" writes the bytes without gzip around them.
    // readRecordText takes both.
    std::unique_ptr<gzFile_s, int (*)(gzFile)> out(gzopen(file.c_str(), compress ? "wb9" : "wbT"), &gzclose);
    if (!out) throw RecordError(fmt::format("{} cannot be written", file.string()));
    if (!text.empty() && gzwrite(out.get(), text.data(), static_cast<unsigned>(text.size())) != static_cast<int>(text.size()))
        throw RecordError(fmt::format("{} cannot be written", file.string()));
    // Closing flushes what zlib still holds, so a full disk may show up only here, and the deleter
    // would drop that result. release() keeps the file from being closed twice.
    if (gzclose(out.release()) != Z_OK) throw RecordError(fmt::format("{} cannot be written", file.string()));
}

namespace {

bool onOff(const std::string& w) {
    if (w == "on") return true;
    if (w == "off") return false;
    throw RecordError(fmt::format("\"{}\" is neither on nor off", w));
}

// `first` is the index of "fill". The callers pass 1, for the keyword ahead of it, so "ads fill on
// delay 1 byplayer off" must have exactly 7 words.
AdSettings parseAdSettings(const std::vector<std::string>& w, std::size_t first) {
    if (w.size() != first + 6 || w[first] != "fill" || w[first + 2] != "delay" || w[first + 4] != "byplayer")
        throw RecordError("ad settings need fill, delay and byplayer");
    return {onOff(w[first + 1]), parseDouble(w[first + 3]), onOff(w[first + 5])};
}

// A count that does not belong to the kind is set to 0 or left at its default: "run headless 600"
// gives 600 frames and 0 levels.
RunInfo parseRun(const std::vector<std::string>& w) {
    RunInfo run;
    if (w.size() == 2 && w[1] == "window") run.kind = RunKind::Window;
    else if (w.size() == 2 && w[1] == "scenario") run.kind = RunKind::Scenario;
    else if (w.size() == 3 && w[1] == "headless") run = {RunKind::Headless, parseInteger(w[2]), 0};
    else if (w.size() == 3 && w[1] == "autoplay") run = {RunKind::Autoplay, 0, static_cast<int>(parseInteger(w[2]))};
    else throw RecordError("an unknown kind of run");
    return run;
}

// One session's items until its end line (or the end of the text).
class SessionParser {
public:
    // Fills the caller's record in place, so that record must stay where it is while the parser
    // lives.
    explicit SessionParser(SessionRecord& s) : s_(s) {}

    // Takes the lines before "begin" and returns true or throws; a session cannot end from here,
    // as "end" is refused like any unknown word.
    bool header(const std::vector<std::string>& w) {
        const std::string& k = w[0];
        // n includes the keyword, the message does not: need(3) reports "takes 2 words".
        auto need = [&](std::size_t n) {
            if (w.size() != n) throw RecordError(fmt::format("\"{}\" takes {} words", k, n - 1));
        };
        // A repeated line replaces the earlier value, except "store", whose lines add up in their
        // order.
        SessionHeader& h = s_.header;
        if (k == "seed") {
            need(2);
            // Not parseInteger, which would refuse the upper half of the unsigned 64-bit range.
            h.seed = parseNumber<std::uint64_t>(w[1], "a seed");
        } else if (k == "screen") {
            need(3);
            h.screenWidth = static_cast<int>(parseInteger(w[1]));
            h.screenHeight = static_cast<int>(parseInteger(w[2]));
        } else if (k == "host") {
            need(2);
            h.host = w[1];
        } else if (k == "ads") {
            h.ads = parseAdSettings(w, 1);
        } else if (k == "device") {
            need(2);
            h.device = w[1];
        } else if (k == "store") {
            need(3);
            h.store.emplace_back(w[1], static_cast<std::int32_t>(parseInteger(w[2])));
        } else if (k == "begin") {
            need(1);
            // From the next line on, line() sends everything to item(); there is no way back to
            // the header.
            inBody_ = true;
        } else {
            throw RecordError(fmt::format("\"{}\" does not belong in a session's header", k));
        }
        return true;
    }

    // Adds one item in file order and stamps it with a frame worked out from the "f" lines before
    // it. Playback's cursors rely on those stamps never falling.
    bool item(const std::vector<std::string>& w) {
        const std::string& k = w[0];
        auto need = [&](std::size_t n) {
            if (w.size() != n) throw RecordError(fmt::format("\"{}\" takes {} words", k, n - 1));
        };
        if (k == "f") {
            if (w.size() != 2 && w.size() != 3) throw RecordError("\"f\" takes a time step and a count");
            // "f 0.5 *3" stands for three frames of 0.5 s, and "f 0.5" for one.
            FrameRun run{parseDouble(w[1]), 1};
            if (w.size() == 3) {
                if (w[2].size() < 2 || w[2][0] != '*') throw RecordError("a frame count is written *N");
                run.count = parseInteger(w[2].substr(1));
            }
            // A count of 0 must not get in: Playback takes the first frame of a run it moves to
            // without looking at the count, so an empty run would still play one.
            if (run.count < 1 || !std::isfinite(run.seconds) || run.seconds < 0.0) throw RecordError("a bad frame");
            s_.frames.push_back(run);
            frame_ += run.count;
        } else if (k == "call") {
            // Two words leave the outcome at its defaults, four add a failure and its text. No
            // frame is stored, because nextCall goes by order alone.
            if (w.size() == 2) s_.calls.push_back({w[1], {}});
            else if (w.size() == 4 && w[2] == "fail") s_.calls.push_back({w[1], {true, w[3]}});
            else throw RecordError("\"call\" takes a method, and fail with a text");
        } else if (k == "msg") {
            need(4);
            // Stamped with the last frame read: after "f 0.5 *3" as the first step, a message
            // belongs to frame 3.
            s_.messages.push_back({frame_, {w[1], w[2], w[3]}});
        } else if (k == "ad") {
            if (w.size() != 2 && w.size() != 3) throw RecordError("\"ad\" takes an event number and the fill");
            // A third word marks the event as a load and carries its fill: "ad 7 fill" has both
            // flags set, "ad 7" neither.
            platform::AdDelivery d{static_cast<std::uint64_t>(parseInteger(w[1])), w.size() == 3, false};
            if (d.load) {
                if (w[2] != "fill" && w[2] != "nofill") throw RecordError("an ad's fill is fill or nofill");
                d.fill = w[2] == "fill";
            }
            s_.deliveries.push_back({frame_, d});
        } else if (k == "storefail") {
            need(3);
            s_.storeRefusals.emplace_back(parseInteger(w[1]), w[2]);
        } else if (k == "ev") {
            Feed f;
            f.kind = Feed::Kind::WindowEvent;
            f.event = decodeWindowEvent(w, 1);
            // Feeds come before a frame, so they get the next number: after 5 frames an event is
            // stamped 6, and feedsBefore(6) hands it out. The other feeds below do the same.
            s_.feeds.push_back({frame_ + 1, f});
        } else if (k == "screen") {
            need(3);
            Feed f;
            f.kind = Feed::Kind::Screen;
            f.width = static_cast<int>(parseInteger(w[1]));
            f.height = static_cast<int>(parseInteger(w[2]));
            s_.feeds.push_back({frame_ + 1, f});
        } else if (k == "adclose") {
            need(1);
            Feed f;
            f.kind = Feed::Kind::AdClosed;
            s_.feeds.push_back({frame_ + 1, f});
        } else if (k == "adsettings") {
            Feed f;
            f.kind = Feed::Kind::AdSettings;
            f.ads = parseAdSettings(w, 1);
            s_.feeds.push_back({frame_ + 1, f});
        } else if (k == "end") {
            // The frame count is for the reader; an edited record may have more or fewer.
            need(2);
            // Parsed just to refuse a word that is not a number; the value is dropped.
            parseInteger(w[1]);
            // A session whose text breaks off before this line is kept, but not marked here as
            // ended.
            s_.ended = true;
            return false;
        } else {
            throw RecordError(fmt::format("\"{}\" is no item of a session", k));
        }
        return true;
    }

    // False once the session has ended.
    bool line(const std::vector<std::string>& w) { return inBody_ ? item(w) : header(w); }

private:
    SessionRecord& s_;
    bool inBody_ = false;
    // Frames read so far, by count and not by line. It is 0 ahead of the first "f", so feeds there
    // go to frame 1.
    long long frame_ = 0;
};

}  // namespace

// Checks the first line by itself, then gives each further line to the open session or, between
// sessions, handles it here. Nothing is returned from a text with a fault: the first one throws.
Recording parseRecording(std::string_view text, const std::string& name) {
    Recording rec;
    std::size_t pos = 0;
    int lineNumber = 0;
    // Gives views into `text`, so no line is copied. A last line without a line break is still
    // read, and a break at the very end adds no empty line.
    auto nextLine = [&](std::string_view& line) {
        if (pos >= text.size()) return false;
        const std::size_t end = text.find('\n', pos);
        line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNumber;
        return true;
    };
    std::string_view line;
    // The first line says what the file is before anything else is read.
    if (!nextLine(line) || line.substr(0, kMagic.size()) != kMagic)
        throw RecordError(fmt::format("{} is not a truckgame replay", name));
    {
        // The test above looked at the beginning only, so a longer word starting with the magic
        // would have passed. Bad quoting gives no words here and so ends in the same message.
        const std::vector<std::string> w = [&] {
            try {
                return splitLine(line);
            } catch (const RecordError&) {
                return std::vector<std::string>{};
            }
        }();
        if (w.size() != 2 || w[0] != kMagic) throw RecordError(fmt::format("{} is not a truckgame replay", name));
        long long version = 0;
        try {
            version = parseInteger(w[1]);
        } catch (const RecordError&) {
            throw RecordError(fmt::format("{} is not a truckgame replay", name));
        }
        // The version must match exactly; older ones are refused like newer ones.
        if (version != kFormatVersion)
            throw RecordError(fmt::format("{} is a replay of format version {}; this truckgame plays version {}", name,
                                          version, kFormatVersion));
    }
    try {
        // While a parser is live, its session gets every line, so no other session can be added to
        // rec.sessions and move the one it refers to.
        std::optional<SessionParser> session;
        bool haveAssets = false, haveRun = false;
        while (nextLine(line)) {
            if (line.empty()) continue;
            const std::vector<std::string> w = splitLine(line);
            // A line of spaces alone has no words; w[0] is read without a test both below and in
            // the parser.
            if (w.empty()) continue;
            if (session) {
                // After "end" the parser goes away, and the next line is read as a top-level one
                // again.
                if (!session->line(w)) session.reset();
                continue;
            }
            if (w[0] == "assets" && w.size() == 2) rec.assets = w[1], haveAssets = true;
            else if (w[0] == "run") rec.run = parseRun(w), haveRun = true;
            else if (w[0] == "session" && w.size() == 1) session.emplace(rec.sessions.emplace_back());
            else if (w[0] == "script" && w.size() == 3) rec.scripts.push_back({w[1], w[2], {}});
            else if (w[0] == "script" && w.size() == 4 && w[2] == "unreadable") rec.scripts.push_back({w[1], std::nullopt, w[3]});
            else throw RecordError(fmt::format("\"{}\" does not belong between sessions", w[0]));
        }
        // These two are required, in whatever order; sessions and scripts may be missing. The
        // message carries the number of the last line read.
        if (!haveAssets || !haveRun) throw RecordError("the assets or the kind of run are missing");
    } catch (const RecordError& e) {
        throw RecordError(fmt::format("{}:{}: {}", name, lineNumber, e.what()));
    } catch (const std::exception& e) {
        throw RecordError(fmt::format("{}:{}: {}", name, lineNumber, e.what()));
    }
    return rec;
}

Recording readRecording(const std::filesystem::path& file) { return parseRecording(readRecordText(file), file.string()); }

}  // namespace app::replay
