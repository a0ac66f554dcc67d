// Covering the windows behind the frontmost open one.
#include "platform/StackedWindow.hpp"

#include "platform/GameObject.hpp"

// Each enable or disable works out the covered flag afresh for all siblings carrying this
// component, so no stacking state is kept between calls.
void StackedWindow::OnEnable() { Restack(); }
void StackedWindow::OnDisable() { Restack(); }

void StackedWindow::Restack() const {
    const GameObject* parent = gameObject().parent();
    if (!parent || parent->destroyed()) return;
    const auto& siblings = parent->children();
    bool frontFound = false;
    // Later children lie in front, so the walk starts from the last.
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
        GameObject* window = *it;
        const auto* stacked = window->GetComponent<StackedWindow>();
        if (!stacked) continue;
        const bool open = window->activeInHierarchy() && stacked->enabled();
        // From front to back, closed, open, open gives false, false, true: a closed window is
        // uncovered and covers nothing.
        window->SetCovered(open && frontFound);
        frontFound = frontFound || open;
    }
}
