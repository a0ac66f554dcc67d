// Creates the consent canvas from its authored template when the scene starts.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"

class GDPRCanvasCreator : public Component {
public:
    static constexpr std::string_view kTypeName = "GDPRCanvasCreator";
    std::string_view TypeName() const override { return kTypeName; }

    std::string gdprCanvas;  // resource path of the template

    void Start() override;
    void Fields(FieldVisitor& f) override { f.Field("gdprCanvas", gdprCanvas); }
};
