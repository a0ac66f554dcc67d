// The language profile from the device language.
#include "shell/PlayerProfileData.hpp"

#include <algorithm>

namespace MirvoEditor {

// Turns a device language into a localization target in two steps: the constructor maps it, then
// CheckLocalized replaces the result if no listed resource carries it.
PlayerProfileData::PlayerProfileData(SystemLanguage systemLanguage) {
    switch (systemLanguage) {
        case SystemLanguage::English: _target = LocalizeTarget::米国; break;
        case SystemLanguage::Japanese: _target = LocalizeTarget::日本; break;
        case SystemLanguage::Korean: _target = LocalizeTarget::韓国; break;
        case SystemLanguage::ChineseSimplified: _target = LocalizeTarget::中国; break;
        case SystemLanguage::ChineseTraditional: _target = LocalizeTarget::台湾; break;
        // Chinese without a stated script goes to the default, not to 中国 or 台湾.
        case SystemLanguage::Chinese:
        case SystemLanguage::Unknown:
        case SystemLanguage::Other: _target = DefaltTarget; break;
    }
}

void PlayerProfileData::CheckLocalized(const std::vector<LocalizeResource>& localizedResources) {
    // An empty list serves nothing, so it also leads to DefaltTarget.
    const bool served = std::any_of(localizedResources.begin(), localizedResources.end(),
                                    [this](const LocalizeResource& r) { return r.localizeTarget == _target; });
    if (!served) _target = DefaltTarget;
}

}  // namespace MirvoEditor
