// The network-error dialog's message.
#include "shell/NetWorkErrorButton.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/Graphic.hpp"
#include "shell/ConnectionTest.hpp"

// Fills the dialog's text once at start with the weak-signal message for the device language; the
// authored text stays when there is no message or no text component.
void NetWorkErrorButton::Register() { ComponentTypes::Register<NetWorkErrorButton>(); }

void NetWorkErrorButton::Fields(FieldVisitor& f) { f.Field("dialogText", dialogText); }

void NetWorkErrorButton::Start() {
    const char* message = MirvoEditor::ConnectionTest::WeakSignalMessage(Device::systemLanguage());
    if (message && dialogText) dialogText->text = message;
}
