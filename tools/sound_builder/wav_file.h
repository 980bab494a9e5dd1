// The sound builder's output: mono 16-bit PCM WAV files.
#pragma once

#include <filesystem>
#include <string>

#include "tools/sound_builder/dsp.h"

namespace sound {

// The bytes of a WAV file of the buffer at kRate, mono, 16 bits (samples clamped to -1 to 1).
std::string encode(const Buffer& buffer);

// Writes bytes to path unless the file already holds exactly them; either way the file's time
// becomes now, so a build sees it up to date. Writes through a temporary file and a rename, so
// a reader never sees half a file. Returns whether it wrote.
bool writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace sound
