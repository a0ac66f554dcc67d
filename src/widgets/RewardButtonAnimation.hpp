// An attention pulse for a reward button: it starts pulsing a while after it is shown and stops for good
// at the first tap.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

namespace MirvoEditor {

class RewardButtonAnimation : public Component {
public:
    static constexpr std::string_view kTypeName = "RewardButtonAnimation";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    float scalingWaitTime = 5;
    float scalingWaitTimer = 0;
    float scalingAnimationTime = 0.75f;
    bool isAnimate = false;

    void Update() override;
    // Bound to the same button's click.
    void Tap();
    void Fields(FieldVisitor& f) override;
};

}  // namespace MirvoEditor
