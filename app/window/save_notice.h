// Tells the player once, on screen, that the progress cannot be saved: from the first frame
// after the store refused a write, a band across the top of the screen for a few seconds,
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

    // What to show in the frame drawn at `realTime` (seconds); nothing before the first refusal
    // and once the notice has had its time.
    std::optional<Shown> update(const eng::Prefs& prefs, double realTime);

private:
    std::optional<double> since_;  // when it came up
    std::string detail_;
};

}  // namespace app
