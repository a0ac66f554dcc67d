// A step's Action: the operation its kind's row names.
#include "level/EventResourceContainer.hpp"
#include "level/EventSteps.hpp"
#include "level/StepKinds.hpp"

namespace MirvoEditor {

void EventResourceContainer::Action(LevelManager& levelManager, float& delay, EventQueue& queue) const {
    const int kind = static_cast<int>(_event);
    if (!IsStepKind(kind)) return;
    StepContext context{levelManager, *this, delay, queue};
    StepKindOf(_event).operation(context);
}

}  // namespace MirvoEditor
