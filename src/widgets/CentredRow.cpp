// Closing up a row of buttons.
#include "widgets/CentredRow.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"

namespace MirvoEditor {

// Counts the children that are active and not destroyed, then places just those from left to right
// in child order.
void CentredRow::Register() { ComponentTypes::Register<CentredRow>(); }

void CentredRow::Arrange() {
    int shown = 0;
    for (const GameObject* child : gameObject().children()) shown += child->activeSelf() && !child->destroyed();
    // With spacing 120, three shown children land on -120, 0 and 120, and two on -60 and 60.
    float x = -spacing * static_cast<float>(shown - 1) / 2;
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf() || child->destroyed()) continue;
        child->transform.SetAnchoredPosition({x, child->transform.AnchoredPosition().y});
        x += spacing;
    }
}

}  // namespace MirvoEditor
