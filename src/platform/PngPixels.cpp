// Reading and writing PNG files with SDL2_image.
#include "platform/PngPixels.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <system_error>

bool PngPixels::Opaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Rgba8 p) { return p.a == 255; });
}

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
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(&out.pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                   static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                   static_cast<size_t>(rgba->w) * sizeof(Rgba8));
    SDL_FreeSurface(rgba);
    return out;
}

bool WritePng(SDL_Surface* pixels, const std::filesystem::path& file, std::string* error) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::error_code ec;
    if (IMG_SavePNG(pixels, temporary.string().c_str()) != 0) {
        if (error) *error = "cannot write the PNG file " + file.string() + ": " + IMG_GetError();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        if (error) *error = "cannot write the PNG file " + file.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

bool WritePng(const PngPixels& image, const std::filesystem::path& file, std::string* error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        if (error) *error = "cannot write the PNG file " + file.string() + ": the picture has no pixels or the wrong number";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.pixels.data()), image.width, image.height, 32,
                                                              image.width * static_cast<int>(sizeof(Rgba8)), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = "cannot write the PNG file " + file.string() + ": " + SDL_GetError();
        return false;
    }
    SDL_Surface* rgb = image.Opaque() ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
    const bool ok = WritePng(rgb ? rgb : surface, file, error);
    if (rgb) SDL_FreeSurface(rgb);
    SDL_FreeSurface(surface);
    return ok;
}
