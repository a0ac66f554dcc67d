// The Work 1 language number.
#include "shell/LanguageNo.hpp"

#include <array>

// Numbers a language through FiveLanguageIndex and turns such a number into the suffix of a text.
int LanguageNo(SystemLanguage language) { return FiveLanguageIndex(language); }

int LanguageNo() { return LanguageNo(Device::systemLanguage()); }

std::string_view LanguageSuffix(int languageNo) {
    static constexpr std::array<std::string_view, 5> kSuffixes = {"_jp", "_en", "_cn", "_tw", "_ko"};
    // Checked before the cast, as a negative would become a huge size_t; -1 and 5 both give "_en".
    if (languageNo < 0 || languageNo >= static_cast<int>(kSuffixes.size())) return kSuffixes[1];
    return kSuffixes[static_cast<size_t>(languageNo)];
}
