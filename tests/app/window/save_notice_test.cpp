// The window's notice that the progress cannot be saved: nothing while writes go through; from
// the frame of the first refusal, up for its time and fading at the end; never again after.
#include "app/window/save_notice.h"

#include <gtest/gtest.h>

#include "engine/log/console.h"
#include "engine/store/prefs.h"
#include "support/refusing_store.h"

namespace {

TEST(SaveNotice, ComesUpOnceAfterTheFirstRefusedWrite) {
    eng::Console console;
    bool full = false;
    eng::Prefs prefs(std::make_unique<support::RefusingStore>([&full](std::string_view) { return full; }), console);
    app::SaveNotice notice;
    prefs.setInt("Level", 1);
    notice.watch(prefs, 1.0);
    EXPECT_FALSE(notice.shown(1.0));

    full = true;
    prefs.setInt("Level", 2);
    const double up = 3.0;  // the frame it happened in
    notice.watch(prefs, up);
    const auto first = notice.shown(up);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title, "Progress cannot be saved");
    EXPECT_EQ(first->detail.rfind("store \"refusing\": cannot store \"Level\" (disk is full). ", 0), 0u) << first->detail;
    EXPECT_FLOAT_EQ(first->opacity, 1.0f);

    struct Moment {
        double at;
        std::optional<float> opacity;  // none: not shown
    };
    const double end = up + app::SaveNotice::kShownSeconds;
    const Moment moments[] = {
        {end - app::SaveNotice::kFadeSeconds - 0.5, 1.0f},
        {end - app::SaveNotice::kFadeSeconds * 0.5, 0.5f},
        {end, std::nullopt},
        {end + 60.0, std::nullopt},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // Refusals go on all the while; they do not bring it back.
        prefs.setInt("Level", static_cast<int>(m.at));
        notice.watch(prefs, m.at);
        const auto shown = notice.shown(m.at);
        ASSERT_EQ(shown.has_value(), m.opacity.has_value());
        if (shown) {
            EXPECT_NEAR(shown->opacity, *m.opacity, 1e-6);
        }
    }
}

}  // namespace
