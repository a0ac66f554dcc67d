// Device facts (system language, screen and safe area, reachability, version, frame rate) with their
// command-line overrides, and the device actions (open an address, quit).
#pragma once
#include <string>
#include <string_view>

#include "platform/Vec.hpp"

enum class SystemLanguage { Unknown, English, Japanese, Korean, Chinese, ChineseSimplified, ChineseTraditional, Other };

struct SafeArea {
    float top = 0;     // canvas units hidden at the top (a notch)
    float bottom = 0;  // and at the bottom
};

class Device {
public:
    static SystemLanguage systemLanguage();
    // `--lang`: "ja", "en", "zh-Hans" (or "cn"), "zh-Hant" (or "tw"), "ko", "zh" (generic Chinese), any
    // other locale name (for example "fr").
    static void SetLanguageOverride(std::string_view locale);
    // Maps a locale name ("ja_JP.UTF-8", "zh-Hant-TW", "ko") to a system language.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    static SafeArea safeArea() { return safeArea_; }
    static void SetSafeArea(SafeArea area) { safeArea_ = area; }
    static Vec2 screenSize() { return screenSize_; }
    static void SetScreenSize(Vec2 size) { screenSize_ = size; }

    static bool reachable() { return reachable_; }
    static void SetReachable(bool reachable) { reachable_ = reachable; }
    static std::string appVersion();

    // Opens an address in the browser (window runs) and records it in the trace.
    static void OpenURL(std::string_view url);
    static void SetBrowserEnabled(bool enabled) { browserEnabled_ = enabled; }
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ResetForTests();

private:
    static inline SafeArea safeArea_{};
    static inline Vec2 screenSize_{720, 1280};
    static inline bool reachable_ = true;
    static inline bool browserEnabled_ = false;
    static inline bool quitRequested_ = false;
};
