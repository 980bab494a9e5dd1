#include "platform/ads/ad_network.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/engine.h"
#include "platform/ads/ad.h"

namespace platform {

namespace {
// Real-time sums land a hair below a due time; do not lose a frame to that.
constexpr double kDueSlack = 1e-9;
}  // namespace

void AdNetwork::setLoadDelay(double seconds) {
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) throw std::invalid_argument("a load delay must be 0 s or more");
    delay_ = seconds;
}

void AdNetwork::emit(std::string_view line) { engine_.console().emit("ads", line); }

int AdNetwork::nextSerial(std::string_view kind) {
    if (kind == "banner") return ++banners_;
    if (kind == "interstitial") return ++interstitials_;
    return ++rewarded_;
}

void AdNetwork::startLoad(std::shared_ptr<Ad> ad) {
    pending_.push_back({engine_.time().realTime() + delay_, nextSeq_++, [ad](bool fill) { ad->completeLoad(fill); }, true});
}

void AdNetwork::later(std::function<void()> event) {
    pending_.push_back({engine_.time().realTime(), nextSeq_++, [event = std::move(event)](bool) { event(); }});
}

void AdNetwork::present(std::function<void()> close) {
    if (!closedByPlayer_) return later(std::move(close));
    // One advertisement covers the screen at a time; a newer one closes the older first.
    closeOnScreen();
    onScreen_ = std::move(close);
}

void AdNetwork::closeShown() {
    if (!onScreen_) return;
    if (tap_) tap_->playerClosed();
    closeOnScreen();
}

void AdNetwork::closeOnScreen() {
    if (onScreen_) later(std::exchange(onScreen_, nullptr));
}

void AdNetwork::deliverDue() {
    if (tap_) {
        // A session played back: its events, in the frames they came in, each taken out before
        // it runs (a handler may schedule more).
        std::vector<AdDelivery> replayed;
        if (tap_->replaceDeliveries(replayed)) {
            for (const AdDelivery& d : replayed) {
                auto it = std::find_if(pending_.begin(), pending_.end(),
                                       [&](const Pending& p) { return p.seq == d.event && p.load == d.load; });
                if (it == pending_.end()) {
                    tap_->missing(d.event);
                    continue;
                }
                Pending p = std::move(*it);
                pending_.erase(it);
                deliver(p, d.fill);
            }
            return;
        }
    }
    if (pending_.empty()) return;
    const double now = engine_.time().realTime() + kDueSlack;
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (Pending& p : due) deliver(p, fill_);
}

void AdNetwork::deliver(Pending& p, bool fill) {
    if (tap_) tap_->deliveringEvent(p.seq, p.load, fill);
    // Handlers belong to system components: a failing one is an error line, not the end of
    // the frame.
    try {
        p.run(fill);
    } catch (const std::exception& e) {
        engine_.console().error(std::string("mobile-ads event handler failed: ") + e.what());
    } catch (...) {
        engine_.console().error("mobile-ads event handler failed");
    }
}

}  // namespace platform
