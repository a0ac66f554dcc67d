// PNG files as 8-bit RGBA pixels: read back (tests look at screenshots with it) and written (screenshots,
// and sprites that tests and benchmarks make).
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

// Both write through a temporary file renamed over the target, so a failed write never leaves half a
// picture; false with a message naming the file. An opaque picture is written without an alpha channel:
// the renderer copies such a picture without blending.
bool WritePng(const PngPixels& image, const std::filesystem::path& file, std::string* error);
bool WritePng(SDL_Surface* pixels, const std::filesystem::path& file, std::string* error);
