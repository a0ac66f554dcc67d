// Device facts from SDL and the environment, with overrides.
#include "platform/Device.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "platform/Log.hpp"
#include "platform/Trace.hpp"

namespace {
// Gives locale names one spelling for the comparisons below: "ja_JP" becomes "ja-jp". The lambda
// takes unsigned char because tolower is undefined for negative values.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
}  // namespace

int FiveLanguageIndex(SystemLanguage language) {
    // There is no default case, so the compiler can warn when a new language is not placed here.
    switch (language) {
        case SystemLanguage::Japanese: return 0;
        case SystemLanguage::ChineseSimplified: return 2;
        case SystemLanguage::ChineseTraditional: return 3;
        case SystemLanguage::Korean: return 4;
        case SystemLanguage::English:
        case SystemLanguage::Chinese:
        case SystemLanguage::Unknown:
        case SystemLanguage::Other: return 1;
    }
    return 1;
}

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    // Cuts the encoding off first, so "zh_Hant_TW.UTF-8" is compared as "zh-hant-tw" and "C.UTF-8"
    // as "c". Without a dot the whole name is kept.
    const std::string l = Lower(locale.substr(0, locale.find('.')));
    if (l.empty() || l == "und" || l == "c" || l == "posix") return SystemLanguage::Unknown;
    if (l == "ja" || l == "jp" || StartsWith(l, "ja-")) return SystemLanguage::Japanese;
    // The hyphen in the prefix keeps longer codes apart: "en-gb" is English, but "enm" falls
    // through to Other.
    if (l == "en" || StartsWith(l, "en-")) return SystemLanguage::English;
    if (l == "ko" || StartsWith(l, "ko-")) return SystemLanguage::Korean;
    if (l == "cn" || StartsWith(l, "zh-hans") || l == "zh-cn" || l == "zh-sg") return SystemLanguage::ChineseSimplified;
    if (l == "tw" || StartsWith(l, "zh-hant") || l == "zh-tw" || l == "zh-hk" || l == "zh-mo")
        return SystemLanguage::ChineseTraditional;
    if (l == "zh") return SystemLanguage::Chinese;
    return SystemLanguage::Other;
}

void Device::SetLanguageOverride(std::string_view locale) { RunState::Current().device.languageOverride = std::string(locale); }

SystemLanguage Device::systemLanguage() {
    // An override ends the search even when it maps to Unknown; otherwise SDL's first preferred
    // locale is tried, then the environment.
    if (const auto& chosen = RunState::Current().device.languageOverride) return LanguageFromLocale(*chosen);
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        SystemLanguage found = SystemLanguage::Unknown;
        if (locales[0].language) {
            std::string name = locales[0].language;
            if (locales[0].country) name += std::string("-") + locales[0].country;
            found = LanguageFromLocale(name);
        }
        // The list is SDL's allocation and the caller frees it; `name` has already copied the
        // strings.
        SDL_free(locales);
        if (found != SystemLanguage::Unknown) return found;
    }
    // The first variable that is set and not empty decides, even when it maps to Unknown: with
    // LC_ALL=C, LANG is not consulted.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return LanguageFromLocale(v);
    return SystemLanguage::Unknown;
}

std::string Device::appVersion() { return "1.0.0"; }

void Device::OpenURL(std::string_view url) {
    if (url.empty()) {
        // What offers a link hides while its address is unset; this is the last guard.
        Log::Info("no address is set for this link; nothing is opened");
        return;
    }
    // Traced before the browser check, so a run with the browser disabled still records the
    // address.
    Trace::Emit("url", {{"url", url}});
    if (RunState::Current().device.browserEnabled) SDL_OpenURL(std::string(url).c_str());
}

