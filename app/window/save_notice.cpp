/*
 * Latches the time and text of the first refused write, then derives the notice's opacity from the
 * clock alone.
 */
#include "app/window/save_notice.h"

#include <algorithm>

#include "engine/store/prefs.h"

namespace app {

void SaveNotice::watch(const eng::Prefs& prefs, double realTime) {
    if (since_ || prefs.refusedWrites() == 0) return;
    since_ = realTime;
    detail_ = prefs.firstRefusal() + ". You can play on, but your progress is not kept.";
}

std::optional<SaveNotice::Shown> SaveNotice::shown(double realTime) const {
    if (!since_) return std::nullopt;
    // 7.5 s after the refusal 0.5 s are left, giving opacity 0.5.
    const double left = kShownSeconds - (realTime - *since_);
    if (left <= 0.0) return std::nullopt;
    return Shown{"Progress cannot be saved", detail_, static_cast<float>(std::min(1.0, left / kFadeSeconds))};
}

}  // namespace app
