// Reading and encoding PNG pictures with SDL2_image.
#include "platform/standalone/PngCodec.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

// Also true without pixels, since nothing contradicts it; EncodePng turns an empty picture away
// before asking.
bool PngPixels::Opaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Rgba8 p) { return p.a == 255; });
}

std::optional<PngPixels> ReadPng(const std::filesystem::path& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // RGBA32 fixes the byte order in memory as r, g, b, a on either endianness, which is how Rgba8
    // lies.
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
    // Row by row, because pitch may exceed width * 4 through padding: row 2 of a 3-pixel-wide
    // picture goes to pixel 6 but comes from byte 2 * pitch.
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(&out.pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                   static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                   static_cast<size_t>(rgba->w) * sizeof(Rgba8));
    SDL_FreeSurface(rgba);
    return out;
}

namespace {

// An SDL stream that appends to a string: the PNG is encoded in memory, so that the caller writes it with
// a write that checks every step (a full disk is an error, not half a picture).
std::string& Bytes(SDL_RWops* stream) { return *static_cast<std::string*>(stream->hidden.unknown.data1); }

// Returns items, not bytes, as SDL expects of a write: 8 items of 1 byte return 8, 1 item of 8
// returns 1.
size_t AppendBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    Bytes(stream).append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 BytesSize(SDL_RWops* stream) { return static_cast<Sint64>(Bytes(stream).size()); }
// Ignores the offset and origin: writes can only append, so the position is the end whatever was
// asked.
Sint64 SeekToEnd(SDL_RWops* stream, Sint64, int) { return BytesSize(stream); }
size_t ReadNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
int CloseNothing(SDL_RWops*) { return 0; }

}  // namespace

std::optional<std::string> EncodePng(SDL_Surface* pixels, std::string* error) {
    std::string bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    stream->hidden.unknown.data1 = &bytes;
    stream->size = BytesSize;
    stream->seek = SeekToEnd;
    stream->read = ReadNothing;
    stream->write = AppendBytes;
    stream->close = CloseNothing;
    // The 0 leaves the stream open; CloseNothing frees nothing, so SDL_FreeRW releases it after
    // success and failure alike.
    const bool encoded = IMG_SavePNG_RW(pixels, stream, 0) == 0;
    SDL_FreeRW(stream);
    if (!encoded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> EncodePng(const PngPixels& image, std::string* error) {
    // The surface reads width * height pixels straight from the vector, so a shorter one would be
    // overrun: 4 by 3 needs exactly 12.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        if (error) *error = "the picture has no pixels or the wrong number";
        return std::nullopt;
    }
    // Borrows the pixels without copying them, so the image must outlive the surface; freeing the
    // surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.pixels.data()), image.width, image.height, 32,
                                                              image.width * static_cast<int>(sizeof(Rgba8)), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    // Should this conversion fail, rgb stays null and the RGBA surface is encoded, alpha channel
    // included.
    SDL_Surface* rgb = image.Opaque() ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
    auto bytes = EncodePng(rgb ? rgb : surface, error);
    if (rgb) SDL_FreeSurface(rgb);
    SDL_FreeSurface(surface);
    return bytes;
}
