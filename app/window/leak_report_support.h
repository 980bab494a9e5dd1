// Sanitizer builds only: Mesa unloads its GL driver when the context closes, and LeakSanitizer
// then reports the driver's own caches as leaks from an unknown module that no suppression can
// name. Keeping the driver loaded to the end lets lsan_suppressions.txt (tests/app/window) name
// the GL and SDL libraries. Elsewhere this does nothing.
#pragma once

namespace app {

// Call once a GL context was asked for (the driver is loaded then, whatever the answer).
void keepGlDriverLoaded();

}  // namespace app
