// Device facts (system language, screen and safe area, reachability, version, frame rate) with their
// command-line overrides, and the device actions (open an address, quit).
#pragma once
#include <string>
#include <string_view>

#include "platform/RunState.hpp"
#include "platform/Vec.hpp"

enum class SystemLanguage { Unknown, English, Japanese, Korean, Chinese, ChineseSimplified, ChineseTraditional, Other };

// The game's five-language order: Japanese 0, English 1, Simplified Chinese 2, Traditional Chinese 3,
// Korean 4; English for any other language.
int FiveLanguageIndex(SystemLanguage language);

class Device {
public:
    static SystemLanguage systemLanguage();
    // `--lang`: "ja", "en", "zh-Hans" (or "cn"), "zh-Hant" (or "tw"), "ko", "zh" (generic Chinese), any
    // other locale name (for example "fr").
    static void SetLanguageOverride(std::string_view locale);
    // Maps a locale name ("ja_JP.UTF-8", "zh-Hant-TW", "ko") to a system language.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    static SafeArea safeArea() { return Facts().safeArea; }
    static void SetSafeArea(SafeArea area) { Facts().safeArea = area; }
    static Vec2 screenSize() { return Facts().screenSize; }
    static void SetScreenSize(Vec2 size) { Facts().screenSize = size; }

    static bool reachable() { return Facts().reachable; }
    static void SetReachable(bool reachable) { Facts().reachable = reachable; }
    static std::string appVersion();

    // Opens an address in the browser (window runs) and records it in the trace; an empty one (a link
    // whose address is not set) opens nothing.
    static void OpenURL(std::string_view url);
    static void SetBrowserEnabled(bool enabled) { Facts().browserEnabled = enabled; }
    static void Quit() { Facts().quitRequested = true; }
    static bool quitRequested() { return Facts().quitRequested; }
    // Back to the facts of a new run.
    static void ResetForTests() { Facts() = {}; }

private:
    static RunState::DeviceFacts& Facts() { return RunState::Current().device; }
};
