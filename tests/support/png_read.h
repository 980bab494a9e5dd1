// Reads a PNG file (8-bit RGB or RGBA, not interlaced: what browsers write for screenshots)
// into RGB pixels, for tests that look at what a program drew.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace support {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows from the top

    std::uint32_t at(int x, int y) const {
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
        return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
    }
};

// Throws std::runtime_error for a file it cannot read.
Pixels readPng(const std::filesystem::path& file);

}  // namespace support
