/*
 * Builds the engine of a play run in steps: options and store, the engine itself, its host, the
 * transcript sink and last the sessions. makePlayEngineOrReport wraps this and turns a store or
 * asset fault into a line and a null pointer.
 */
#include "app/play_engine.h"

#include "app/replay/sessions.h"
#include "engine/core/engine.h"

namespace app {

std::unique_ptr<eng::Engine> makePlayEngine(const Options& options, std::ostream& out) {
    eng::EngineOptions engineOptions;
    engineOptions.assets = options.assets;
    engineOptions.seed = options.seed;
    // A function, so nothing is opened until it is called; with sessions, that is left to
    // prepare().
    auto openStore = [&] { return eng::openSqliteStore(options.store.value_or(defaultStorePath())); };
    if (options.sessions) options.sessions->prepare(engineOptions, openStore);
    else engineOptions.store = openStore();
    auto engine = std::make_unique<eng::Engine>(std::move(engineOptions));
    useHost(*engine, options.host.value_or(HostMode::Sim));
    // Holds `out` by reference, so the stream must outlive the engine.
    engine->console().addSink([&out](std::string_view channel, std::string_view text) {
        out << channel << ": " << eng::escapeLine(text) << '\n';
    });
    if (options.sessions) options.sessions->attach(*engine);
    return engine;
}

std::unique_ptr<eng::Engine> makePlayEngineOrReport(const Options& options, std::ostream& out) {
    try {
        return makePlayEngine(options, out);
    } catch (const eng::StoreError& e) {
        out << "truckgame: " << e.what() << '\n';
        return nullptr;
    } catch (const eng::AssetError& e) {
        // A build list the engine refuses: its line names the file.
        out << "truckgame: " << e.what() << '\n';
        return nullptr;
    }
}

}  // namespace app
