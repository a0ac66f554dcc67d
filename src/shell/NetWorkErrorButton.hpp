// The network-error dialog's message, in the device's language.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

// Declares a component whose one field, the dialog's text, is exposed through Fields and reworded
// by Start; left null, nothing is written.
class TextComponent;

class NetWorkErrorButton : public Component {
public:
    static constexpr std::string_view kTypeName = "NetWorkErrorButton";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    TextComponent* dialogText = nullptr;

    void Start() override;
    void Fields(FieldVisitor& f) override;
};
