// The prototype-only actions.
#include "shell/PrototypeAction.hpp"

#include "platform/ComponentTypes.hpp"
#include "shell/GameManager.hpp"

namespace MirvoEditor {

// Runs an authored call list at start, provided a GameManager already exists, its game data is
// marked as a prototype and the list has entries.
void PrototypeAction::Register() { ComponentTypes::Register<PrototypeAction>(); }

void PrototypeAction::Fields(FieldVisitor& f) { f.Field("prototypeAction", prototypeAction); }

void PrototypeAction::Start() {
    if (GameManager::Instance() && GameManager::Instance()->GetGameData().isPrototype && !prototypeAction.empty())
        RunCalls(prototypeAction);
}

}  // namespace MirvoEditor
