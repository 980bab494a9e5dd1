// Plain values of the mobile-ads stand-in: requests, banner size and position, event data, and
// the stand-in's own placeholder test ad units (scenes configure the units in force).
#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kTestBannerUnit = "sim-test-banner";
inline constexpr std::string_view kTestInterstitialUnit = "sim-test-interstitial";
inline constexpr std::string_view kTestRewardedUnit = "sim-test-rewarded";

// A default request: no targeting, no extras.
struct AdRequest {};

enum class BannerSize { AdaptiveFullWidth };
enum class BannerPosition { Top, Bottom };

// Data of the loaded and closed events (none).
struct AdEventArgs {};

// What a rewarded ad grants once watched.
struct Reward {
    std::string type;
    double amount = 0.0;
};

// Where an advertisement is in its life. Interstitial and rewarded ads are single-use: once
// shown they never report loaded again.
enum class AdState { New, Loading, Loaded, Failed, Shown, Closed, Destroyed };

std::string_view adStateName(AdState state);

}  // namespace platform
