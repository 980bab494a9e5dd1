/*
 * Saves an RGB image as PNG or BMP, chosen by the file's extension. The PNG is built whole in
 * memory, with zlib doing the compression and checksums, and then written in one go; the BMP is
 * left to SDL. Failures end in a WindowError.
 */
#include "app/window/image_file.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string>

#include "app/window/window_error.h"

namespace app {

namespace {

std::string extension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // Lower case makes "SHOT.PNG" count as .png. The unsigned char parameter matters because
    // std::tolower is undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

void putBigEndian(std::string& out, std::uint32_t v) {
    // Highest byte first, as PNG wants its numbers: 640 is 0x280 and gives the bytes 00 00 02 80.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

void chunk(std::string& out, const char type[5], const std::string& data) {
    // The length counts the data alone, while the checksum below covers the type and the data.
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    putBigEndian(out, static_cast<std::uint32_t>(
                          crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

std::string encodePng(const RgbImage& image) {
    // Each row starts with its filter type: 0, none.
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    std::string raw;
    // One extra byte a row for the filter type: a 2 by 2 image has rows of 6 bytes and takes (6 +
    // 1) * 2 = 14.
    raw.reserve((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back('\0');
        // Reads a full row from its first pixel, so the pixels of a row must lie side by side
        // without gaps.
        raw.append(reinterpret_cast<const char*>(image.at(0, y)), rowBytes);
    }
    // packedSize goes in as the worst-case room and comes back from compress2 as the size used;
    // the resize below cuts off the unused tail, which would otherwise end up in the IDAT chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 6) != Z_OK)
        throw WindowError("cannot compress the screenshot");
    packed.resize(packedSize);

    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width));
    putBigEndian(header, static_cast<std::uint32_t>(image.height));
    // The explicit length keeps the zero bytes, at which a plain C string would end. With the two
    // sizes the header comes to 13 bytes.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter choice, no interlace
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // PNG requires IHDR first and IEND last.
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}

void writePng(const std::filesystem::path& file, const RgbImage& image) {
    const std::string bytes = encodePng(image);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test flushes the buffered bytes, so a full disk is noticed too. The same
    // test catches a file that could not be opened.
    out.close();
    if (!out) throw WindowError("cannot write " + file.string());
}

void writeBmp(const std::filesystem::path& file, const RgbImage& image) {
    // The surface borrows the image's pixels and does not copy them, so the image must outlive it,
    // and freeing the surface leaves them alone. SDL takes a non-const pointer, hence the cast.
    // The row step of width * 3 means no padding.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgb.data()), image.width,
                                                              image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) throw WindowError(std::string("cannot write ") + file.string() + ": " + SDL_GetError());
    const int status = SDL_SaveBMP(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (status != 0) throw WindowError(std::string("cannot write ") + file.string() + ": " + SDL_GetError());
}

}  // namespace

// Looks only at the name, not at the file. The extensions must stay the same as those writeImage
// handles, so that a name accepted here can be written later.
bool isImageFileName(const std::filesystem::path& file) {
    const std::string ext = extension(file);
    return ext == ".png" || ext == ".bmp";
}

void writeImage(const std::filesystem::path& file, const RgbImage& image) {
    const std::string ext = extension(file);
    if (ext == ".png") writePng(file, image);
    else if (ext == ".bmp") writeBmp(file, image);
    else throw WindowError("a screenshot is written as .png or .bmp, not \"" + file.filename().string() + "\"");
}

}  // namespace app
