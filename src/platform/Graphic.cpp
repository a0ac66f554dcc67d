// Built-in image, text and button components.
#include "platform/Graphic.hpp"

#include <algorithm>

#include "platform/AudioSource.hpp"
#include "platform/BackButton.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/OverlayPassThrough.hpp"
#include "platform/Resources.hpp"
#include "platform/StackedWindow.hpp"
#include "platform/TapReaction.hpp"
#include "platform/TimelinePlayer.hpp"
#include "platform/TriggerContacts.hpp"

// Passes the components' members by name to a FieldVisitor, sizes an object to its sprite and
// decides how a button answers a click. Image and text visit the Graphic fields first, then their
// own. RegisterPlatformTypes hands these types and other platform components to ComponentTypes,
// TimelinePlayer through its own Register.
void Graphic::Fields(FieldVisitor& f) {
    f.Field("color", color);
    f.Field("raycastTarget", raycastTarget);
}

void ImageComponent::SetNativeSize() {
    // Without a sprite the object keeps its size and pivot.
    if (!sprite) return;
    gameObject().transform.SetSize(sprite->nativeSize());
    gameObject().transform.pivot = sprite->pivot();
}

void ImageComponent::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f.Field("sprite", sprite);
}

void TextComponent::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f.Field("text", text);
    f.Field("font", font);
    f.Field("fontSize", fontSize);
    // The enum goes through an int that the visitor may change; clamping keeps it within
    // TextAlign's nine values, so 12 becomes 8, LowerRight.
    int align = static_cast<int>(alignment);
    f.Field("alignment", align);
    alignment = static_cast<TextAlign>(std::clamp(align, 0, 8));
    f.Field("wrap", wrap);
    f.Field("resizeTextForBestFit", resizeTextForBestFit);
    f.Field("resizeTextMinSize", resizeTextMinSize);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (!interactable) {
        if (answersLockedTap) TapReaction::RefusedAt(gameObject(), event.position);
        return;
    }
    if (!answersUnchangedTap) {
        RunCalls(onClick);
        return;
    }
    Engine& engine = gameObject().engine();
    // Made before the calls run, because Unchanged() judges what they did; with the engine already
    // fetched, nothing after the calls goes through this button.
    const TapReaction::Witness witness(engine);
    RunCalls(onClick);
    if (witness.Unchanged()) TapReaction::Puzzled(engine, event.position);
}

void Button::Fields(FieldVisitor& f) {
    f.Field("interactable", interactable);
    f.Field("onClick", onClick);
    f.Field("answersUnchangedTap", answersUnchangedTap);
    f.Field("answersLockedTap", answersLockedTap);
}

void RegisterPlatformTypes() {
    ComponentTypes::Register<ImageComponent>();
    ComponentTypes::Register<TextComponent>();
    ComponentTypes::Register<Button>();
    ComponentTypes::Register<Collider2D>();
    ComponentTypes::Register<AudioSource>();
    ComponentTypes::Register<OverlayPassThrough>();
    ComponentTypes::Register<StackedWindow>();
    ComponentTypes::Register<BackButton>();
    TimelinePlayer::Register();
}
