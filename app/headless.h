// The headless game: the start-up scene (build index 0) and what it leads to, driven by fixed
// 1/60 s frames, with the transcript on the output. Exit status: 0; 1 when the store refused a
// write (the last line says that the progress could not be saved); 2 when the game cannot run.
#pragma once

#include <ostream>

#include "app/options.h"

namespace app {

int runHeadless(const Options& options, std::ostream& out);

}  // namespace app
