#include "app/headless.h"

#include <fmt/format.h>

#include "engine/core/engine.h"

namespace app {

int runHeadless(const Options& options, std::ostream& out) {
    eng::EngineOptions engineOptions;
    engineOptions.assets = options.assets;
    engineOptions.seed = options.seed;
    try {
        engineOptions.store = eng::openSqliteStore(options.store.value_or(defaultStorePath()));
    } catch (const eng::StoreError& e) {
        out << "truckgame: " << e.what() << '\n';
        return 2;
    }
    eng::Engine engine(std::move(engineOptions));
    useHost(engine, options.host.value_or(HostMode::Sim));
    engine.console().addSink([&out](std::string_view channel, std::string_view text) {
        out << channel << ": " << eng::escapeLine(text) << '\n';
    });
    if (!engine.scenes().loadNow(0)) return 2;
    for (long long i = 0; i < options.frames; ++i) engine.frame(1.0 / 60.0);
    out << fmt::format("headless: {} frames ({:.2f} s), scene \"{}\"\n", options.frames, engine.time().realTime(),
                       engine.scenes().activeScene().name);
    return 0;
}

}  // namespace app
