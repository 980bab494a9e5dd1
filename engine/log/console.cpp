/*
 * Hands each emitted line to the registered sinks in the order they were added, and escapes text
 * for one-line output. A ConsoleCapture is itself a sink from its constructor to its destructor,
 * so the Console must outlive it.
 */
#include "engine/log/console.h"

#include <algorithm>

namespace eng {

int Console::addSink(Sink sink) {
    sinks_.emplace_back(nextId_, std::move(sink));
    return nextId_++;
}

void Console::removeSink(int id) {
    std::erase_if(sinks_, [id](const auto& s) { return s.first == id; });
}

void Console::emit(std::string_view channel, std::string_view text) {
    // A sink may remove itself while being called: go over a snapshot of the ids.
    for (std::size_t i = 0; i < sinks_.size(); ++i) {
        const int id = sinks_[i].first;
        sinks_[i].second(channel, text);
        // Another id at index i means the list moved down during the call. With ids 1, 2, 3, once
        // 2 is gone 3 sits at index 1, so stepping back makes it the next one called.
        if (i < sinks_.size() && sinks_[i].first != id) --i;
    }
}

ConsoleCapture::ConsoleCapture(Console& console)
    : console_(console),
      sink_(console.addSink([this](std::string_view c, std::string_view t) { lines_.push_back({std::string(c), std::string(t)}); })) {}

ConsoleCapture::~ConsoleCapture() { console_.removeSink(sink_); }

std::vector<std::string> ConsoleCapture::texts(std::string_view channel) const {
    std::vector<std::string> out;
    for (const auto& line : lines_)
        if (line.channel == channel) out.push_back(line.text);
    return out;
}

std::string escapeLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            // Doubling the backslash keeps a literal backslash followed by n distinct from an
            // escaped line break.
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c; break;
        }
    }
    return out;
}

}  // namespace eng
