// The engine a play run uses (headless, autoplay, window).
#pragma once

#include <memory>
#include <ostream>

#include "app/options.h"

namespace eng {
class Engine;
}

namespace app {

// An engine on the options' assets and seed, the progress store (the user's unless --store),
// the host backend (the simulator unless --host) and the transcript written to `out`. Throws
// eng::StoreError when the store cannot be opened.
std::unique_ptr<eng::Engine> makePlayEngine(const Options& options, std::ostream& out);

// makePlayEngine for the headless runs: when the store cannot be opened, says why on `out` and
// gives none.
std::unique_ptr<eng::Engine> makePlayEngineOrReport(const Options& options, std::ostream& out);

}  // namespace app
