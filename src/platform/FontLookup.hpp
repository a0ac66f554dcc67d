// Where a font family's face is: through fontconfig on the desktop, among the fonts packaged with the game
// in the browser build.
#pragma once
#include <optional>
#include <string>

#include "platform/FontFaces.hpp"

// The face of exactly this family, or nullopt when there is none.
std::optional<FontFace> FindFontFamily(const std::string& family);
// What brings the missing faces back, for the message that names one.
std::string MissingFontAdvice();
// Lets the lookup's configuration and font caches go (fontconfig holds about half a megabyte of them for
// the run's life); the next FindFontFamily reads them again.
void ReleaseFontLookup();
