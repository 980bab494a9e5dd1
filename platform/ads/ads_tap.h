// A watcher on the simulated ad network's deliveries, for recording a session and playing one
// back (app/replay). Each event the network delivers has a number, given in the order the
// events were scheduled; a load's completion also carries whether it filled. While a session is
// played back, the tap says which events come in each frame, and with what fill, in place of
// the network's own delays.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct AdDelivery {
    std::uint64_t event = 0;  // the event's number
    bool load = false;        // it completes a load ...
    bool fill = false;        // ... and that load filled
};

class AdsTap {
public:
    virtual ~AdsTap() = default;
    // Playing back: true, with this frame's events in `due`, when they come from the tap.
    virtual bool replaceDeliveries(std::vector<AdDelivery>& due) = 0;
    // Playing back: a due event the network does not have waiting, or not of that kind (the game
    // went another way).
    virtual void missing(std::uint64_t event) = 0;
    // An event just before it is delivered; `load` when it completes a load with `fill`.
    virtual void deliveringEvent(std::uint64_t event, bool load, bool fill) = 0;
    // The player closed the advertisement on the screen (closeShown from the front end).
    virtual void playerClosed() = 0;
};

}  // namespace platform
