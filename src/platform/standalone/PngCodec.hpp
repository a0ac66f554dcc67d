// PNG pictures as 8-bit RGBA pixels over SDL2_image, with no other part of the engine: read back (tests
// look at screenshots with it) and encoded to the bytes of a PNG file (screenshots, the art build's
// opaque pictures, sprites that tests and benchmarks make).
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

struct PngPixels {
    int width = 0, height = 0;
    std::vector<Rgba8> pixels;  // rows from the top, left to right
    Rgba8 At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    // No pixel is transparent or translucent.
    bool Opaque() const;
};

// Nothing, with a message naming the file, when it is not a readable PNG.
std::optional<PngPixels> ReadPng(const std::filesystem::path& file, std::string* error);

// The bytes of a PNG file of the picture, or nothing with the reason. An opaque picture is encoded without
// an alpha channel: the renderer copies such a picture without blending.
std::optional<std::string> EncodePng(const PngPixels& image, std::string* error);
std::optional<std::string> EncodePng(SDL_Surface* pixels, std::string* error);
