// Tells the player once, on screen, that the progress cannot be saved: from the frame in which
// the store first refused a write, a band across the top of the screen for a few seconds,
// fading out at the end; play goes on under it. Later refusals do not bring it back.
#pragma once

#include <optional>
#include <string>

namespace eng {
class Prefs;
}

namespace app {

class SaveNotice {
public:
    static constexpr double kShownSeconds = 8.0;  // real time, the fade included
    static constexpr double kFadeSeconds = 1.0;

    struct Shown {
        std::string title;
        std::string detail;  // the store's own message and what it means for play
        float opacity = 1.0f;
    };

    // Looks for the first refusal after a frame played at `realTime` (seconds): the notice's time
    // starts then, also when that frame is not drawn.
    void watch(const eng::Prefs& prefs, double realTime);
    // What to show in a frame drawn at `realTime`, after watching it; nothing before the first
    // refusal and once the notice has had its time.
    std::optional<Shown> shown(double realTime) const;

private:
    std::optional<double> since_;  // when it came up
    std::string detail_;
};

}  // namespace app
