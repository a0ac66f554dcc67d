// PNG files written by the engine: encoded (platform/standalone/PngCodec.hpp) and written whole through the
// data folder's atomic write, so a failed write never leaves half a picture and the trace names the file.
#pragma once
#include <filesystem>
#include <string>

#include "platform/standalone/PngCodec.hpp"

// False with a message naming the file. An opaque picture is written without an alpha channel.
bool WritePng(const PngPixels& image, const std::filesystem::path& file, std::string* error);
bool WritePng(SDL_Surface* pixels, const std::filesystem::path& file, std::string* error);
