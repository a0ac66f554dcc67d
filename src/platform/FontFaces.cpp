// Font faces looked up through fontconfig.
#include "platform/FontFaces.hpp"

#include <fontconfig/fontconfig.h>

#include <strings.h>

#include "platform/Device.hpp"
#include "platform/Log.hpp"

namespace {

// The installed face of exactly this family (fontconfig otherwise answers with its nearest substitute).
std::optional<FontFace> Match(const std::string& family) {
    // Initialisation is skipped quickly when fontconfig is already loaded, for example by WarmUp.
    // A failure here gives the same empty result as a family that is not installed.
    if (!FcInit()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    // FcFontMatch expects both steps first: the configuration's own rules are applied to the
    // pattern, then the properties still unset get default values.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;

    std::optional<FontFace> face;
    FcChar8* name = nullptr;
    // A face can carry several family names, so each is compared, ignoring case. A substitute
    // matches none of them and leaves the result empty.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) != 0) continue;
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) break;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The name and file strings belong to the matched pattern, so they are copied into the
        // face before the pattern is destroyed below. The index stays 0 when the pattern gives
        // none.
        face = FontFace{family, reinterpret_cast<const char*>(file), index};
        break;
    }
    FcPatternDestroy(match);
    return face;
}

}  // namespace

void FontFaces::WarmUp() { FcInit(); }

bool FontFaces::Load(std::string* error) {
    const std::pair<FontFace*, const char*> faces[] = {
        {&japanese_, "Noto Sans CJK JP"},
        {&korean_, "Noto Sans CJK KR"},
        {&simplified_, "Noto Sans CJK SC"},
        {&traditional_, "Noto Sans CJK TC"},
    };
    // Stops at the first missing family; faces found before it are already stored when false is
    // returned.
    for (const auto& [face, family] : faces) {
        auto found = Match(family);
        if (!found) {
            if (error)
                *error = std::string("the font \"") + family +
                         "\" is not installed; texts need the Debian package fonts-noto-cjk (apt-get install fonts-noto-cjk)";
            return false;
        }
        *face = std::move(*found);
    }
    return true;
}

// The language is asked for on each call rather than remembered, so texts without a font follow
// what Device reports at that moment.
const FontFace& FontFaces::ForLanguage() const {
    switch (Device::systemLanguage()) {
        case SystemLanguage::Korean: return korean_;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return simplified_;
        case SystemLanguage::ChineseTraditional: return traditional_;
        default: return japanese_;  // Japanese, and the Latin glyphs of every other language
    }
}

const FontFace& FontFaces::ForText(std::string_view font) {
    if (font.empty()) return ForLanguage();
    if (font == "jp") return japanese_;
    if (font == "ko") return korean_;
    if (font == "zh") return simplified_;
    if (font == "tw") return traditional_;
    // A failed lookup is stored too, as an empty entry, so a missing family costs one fontconfig
    // search and one log line however many texts name it. Map entries do not move, so references
    // returned earlier stay valid as names are added.
    auto it = named_.find(font);
    if (it == named_.end()) {
        it = named_.emplace(std::string(font), Match(std::string(font))).first;
        if (!it->second)
            Log::Error("the font \"" + std::string(font) + "\" is not installed; its texts use the language's face");
    }
    return it->second ? *it->second : ForLanguage();
}
