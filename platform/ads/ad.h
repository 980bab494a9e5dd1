// What every advertisement of the mobile-ads stand-in shares: its kind ("banner",
// "interstitial", "rewarded"), its serial number within the kind, its ad unit and its state.
// An advertisement outliving its engine does nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/ad_types.h"

namespace platform {

class AdNetwork;

class Ad : public std::enable_shared_from_this<Ad> {
public:
    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    std::string_view kind() const { return kind_; }
    int serial() const { return serial_; }
    const std::string& adUnitId() const { return adUnitId_; }
    AdState state() const { return state_; }

protected:
    Ad(std::weak_ptr<AdNetwork> network, std::string_view kind, std::string adUnitId);

    // The network, or null once its engine is gone.
    std::shared_ptr<AdNetwork> network() const { return network_.lock(); }
    // Writes "KIND.OPERATION #N[ DETAIL]".
    void note(std::string_view operation, std::string_view detail = {}) const;
    void setState(AdState state) { state_ = state; }
    // Starts a load unless one ran already; the ad is loaded or failed afterwards.
    void load();
    // The ad has loaded (raise the loaded event here).
    virtual void loaded() {}
    // Whether the ad is loaded, written to the transcript too.
    bool reportLoaded() const;
    // Shows a full-screen ad when it is loaded: presented() when the player has seen it, then
    // the ad is closed (single use) and closed() runs.
    void showFullScreen();
    virtual void presented() {}
    virtual void closed() {}

private:
    friend class AdNetwork;
    void completeLoad(bool filled);

    std::weak_ptr<AdNetwork> network_;
    std::string_view kind_;
    std::string adUnitId_;
    int serial_ = 0;
    AdState state_ = AdState::New;
};

}  // namespace platform
