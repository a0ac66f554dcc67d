// The rewarded-video button.
#include "widgets/RewardButton.hpp"

#include "platform/Audio.hpp"
#include "platform/ComponentTypes.hpp"
#include "publisher/VashelSDKManager.hpp"

namespace MirvoEditor {

void RewardButton::Register() { ComponentTypes::Register<RewardButton>(); }

void RewardButton::Fields(FieldVisitor& f) {
    f.Field("OnReward", OnReward);
    f.Field("OnNoReward", OnNoReward);
}

void RewardButton::OnPointerClick(const PointerEvent&) {
    Audio::Get().Pause();
    // The video answers after it closed, when the button's scene may be gone.
    const Handle<RewardButton> self(this);
    VashelSDKManager::Instance().PlayRewardAd(
        "GetTip",
        [self] {
            if (self) RunCalls(self->OnReward);
            Audio::Get().Resume();
        },
        [self] {
            if (self) RunCalls(self->OnNoReward);
            Audio::Get().Resume();
        });
}

}  // namespace MirvoEditor
