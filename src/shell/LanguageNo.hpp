// The Work 1 screens' language number and the suffixes of their per-language texts and tables.
#pragma once
#include <string_view>

#include "platform/Device.hpp"

// Japanese 0, English 1, Simplified Chinese 2, Traditional Chinese 3, Korean 4; any other language 1.
int LanguageNo(SystemLanguage language);
// The device's language number, read afresh (screens call it when they start).
int LanguageNo();
// "_jp", "_en", "_cn", "_tw", "_ko" for 0 … 4; any other number gives "_en".
std::string_view LanguageSuffix(int languageNo);
