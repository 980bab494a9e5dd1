// Screenshots as files: 8-bit RGB images written as PNG (zlib-compressed) or BMP.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace app {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows from the top, 3 bytes a pixel

    const std::uint8_t* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// Whether the file name ends in .png or .bmp (either case).
bool isImageFileName(const std::filesystem::path& file);
// Writes the image in the format of the file's extension; throws WindowError saying why it
// could not (an unknown extension, a folder that does not exist, a full disk).
void writeImage(const std::filesystem::path& file, const RgbImage& image);

}  // namespace app
