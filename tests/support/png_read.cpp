/*
 * Decodes a PNG held whole in memory into tightly packed RGB rows from the top. One pass over the
 * chunks takes the size and channel count from the header and joins the compressed pieces. zlib
 * then inflates them, the row filters are undone from top to bottom, and alpha is dropped. Input
 * that fails a check on the way ends in std::runtime_error with the file's path in front.
 */
#include "support/png_read.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace support {

namespace {

std::uint32_t be32(const unsigned char* p) {
    // Most significant byte first: 0, 0, 1, 2 gives 258. The casts come before the shifts because
    // a byte of 128 or more shifted by 24 would not fit a signed int.
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 | static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// Picks the neighbour nearest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 12 the estimate is 18, the distances are 8, 2 and 6, so b wins.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

Pixels readPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (data.size() < 8 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) throw std::runtime_error(file.string() + ": not a PNG");
    Pixels image;
    int channels = 0;
    std::string packed;
    for (std::size_t pos = 8; pos + 12 <= data.size();) {
        const std::uint32_t length = be32(bytes + pos);
        const std::string type = data.substr(pos + 4, 4);
        const unsigned char* body = bytes + pos + 8;
        if (pos + 12 + length > data.size()) throw std::runtime_error(file.string() + ": cut short");
        if (type == "IHDR") {
            image.width = static_cast<int>(be32(body));
            image.height = static_cast<int>(be32(body + 4));
            const int depth = body[8], colour = body[9], interlace = body[12];
            if (depth != 8 || (colour != 2 && colour != 6) || interlace != 0)
                throw std::runtime_error(file.string() + ": only 8-bit RGB or RGBA without interlacing");
            channels = colour == 2 ? 3 : 4;
        } else if (type == "IDAT") {
            // The chunks carry one zlib stream cut at arbitrary points, so they are joined before
            // inflating.
            packed.append(reinterpret_cast<const char*>(body), length);
        }
        // 12 is the length, type and checksum around the body, 4 bytes each.
        pos += 12 + length;
    }
    if (!channels) throw std::runtime_error(file.string() + ": no header");
    const std::size_t stride = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(channels);
    // Each row has its filter byte in front: 2 RGB pixels take 7 bytes here and 6 in `rows`.
    std::vector<unsigned char> raw((stride + 1) * static_cast<std::size_t>(image.height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        throw std::runtime_error(file.string() + ": damaged image data");
    std::vector<unsigned char> rows(stride * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const unsigned char filter = raw[static_cast<std::size_t>(y) * (stride + 1)];
        const unsigned char* src = &raw[static_cast<std::size_t>(y) * (stride + 1) + 1];
        unsigned char* row = &rows[static_cast<std::size_t>(y) * stride];
        // Points into the restored output, not the filtered input, so rows must be done in order.
        const unsigned char* up = y > 0 ? row - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= static_cast<std::size_t>(channels) ? row[i - static_cast<std::size_t>(channels)] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && i >= static_cast<std::size_t>(channels) ? up[i - static_cast<std::size_t>(channels)] : 0;
            int value = src[i];
            switch (filter) {
                case 0: break;
                case 1: value += a; break;
                case 2: value += b; break;
                case 3: value += (a + b) / 2; break;
                case 4: value += paeth(a, b, c); break;
                default: throw std::runtime_error(file.string() + ": unknown row filter");
            }
            // Sums wrap modulo 256, as the filters require: 250 + 10 is stored as 4.
            row[i] = static_cast<unsigned char>(value);
        }
    }
    image.rgb.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
    for (std::size_t p = 0; p < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height); ++p)
        for (int k = 0; k < 3; ++k) image.rgb[p * 3 + static_cast<std::size_t>(k)] = rows[p * static_cast<std::size_t>(channels) + static_cast<std::size_t>(k)];
    return image;
}

}  // namespace support
