// The engine a play run uses (headless, autoplay, window).
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/options.h"

namespace eng {
class Engine;
class Prefs;
}

namespace app {

// An engine on the options' assets and seed, the progress store (the user's unless --store),
// the host backend (the simulator unless --host) and the transcript written to `out`. Throws
// eng::StoreError when the store cannot be opened.
std::unique_ptr<eng::Engine> makePlayEngine(const Options& options, std::ostream& out);

// makePlayEngine for the headless runs: when the store cannot be opened, says why on `out` and
// gives none.
std::unique_ptr<eng::Engine> makePlayEngineOrReport(const Options& options, std::ostream& out);

// The writes a run's store refused. Taken before the engine ends, so that the run can say so
// after the engine's last lines: a run whose progress could not be saved ends on that line and
// with a non-zero exit status.
struct UnsavedProgress {
    long long writes = 0;  // refused
    std::string first;     // the first refusal's message

    explicit operator bool() const { return writes > 0; }
    // "progress could not be saved: 2 store writes were refused, the first: store ...".
    std::string describe() const;
};
UnsavedProgress unsavedProgress(const eng::Prefs& prefs);

}  // namespace app
