// Reads a recorded session back in the order the game asks for it: each frame's time step, the
// feeds before each frame, the host calls' outcomes in turn, the messages and ad events of each
// frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/replay/record_format.h"

namespace app::replay {

class Playback {
public:
    explicit Playback(const SessionRecord& record) : record_(record), frames_(record.frameCount()) {}

    const SessionRecord& record() const { return record_; }
    long long frames() const { return frames_; }

    // The time step of frame n (frames are asked for in turn from 1); nothing past the end.
    std::optional<double> frameSeconds(long long n);
    // The feeds that came before frame n.
    std::vector<const Feed*> feedsBefore(long long n);
    // The next call's outcome, when the record's next call is to `method`; else nothing, with
    // what the record has in `found`.
    std::optional<platform::HostOutcome> nextCall(std::string_view method, std::string& found);
    std::vector<platform::HostMessage> messagesOf(long long n);
    std::vector<platform::AdDelivery> deliveriesOf(long long n);
    // Calls still to come (the run ended before them).
    std::size_t callsLeft() const { return record_.calls.size() - call_; }

private:
    const SessionRecord& record_;
    long long frames_;
    std::size_t run_ = 0;
    long long inRun_ = 0;
    long long frame_ = 0;
    std::size_t feed_ = 0, call_ = 0, message_ = 0, delivery_ = 0;
};

}  // namespace app::replay
