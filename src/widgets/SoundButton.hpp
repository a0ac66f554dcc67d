// A button that plays a click sound on the effect player, then runs its calls.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"

namespace MirvoEditor {

class SoundButton : public Component {
public:
    static constexpr std::string_view kTypeName = "SoundButton";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    std::string audioClip;  // sound resource path, empty for none
    CallList onClick;

    unsigned PointerHandlers() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent&) override;
    void Fields(FieldVisitor& f) override;
};

}  // namespace MirvoEditor
