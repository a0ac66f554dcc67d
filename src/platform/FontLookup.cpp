// Font families looked up through fontconfig.
#include "platform/FontLookup.hpp"

#include <fontconfig/fontconfig.h>

#include <strings.h>

// fontconfig otherwise answers with its nearest substitute: only the installed face of this family counts.
std::optional<FontFace> FindFontFamily(const std::string& family) {
    if (!FcInit()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    // FcFontMatch expects the configuration's rules and the defaults to have been applied to the
    // pattern, so both calls come before it.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;

    std::optional<FontFace> face;
    FcChar8* name = nullptr;
    // A face can carry several family names, for instance one per language, so each is compared,
    // ignoring case. When none fits, the match is a substitute and the result stays empty.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) != 0) continue;
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) break;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The file name belongs to the match, so it is copied into the face before the match is
        // destroyed below.
        face = FontFace{family, reinterpret_cast<const char*>(file), index};
        break;
    }
    FcPatternDestroy(match);
    return face;
}

std::string MissingFontAdvice() {
    return "texts need the Debian package fonts-noto-cjk (apt-get install fonts-noto-cjk)";
}

// Once the configuration is loaded, a later FcInit returns at once.
void FontFaces::WarmUp() { FcInit(); }

void ReleaseFontLookup() { FcFini(); }
