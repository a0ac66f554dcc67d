// A button that plays a rewarded video ("GetTip") and then runs its reward or no-reward calls.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

namespace MirvoEditor {

class RewardButton : public Component {
public:
    static constexpr std::string_view kTypeName = "RewardButton";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    CallList OnReward;
    CallList OnNoReward;

    unsigned PointerHandlers() const override { return kPointerClick; }
    // Pauses the music, plays the video, then runs OnReward or OnNoReward and resumes the music.
    void OnPointerClick(const PointerEvent&) override;
    void Fields(FieldVisitor& f) override;
};

}  // namespace MirvoEditor
