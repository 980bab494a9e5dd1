// The console log: one line per call, no levels. Lines go to every sink with a channel: "log"
// for the system's own lines, "error" for engine errors, and the transcript's other channels
// ("scene", "store", "host", "ads", "url", "audio") for events that tools follow.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Console {
public:
    using Sink = std::function<void(std::string_view channel, std::string_view text)>;

    int addSink(Sink sink);
    void removeSink(int id);

    void log(std::string_view text) { emit("log", text); }
    void error(std::string_view text) { emit("error", text); }
    void emit(std::string_view channel, std::string_view text);

private:
    std::vector<std::pair<int, Sink>> sinks_;
    int nextId_ = 1;
};

// Keeps every line while it lives; for tests.
class ConsoleCapture {
public:
    struct Line {
        std::string channel;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    explicit ConsoleCapture(Console& console);
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // Texts of one channel, in order.
    std::vector<std::string> texts(std::string_view channel = "log") const;
    void clear() { lines_.clear(); }

private:
    Console& console_;
    int sink_;
    std::vector<Line> lines_;
};

// A line as the transcript writes it: backslashes and line breaks escaped, so that one event
// stays on one line.
std::string escapeLine(std::string_view text);

}  // namespace eng
