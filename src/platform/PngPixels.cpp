// PNG files written through the data folder's atomic write.
#include "platform/PngPixels.hpp"

#include "platform/DataFolder.hpp"

namespace {

// Encoding finishes in memory before the disk is touched, so a picture that cannot be encoded
// leaves any existing file as it was. The encoder's reason gets the file name added here;
// WriteFileAtomic reports its own failures through `error`.
template <class Picture>
bool Write(const Picture& picture, const std::filesystem::path& file, std::string* error) {
    std::string reason;
    const auto bytes = EncodePng(picture, &reason);
    if (!bytes) {
        if (error) *error = "cannot write the PNG file " + file.string() + ": " + reason;
        return false;
    }
    return WriteFileAtomic(file, *bytes, error);
}

}  // namespace

bool WritePng(const PngPixels& image, const std::filesystem::path& file, std::string* error) { return Write(image, file, error); }

bool WritePng(SDL_Surface* pixels, const std::filesystem::path& file, std::string* error) { return Write(pixels, file, error); }
