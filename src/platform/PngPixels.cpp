// Reading PNG files with SDL2_image.
#include "platform/PngPixels.hpp"

#include <SDL.h>
#include <SDL_image.h>

std::optional<PngPixels> ReadPng(const std::filesystem::path& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = "cannot read the PNG file " + file.string() + ": " + SDL_GetError();
        return std::nullopt;
    }
    PngPixels out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = row + x * 4;
            out.pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) + static_cast<size_t>(x)] = {p[0], p[1], p[2], p[3]};
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}
