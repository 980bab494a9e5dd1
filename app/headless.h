// The headless game: the start-up scene (build index 0) and what it leads to, driven by fixed
// 1/60 s frames, with the transcript on the output.
#pragma once

#include <ostream>

#include "app/options.h"

namespace app {

int runHeadless(const Options& options, std::ostream& out);

}  // namespace app
