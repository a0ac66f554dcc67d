// Creates the consent canvas from its authored template when the scene starts, and binds the canvas's
// continuation to the scene's own (the consent screen's route, or the title's).
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"

class GDPRCanvasCreator : public Component {
public:
    static constexpr std::string_view kTypeName = "GDPRCanvasCreator";
    std::string_view TypeName() const override { return kTypeName; }

    std::string gdprCanvas;  // resource path of the template
    CallList acceptEvent;    // becomes the canvas's acceptEvent: what follows acceptance or a pass-through

    void Start() override;
    void Fields(FieldVisitor& f) override {
        f.Field("gdprCanvas", gdprCanvas);
        f.Field("acceptEvent", acceptEvent);
    }
};
