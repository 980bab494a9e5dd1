// Screenshot files read back by other decoders: zlib for the PNG's pixels, SDL for the BMP.
#include <gtest/gtest.h>

#include <SDL.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <string>

#include "app/window/image_file.h"
#include "app/window/window_error.h"

namespace {

// 3 x 2 pixels, all different, so that rows or channels in the wrong order show.
app::RgbImage sample() {
    // rgb is packed row by row from the top, three bytes a pixel, so a row takes 9 bytes and the
    // second one begins with 10, 20, 30.
    app::RgbImage image;
    image.width = 3;
    image.height = 2;
    image.rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    return image;
}

std::filesystem::path temp(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("truckgame-image-" + std::to_string(::getpid()) + "-" + name);
}

std::uint32_t bigEndian(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    // The cast matters where char is signed: a byte of 0x80 or more would turn negative, and its
    // sign bits would overwrite the bytes already gathered. The bytes 00 00 01 02 give 258.
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

TEST(ImageFile, PngHoldsTheRowsFromTheTopWithValidChunks) {
    const auto file = temp("shot.PNG");
    app::writeImage(file, sample());
    std::ifstream in(file, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Removed before the checks, so that a failed assertion leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    std::string idat, types;
    // A chunk is 4 bytes of length, 4 of type, the data and 4 of CRC. The first starts after the
    // 8-byte signature; IHDR with its 13 bytes of data takes 25, which puts the next chunk at 33.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = bigEndian(png, at);
        const std::string body = png.substr(at + 4, 4 + length);
        // The CRC covers the type and the data but not the length, which is why body starts at the
        // type.
        EXPECT_EQ(bigEndian(png, at + 8 + length),
                  crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())))
            << body.substr(0, 4);
        types += body.substr(0, 4) + " ";
        if (body.substr(0, 4) == "IHDR") {
            EXPECT_EQ(bigEndian(body, 4), 3u);
            EXPECT_EQ(bigEndian(body, 8), 2u);
            EXPECT_EQ(body.substr(12, 2), std::string("\x08\x02", 2));  // 8-bit RGB
        }
        if (body.substr(0, 4) == "IDAT") idat += body.substr(4);
        at += 12 + length;
    }
    EXPECT_EQ(types, "IHDR IDAT IEND ");
    // Each row is one filter byte and 9 bytes of colour, 20 for both rows. rawSize goes in as the
    // room available and comes out as the size written, so a stream that is too short fails the
    // check below.
    std::string raw(2 * (1 + 9), '\0');
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize, reinterpret_cast<const Bytef*>(idat.data()),
                         static_cast<uLong>(idat.size())),
              Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    const app::RgbImage image = sample();
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(raw[y * 10], '\0');  // no filter
        EXPECT_EQ(raw.substr(y * 10 + 1, 9), std::string(reinterpret_cast<const char*>(image.at(0, y)), 9));
    }
}

TEST(ImageFile, BmpReadsBackPixelForPixel) {
    const auto file = temp("shot.bmp");
    app::writeImage(file, sample());
    SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
    std::filesystem::remove(file);
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    // Converted to bytes in the order R, G, B, whatever layout the loader chose.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgb, nullptr);
    ASSERT_EQ(rgb->w, 3);
    ASSERT_EQ(rgb->h, 2);
    const app::RgbImage image = sample();
    for (int y = 0; y < 2; ++y) {
        // SDL may pad its rows, so the step between them is pitch and not 9.
        const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int i = 0; i < 9; ++i) EXPECT_EQ(row[i], image.at(0, y)[i]) << "row " << y << " byte " << i;
    }
    SDL_FreeSurface(rgb);
}

TEST(ImageFile, OtherExtensionsAndMissingFoldersAreRefused) {
    EXPECT_TRUE(app::isImageFileName("a/shot.png"));
    EXPECT_TRUE(app::isImageFileName("shot.BMP"));
    EXPECT_FALSE(app::isImageFileName("shot.jpg"));
    // A bare name without a dot has no extension.
    EXPECT_FALSE(app::isImageFileName("png"));
    EXPECT_THROW(app::writeImage(temp("shot.jpg"), sample()), app::WindowError);
    // A missing folder is not created on the way, and both formats must report it alike.
    EXPECT_THROW(app::writeImage(temp("no-such-folder") / "shot.png", sample()), app::WindowError);
    EXPECT_THROW(app::writeImage(temp("no-such-folder") / "shot.bmp", sample()), app::WindowError);
}

}  // namespace
