/*
 * Turns frames and item lines into a gzip text stream. Frames with equal time steps gather in a
 * waiting run, and whatever is written next puts that run out first, so the text keeps the order
 * in which things happened. Failed writes are only remembered along the way and come out as an
 * exception from close().
 */
#include "app/replay/record_writer.h"

#include <fmt/format.h>
#include <zlib.h>

namespace app::replay {

namespace {
// Frames between two flushes of the compressed stream, so that a run cut short (killed, a
// crash) leaves a record that reads up to about there.
constexpr long long kFlushEvery = 3000;
}  // namespace

RecordWriter::RecordWriter(const std::filesystem::path& file, const std::string& assetsHash, const RunInfo& run)
    : file_(file), out_(gzopen(file.c_str(), "wb9")) {
    if (!out_) throw RecordError(fmt::format("{} cannot be written", file.string()));
    put(fmt::format("{} {}\nassets {}\nrun {}\n", kMagic, kFormatVersion, assetsHash, runWords(run)));
}

RecordWriter::~RecordWriter() {
    if (out_) gzclose(out_);
}

void RecordWriter::put(const std::string& text) {
    if (!out_ || text.empty()) return;
    if (gzwrite(out_, text.data(), static_cast<unsigned>(text.size())) != static_cast<int>(text.size())) failed_ = true;
}

void RecordWriter::flushRun() {
    if (runCount_ == 0) return;
    put(runCount_ == 1 ? fmt::format("f {}\n", numberWord(runSeconds_))
                       : fmt::format("f {} *{}\n", numberWord(runSeconds_), runCount_));
    runCount_ = 0;
}

void RecordWriter::line(const std::vector<std::string>& words) {
    flushRun();
    put(joinWords(words) + '\n');
}

// Three frames of 0.1 and then one of 0.2 write "f 0.1 *3" and leave a run of one waiting. The
// periodic flush cuts a run too: 7000 equal frames in a fresh file give *3000, *3000 and *1000.
void RecordWriter::frame(double seconds) {
    ++frames_;
    if (runCount_ > 0 && seconds != runSeconds_) flushRun();
    runSeconds_ = seconds;
    ++runCount_;
    if (++sinceFlush_ >= kFlushEvery && out_) {
        flushRun();
        gzflush(out_, Z_SYNC_FLUSH);
        sinceFlush_ = 0;
    }
}

void RecordWriter::endSession() {
    flushRun();
    put(fmt::format("end {}\n", frames_));
    frames_ = 0;
}

std::uintmax_t RecordWriter::close() {
    flushRun();
    if (!out_) return 0;
    // zlib can hold data back until the close, so its result counts as much as failed_. The
    // pointer is cleared before the throw, or the destructor would close the stream again.
    const int closed = gzclose(out_);
    out_ = nullptr;
    if (closed != Z_OK || failed_) throw RecordError(fmt::format("{} could not be written whole", file_.string()));
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    return ec ? 0 : size;
}

}  // namespace app::replay
