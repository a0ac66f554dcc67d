// The player's language profile: the target chosen from the device language, with English as fallback.
#pragma once
#include <vector>

#include "platform/Device.hpp"
#include "level/LocalizeResource.hpp"
#include "level/LocalizeTarget.hpp"

namespace MirvoEditor {

class PlayerProfileData {
public:
    static constexpr LocalizeTarget DefaltTarget = LocalizeTarget::米国;

    // English, Japanese, Korean, Simplified and Traditional Chinese map to their targets; any other
    // language (the generic Chinese value and the undetermined one included) to DefaltTarget.
    explicit PlayerProfileData(SystemLanguage systemLanguage);

    LocalizeTarget Target() const { return _target; }

    // Falls back to DefaltTarget when no bundle serves the current target.
    void CheckLocalized(const std::vector<LocalizeResource>& localizedResources);
    // The debug options' way of choosing a target.
    void DebugSetTarget(LocalizeTarget target) { _target = target; }

private:
    LocalizeTarget _target = DefaltTarget;
};

}  // namespace MirvoEditor
