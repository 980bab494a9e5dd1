/*
 * Turns a rendered buffer into WAV bytes and puts bytes on disk, comparing them first with what is
 * there.
 */
#include "tools/sound_builder/wav_file.h"

#include "engine/audio/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sound {

std::string encode(const Buffer& buffer) { return eng::encodeWav(kRate, buffer.samples); }

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) {
                std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now());
                return false;
            }
        }
    }
    std::filesystem::path temporary = path;
    // Beside the target, so the rename stays within one file system and can replace it in one
    // step.
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    // The block above has closed the stream; renaming earlier could expose a file whose last bytes
    // were still buffered.
    std::filesystem::rename(temporary, path);
    return true;
}

}  // namespace sound
