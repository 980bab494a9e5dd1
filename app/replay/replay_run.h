// The command line's side of recording, replaying and reporting: truckgame --record FILE,
// --replay FILE [--headless], --report FILE.html.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "app/replay/record_format.h"

namespace app::replay {

class Sessions;

// The sessions a run needs for --record and --report (none when neither is asked for). Throws
// RecordError when the record cannot be written, std::filesystem errors when the assets cannot
// be read for their hash.
std::shared_ptr<Sessions> openSessions(const std::string& recordFile, const std::string& reportFile,
                                       const std::filesystem::path& assets, const RunInfo& run);
// After the run: closes the record and writes the report, with their notes on `note`. The run's
// exit status, or 2 when the record or the report could not be written.
int closeSessions(Sessions* sessions, const std::string& reportFile, int status, std::ostream& note);

struct ReplayRequest {
    std::filesystem::path file;
    std::filesystem::path assets;
    bool headless = false;  // else in a window, when there is a display
    std::string report;     // empty: none
    std::filesystem::path font;
};

// Plays a replay file back: the same transcript as the recorded run on `out`, progress and notes
// on `note`. Exit status: the recorded run's, 2 when the file is no replay, is of another format
// version or was recorded on other assets (one line saying which), 3 when the game went another
// way than the record.
int runReplay(const ReplayRequest& request, std::ostream& out, std::ostream& note);

}  // namespace app::replay
