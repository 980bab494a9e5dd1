/*
 * Plays scene 0 on simulated time, so the length of play follows from the frame count and not from
 * the clock: 600 frames are 10 s. A failed load skips the frames, but refused store writes are
 * still reported.
 */
#include "app/headless.h"

#include <fmt/format.h>

#include "app/play_engine.h"
#include "app/replay/session.h"
#include "engine/core/engine.h"

namespace app {

int runHeadless(const Options& options, std::ostream& out) {
    std::unique_ptr<eng::Engine> engine = makePlayEngineOrReport(options, out);
    if (!engine) return 2;
    const bool loaded = engine->scenes().loadNow(0);
    if (loaded) {
        for (long long i = 0; i < options.frames; ++i) replay::stepFrame(*engine, 1.0 / 60.0);
        out << fmt::format("headless: {} frames ({:.2f} s), scene \"{}\"\n", options.frames, engine->time().realTime(),
                           engine->scenes().activeScene().name);
    }
    const UnsavedProgress unsaved = unsavedProgress(engine->prefs());
    engine.reset();
    if (unsaved) out << "headless: " << unsaved.describe() << '\n';
    // A failed load outranks refused writes: both together give 2.
    return !loaded ? 2 : unsaved ? 1 : 0;
}

}  // namespace app
