// What the harnesses share: the input as text, a scratch folder per process, and an assets
// folder there that holds the shipped resources, models and sounds beside files a harness writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace eng {
class Engine;
}

namespace fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The assets folder of the source tree.
std::filesystem::path shippedAssets();

// A folder of this process's own, removed when it exits normally.
const std::filesystem::path& scratch();

// Writes text to path (replacing it), creating folders on the way; throws when it cannot.
void writeFile(const std::filesystem::path& path, std::string_view text);

// scratch()/assets: build.json, scenes/ and resources/ for the harness to fill in, with the
// shipped models/ linked in, short stand-ins of every sound in audio/, and resources/ holding
// copies of the shipped resources (a harness writes its input over the one it fuzzes).
const std::filesystem::path& assetsFolder();

// A fresh engine on assetsFolder() with a fixed seed. With TRUCK_FUZZ_LOG set, its lines go to
// standard error (to see what a replayed input does); otherwise they are dropped.
std::unique_ptr<eng::Engine> makeEngine();

}  // namespace fuzz
