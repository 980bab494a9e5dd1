#include "app/headless.h"

#include <fmt/format.h>

#include "app/play_engine.h"
#include "app/replay/session.h"
#include "engine/core/engine.h"

namespace app {

int runHeadless(const Options& options, std::ostream& out) {
    const std::unique_ptr<eng::Engine> made = makePlayEngineOrReport(options, out);
    if (!made) return 2;
    eng::Engine& engine = *made;
    if (!engine.scenes().loadNow(0)) return 2;
    for (long long i = 0; i < options.frames; ++i) replay::stepFrame(engine, 1.0 / 60.0);
    out << fmt::format("headless: {} frames ({:.2f} s), scene \"{}\"\n", options.frames, engine.time().realTime(),
                       engine.scenes().activeScene().name);
    return 0;
}

}  // namespace app
