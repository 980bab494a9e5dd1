#include "app/window/save_notice.h"

#include <algorithm>

#include "engine/store/prefs.h"

namespace app {

std::optional<SaveNotice::Shown> SaveNotice::update(const eng::Prefs& prefs, double realTime) {
    if (!since_) {
        if (prefs.refusedWrites() == 0) return std::nullopt;
        since_ = realTime;
        detail_ = prefs.firstRefusal() + ". You can play on, but what you reach now is not kept.";
    }
    const double shown = realTime - *since_;
    if (shown >= kShownSeconds) return std::nullopt;
    const double left = kShownSeconds - shown;
    const float opacity = static_cast<float>(std::min(1.0, left / kFadeSeconds));
    return Shown{"Progress cannot be saved", detail_, opacity};
}

}  // namespace app
