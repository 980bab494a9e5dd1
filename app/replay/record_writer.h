// Writes a replay file as the run goes (record_format.h): the run's lines first, then each
// session's header and items in the order they happen. Frames with the same time step and
// nothing between them are written as one line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/replay/record_format.h"

struct gzFile_s;

namespace app::replay {

class RecordWriter {
public:
    // Throws RecordError when the file cannot be written.
    RecordWriter(const std::filesystem::path& file, const std::string& assetsHash, const RunInfo& run);
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void line(const std::vector<std::string>& words);
    void frame(double seconds);
    // Frames written so far in the session.
    long long frames() const { return frames_; }
    // The session's end line (its frame count).
    void endSession();
    // Writes what is waiting and closes the file; bytes on disk. Throws RecordError.
    std::uintmax_t close();
    const std::filesystem::path& file() const { return file_; }

private:
    void flushRun();
    void put(const std::string& text);

    std::filesystem::path file_;
    gzFile_s* out_ = nullptr;
    bool failed_ = false;
    double runSeconds_ = 0.0;
    long long runCount_ = 0;
    long long frames_ = 0;
    long long sinceFlush_ = 0;
};

}  // namespace app::replay
