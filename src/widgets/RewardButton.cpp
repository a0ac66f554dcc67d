// The rewarded-video button.
#include "widgets/RewardButton.hpp"

#include "platform/ComponentTypes.hpp"
#include "publisher/StageFlow.hpp"

namespace MirvoEditor {

void RewardButton::Register() { ComponentTypes::Register<RewardButton>(); }

void RewardButton::Fields(FieldVisitor& f) {
    f.Field("OnReward", OnReward);
    f.Field("OnNoReward", OnNoReward);
}

void RewardButton::OnPointerClick(const PointerEvent&) {
    // The video answers after it closed, when the button's scene may be gone.
    const Handle<RewardButton> self(this);
    StageFlow::AnswerVideo(
        [self] {
            if (self) RunCalls(self->OnReward);
        },
        [self] {
            if (self) RunCalls(self->OnNoReward);
        });
}

}  // namespace MirvoEditor
