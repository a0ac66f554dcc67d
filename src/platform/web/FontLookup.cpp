// Font families among the fonts packaged with the page: the family's name without spaces, as an OpenType
// file in the fonts folder ("Noto Sans CJK JP" is fonts/NotoSansCJKJP.otf).
#include "platform/FontLookup.hpp"

#include <algorithm>
#include <filesystem>

std::optional<FontFace> FindFontFamily(const std::string& family) {
    std::string name = family;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    const std::filesystem::path file = std::filesystem::path(GAME_FONT_DIR) / (name + ".otf");
    std::error_code ec;
    if (name.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return FontFace{family, file.string(), 0};
}

std::string MissingFontAdvice() { return "the page's data lacks it (build the page again with scripts/setup Web)"; }

void FontFaces::WarmUp() {}

void ReleaseFontLookup() {}
