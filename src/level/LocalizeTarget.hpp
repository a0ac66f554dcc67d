// The five language targets of Work 2, named after places; the values index per-level texts.
#pragma once

namespace MirvoEditor {

enum class LocalizeTarget : int {
    日本 = 0,  // Japanese
    米国 = 1,  // English
    中国 = 2,  // Simplified Chinese
    台湾 = 3,  // Traditional Chinese
    韓国 = 4,  // Korean
};

constexpr int kLocalizeTargetCount = 5;
constexpr bool IsLocalizeTarget(int value) { return value >= 0 && value < kLocalizeTargetCount; }

}  // namespace MirvoEditor
