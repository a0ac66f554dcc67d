// A button that reopens the consent panel, with its refuse button; shown only to players who were asked.
// Where no consent canvas is loaded (a screen the player reaches later), it makes one from `gdprCanvas`.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"

class GDPR_PrivacyButton : public Component {
public:
    static constexpr std::string_view kTypeName = "GDPR_PrivacyButton";
    std::string_view TypeName() const override { return kTypeName; }

    std::string gdprCanvas;  // resource path of the consent canvas's template; empty: only a loaded one serves

    void Start() override;
    void Fields(FieldVisitor& f) override { f.Field("gdprCanvas", gdprCanvas); }
    unsigned PointerHandlers() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent&) override;
};
