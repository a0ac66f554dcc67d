// An overlay that points at something beneath it (a tutorial's hand): a press on that thing dismisses the
// overlay and goes on to the thing in the same gesture, so the tap or drag acts on it at once. A press
// elsewhere is the overlay's own (its button dismisses it and nothing else happens).
#pragma once
#include <string_view>

#include "platform/Component.hpp"

class OverlayPassThrough : public Component {
public:
    static constexpr std::string_view kTypeName = "OverlayPassThrough";
    std::string_view TypeName() const override { return kTypeName; }

    // What the overlay points at. Without one: whatever lies beneath the tip (the pivot) of `pointer` at the
    // moment of the press, so a thing that scrolls under the pointer counts.
    GameObject* target = nullptr;
    GameObject* pointer = nullptr;

    unsigned PointerHandlers() const override { return kPointerDown; }
    // A press on the target runs the overlay's button calls (the dismissal), then hands the press on.
    void OnPointerDown(const PointerEvent& event) override;
    void Fields(FieldVisitor& f) override;

private:
    GameObject* Shown() const;
};
