// The simulated advertising network behind the mobile-ads stand-in. A load completes after a
// delay of real time (1 s by default) with a fill or without one (fill on by default); the
// completion and every event are delivered on the main thread at the start of a frame, at the
// latest the next one. Each operation writes an "ads" console line: `KIND.OPERATION #N ARGS`.
//
// The network keeps an advertisement alive while it loads or has events waiting, as a real
// package does, so an advertisement its holder dropped still completes its load.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ads_tap.h"

namespace eng {
class Engine;
}

namespace platform {

class Ad;

class AdNetwork {
public:
    static constexpr double kDefaultLoadDelay = 1.0;  // real seconds

    explicit AdNetwork(eng::Engine& engine) : engine_(engine) {}

    void setFill(bool fill) { fill_ = fill; }
    bool fill() const { return fill_; }
    // Throws std::invalid_argument for a negative or non-finite delay.
    void setLoadDelay(double seconds);
    double loadDelay() const { return delay_; }

    void emit(std::string_view line);
    int nextSerial(std::string_view kind);
    // Completes the load of ad after the load delay.
    void startLoad(std::shared_ptr<Ad> ad);
    // Runs event at the start of the next frame.
    void later(std::function<void()> event);
    // A full-screen advertisement went on screen; `close` runs at the next frame, or, where the
    // player closes advertisements (the window), at the next frame after closeShown().
    void present(std::function<void()> close);
    void setClosedByPlayer(bool byPlayer) { closedByPlayer_ = byPlayer; }
    bool closedByPlayer() const { return closedByPlayer_; }
    bool onScreen() const { return static_cast<bool>(onScreen_); }
    // The player closed the advertisement on the screen.
    void closeShown();
    // Frame start: completed loads and waiting events, in the order they fall due.
    void deliverDue();
    // The watcher of deliveries (recording, playing back); null: none. It must outlive its place
    // here or be unset.
    void setTap(AdsTap* tap) { tap_ = tap; }

private:
    struct Pending {
        double due = 0.0;
        std::uint64_t seq = 0;
        std::function<void(bool fill)> run;  // fill: for a load
        bool load = false;
    };

    void closeOnScreen();
    void deliver(Pending& pending, bool fill);

    eng::Engine& engine_;
    bool fill_ = true;
    bool closedByPlayer_ = false;
    std::function<void()> onScreen_;
    double delay_ = kDefaultLoadDelay;
    std::vector<Pending> pending_;
    std::uint64_t nextSeq_ = 1;
    int banners_ = 0;
    int interstitials_ = 0;
    int rewarded_ = 0;
    AdsTap* tap_ = nullptr;
};

}  // namespace platform
