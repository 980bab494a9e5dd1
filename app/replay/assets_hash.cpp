/*
 * Fingerprints a folder by feeding each regular file's relative path, size and bytes through one
 * running hash. The hash depends on the order of its input, so the list is sorted before the first
 * byte goes in.
 */
#include "app/replay/assets_hash.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace app::replay {

namespace {

class Fnv1a {
public:
    // The cast keeps bytes from 0x80 up from being sign-extended and flipping the high bits. The
    // product wraps at 64 bits, as unsigned numbers do.
    void add(const char* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= static_cast<unsigned char>(data[i]);
            hash_ *= 0x100000001b3ULL;
        }
    }
    // The closing zero parts the fields: without it, name "a1" with size "2" would hash like name
    // "a" with size "12".
    void add(const std::string& text) { add(text.data(), text.size() + 1); }  // with its end
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::string hashAssets(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // The same order on every machine: by the path inside the folder.
    std::vector<std::pair<std::string, std::filesystem::path>> named;
    for (const auto& f : files) named.emplace_back(f.lexically_relative(folder).generic_string(), f);
    std::sort(named.begin(), named.end());
    Fnv1a hash;
    std::vector<char> buffer(1 << 16);
    for (const auto& [name, path] : named) {
        std::error_code ec;
        hash.add(name);
        hash.add(std::to_string(std::filesystem::file_size(path, ec)));
        std::ifstream in(path, std::ios::binary);
        // The last read comes up short and fails the stream, so gcount() is hashed before the loop
        // tests it again.
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            hash.add(buffer.data(), static_cast<std::size_t>(in.gcount()));
        }
    }
    return fmt::format("{:016x}", hash.value());
}

}  // namespace app::replay
