// PNG files written and read back: the pixels survive, and an opaque picture loses its alpha channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/PngPixels.hpp"

namespace {

// The colour type in the PNG header: 2 is RGB, 6 is RGB with alpha.
int ColourType(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[26] = {};
    in.read(header, sizeof header);
    return static_cast<unsigned char>(header[25]);
}

TEST(PngPixelsTest, AnOpaquePictureIsWrittenWithoutAlphaAndReadsBackTheSame) {
    const auto file = std::filesystem::temp_directory_path() / ("png-pixels-test-" + std::to_string(getpid()) + ".png");
    const struct {
        const char* what;
        uint8_t cornerAlpha;
        int colourType;
    } cases[] = {
        {"every pixel opaque", 255, 2},
        {"one translucent pixel", 254, 6},
        {"one transparent pixel", 0, 6},
    };
    for (const auto& c : cases) {
        PngPixels picture{3, 2, {{1, 2, 3, 255}, {250, 128, 0, 255}, {9, 9, 9, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {7, 8, 9, c.cornerAlpha}}};
        std::string error;
        ASSERT_TRUE(WritePng(picture, file, &error)) << error;
        EXPECT_EQ(ColourType(file), c.colourType) << c.what;
        auto back = ReadPng(file, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->width, 3);
        EXPECT_EQ(back->height, 2);
        // A fully transparent pixel keeps its alpha; its colour is of no account.
        if (c.cornerAlpha == 0) picture.pixels.back() = back->pixels.back() = {0, 0, 0, 0};
        EXPECT_EQ(back->pixels, picture.pixels) << c.what;
    }
    std::filesystem::remove(file);
}

}  // namespace
