// The font faces texts are drawn with, found by FindFontFamily: one Noto Sans CJK face per language,
// plus any family a text names.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

// A face inside a font file (a .ttc collection holds several faces, one per region).
struct FontFace {
    std::string family;
    std::string file;
    int index = 0;
};

// A text's `font` field chooses its face:
//   ""    the face of the system language (Japanese, and English or any other language: JP; Korean: KR;
//         Chinese and Simplified Chinese: SC; Traditional Chinese: TC);
//   "jp", "ko", "zh", "tw"   the JP, KR, SC or TC face whatever the language;
//   anything else            a family name ("Noto Serif CJK JP"); a family that is not installed
//                            is logged once and falls back to the language's face.
class FontFaces {
public:
    // Finds the four language faces, then lets the lookup's caches go; false with a message naming the
    // package when one is missing.
    bool Load(std::string* error);
    // Reads fontconfig's configuration and font caches, the slow part of a first Load; run on another
    // thread while the window opens, it takes that time off start-up.
    static void WarmUp();
    const FontFace& ForText(std::string_view font);

private:
    const FontFace& ForLanguage() const;
    FontFace japanese_, korean_, simplified_, traditional_;
    std::map<std::string, std::optional<FontFace>, std::less<>> named_;  // by the name a text gave; empty: not installed
};
