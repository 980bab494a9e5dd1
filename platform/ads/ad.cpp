/*
 * Drives an advertisement through its states, with the network calling back for the slow steps.
 * load hands the ad to the network, which later calls completeLoad; showFullScreen hands over a
 * closure that runs presented and then closed. Derived classes raise their events from those
 * hooks, and each step is written through note.
 */
#include "platform/ads/ad.h"

#include <fmt/format.h>

#include "platform/ads/ad_network.h"

namespace platform {

std::string_view adStateName(AdState state) {
    switch (state) {
        case AdState::New: return "new";
        case AdState::Loading: return "loading";
        case AdState::Loaded: return "loaded";
        case AdState::Failed: return "failed";
        case AdState::Shown: return "shown";
        case AdState::Closed: return "closed";
        case AdState::Destroyed: return "destroyed";
    }
    return "unknown";
}

Ad::Ad(std::weak_ptr<AdNetwork> network, std::string_view kind, std::string adUnitId)
    : network_(std::move(network)), kind_(kind), adUnitId_(std::move(adUnitId)) {
    // Without a network the serial stays 0.
    if (auto net = network_.lock()) serial_ = net->nextSerial(kind_);
}

void Ad::note(std::string_view operation, std::string_view detail) const {
    auto net = network();
    if (!net) return;
    // A banner with serial 2 that found no fill gives "banner.failed #2 no fill".
    net->emit(detail.empty() ? fmt::format("{}.{} #{}", kind_, operation, serial_)
                             : fmt::format("{}.{} #{} {}", kind_, operation, serial_, detail));
}

void Ad::load() {
    auto net = network();
    if (!net) return;
    // A failed ad may be loaded again; one that is loading, loaded, shown, closed or destroyed is
    // refused.
    if (state_ != AdState::New && state_ != AdState::Failed) {
        note("load", fmt::format("refused: {}", adStateName(state_)));
        return;
    }
    note("load");
    // Set before the hand-over because completeLoad ignores an ad that is not Loading.
    state_ = AdState::Loading;
    net->startLoad(shared_from_this());
}

void Ad::completeLoad(bool filled) {
    if (state_ != AdState::Loading) return;  // destroyed meanwhile
    // Checked before the fill, so an ad without a unit fails even when the network fills.
    if (adUnitId_.empty()) {
        state_ = AdState::Failed;
        note("failed", "no ad unit");
    } else if (!filled) {
        state_ = AdState::Failed;
        note("failed", "no fill");
    } else {
        // The state changes before the hook runs, so a loaded handler can show the ad at once.
        state_ = AdState::Loaded;
        note("loaded");
        loaded();
    }
}

bool Ad::reportLoaded() const {
    const bool loaded = state_ == AdState::Loaded;
    note("isLoaded", loaded ? "true" : "false");
    return loaded;
}

void Ad::showFullScreen() {
    auto net = network();
    if (!net) return;
    if (state_ != AdState::Loaded) {
        note("show", "refused: " + std::string(adStateName(state_)));
        return;
    }
    note("show");
    setState(AdState::Shown);
    // The closure owns the ad, so it survives until closing even if its holder drops it.
    auto self = shared_from_this();
    net->present([self] {
        self->presented();
        self->setState(AdState::Closed);
        self->note("closed");
        self->closed();
    });
}

}  // namespace platform
