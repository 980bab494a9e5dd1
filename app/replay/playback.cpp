/*
 * Hands out a recorded session through cursors that only move forward, one for each kind of item.
 * Frames must therefore be asked for in rising order, while the kinds do not disturb one another.
 */
#include "app/replay/playback.h"

namespace app::replay {

std::optional<double> Playback::frameSeconds(long long n) {
    // With runs of 2 and 1 frames, asking for frame 3 raises inRun_ to 3, past the 2, so it moves
    // to the second run as its frame 1. Asking for the same frame again moves nothing.
    while (frame_ < n) {
        if (run_ >= record_.frames.size()) return std::nullopt;
        ++frame_;
        if (++inRun_ > record_.frames[run_].count) {
            ++run_;
            inRun_ = 1;
            if (run_ >= record_.frames.size()) return std::nullopt;
        }
    }
    return record_.frames[run_].seconds;
}

// Also gives feeds of earlier frames not yet handed out. The pointers lead into the record.
std::vector<const Feed*> Playback::feedsBefore(long long n) {
    std::vector<const Feed*> feeds;
    while (feed_ < record_.feeds.size() && record_.feeds[feed_].frame <= n) feeds.push_back(&record_.feeds[feed_++].value);
    return feeds;
}

// The cursor moves on a match only; after a mismatch the same recorded call is still next.
std::optional<platform::HostOutcome> Playback::nextCall(std::string_view method, std::string& found) {
    if (call_ >= record_.calls.size()) {
        found = "no more calls";
        return std::nullopt;
    }
    const CallOutcome& c = record_.calls[call_];
    if (c.method != method) {
        found = "a call to " + c.method;
        return std::nullopt;
    }
    ++call_;
    return c.outcome;
}

std::vector<platform::HostMessage> Playback::messagesOf(long long n) {
    std::vector<platform::HostMessage> due;
    while (message_ < record_.messages.size() && record_.messages[message_].frame <= n)
        due.push_back(record_.messages[message_++].value);
    return due;
}

std::vector<platform::AdDelivery> Playback::deliveriesOf(long long n) {
    std::vector<platform::AdDelivery> due;
    while (delivery_ < record_.deliveries.size() && record_.deliveries[delivery_].frame <= n)
        due.push_back(record_.deliveries[delivery_++].value);
    return due;
}

}  // namespace app::replay
