// The button with a click sound.
#include "widgets/SoundButton.hpp"

#include "platform/Audio.hpp"
#include "platform/ComponentTypes.hpp"

namespace MirvoEditor {

void SoundButton::Register() { ComponentTypes::Register<SoundButton>(); }

void SoundButton::Fields(FieldVisitor& f) {
    f.Field("audioClip", audioClip);
    f.Field("onClick", onClick);
}

void SoundButton::OnPointerClick(const PointerEvent&) {
    if (!audioClip.empty()) Audio::Get().PlayEffect(audioClip, 1.0f);
    // A handler may add or remove handlers of this very button (the tutorial's one-shot hooks).
    const CallList calls = onClick;
    RunCalls(calls);
}

}  // namespace MirvoEditor
