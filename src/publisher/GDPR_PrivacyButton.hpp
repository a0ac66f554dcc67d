// A button that reopens the consent panel, with its refuse button; shown only to players who were asked.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

class GDPR_PrivacyButton : public Component {
public:
    static constexpr std::string_view kTypeName = "GDPR_PrivacyButton";
    std::string_view TypeName() const override { return kTypeName; }

    void Start() override;
    unsigned PointerHandlers() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent&) override;
};
