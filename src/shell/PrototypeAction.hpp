// Runs its authored actions once when it starts, only in a prototype build (game data isPrototype).
#pragma once
#include <string_view>

#include "platform/Component.hpp"

namespace MirvoEditor {

class PrototypeAction : public Component {
public:
    static constexpr std::string_view kTypeName = "PrototypeAction";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    CallList prototypeAction;

    void Start() override;
    void Fields(FieldVisitor& f) override;
};

}  // namespace MirvoEditor
