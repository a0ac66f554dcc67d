// The faces of the languages and of the families texts name.
#include "platform/FontFaces.hpp"

#include "platform/Device.hpp"
#include "platform/FontLookup.hpp"
#include "platform/Log.hpp"

bool FontFaces::Load(std::string* error) {
    const std::pair<FontFace*, const char*> faces[] = {
        {&japanese_, "Noto Sans CJK JP"},
        {&korean_, "Noto Sans CJK KR"},
        {&simplified_, "Noto Sans CJK SC"},
        {&traditional_, "Noto Sans CJK TC"},
    };
    bool found = true;
    for (const auto& [face, family] : faces) {
        auto installed = FindFontFamily(family);
        if (!installed) {
            if (error) *error = std::string("the font \"") + family + "\" is not installed; " + MissingFontAdvice();
            found = false;
            break;
        }
        *face = std::move(*installed);
    }
    // Shipped texts use these faces only: a family a text names is rare enough to look up again.
    ReleaseFontLookup();
    return found;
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
    auto it = named_.find(font);
    if (it == named_.end()) {
        it = named_.emplace(std::string(font), FindFontFamily(std::string(font))).first;
        if (!it->second)
            Log::Error("the font \"" + std::string(font) + "\" is not installed; its texts use the language's face");
    }
    return it->second ? *it->second : ForLanguage();
}
