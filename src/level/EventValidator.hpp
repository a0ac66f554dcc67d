// The check made before a flow starts: no flow that gets an item while the bar is over full.
#pragma once
#include <vector>

#include "level/EventResourceContainer.hpp"

namespace MirvoEditor {

class ItemObject;

class EventValidator {
public:
    static constexpr int MaxItemNum = 5;

    // False (logged) when the bar holds more than MaxItemNum items and the list gets an item.
    static bool EventCantRunning(const std::vector<EventResourceContainer>& steps,
                                 const std::vector<ItemObject*>& items);
    static bool IsFillItem(const std::vector<ItemObject*>& items);
    // Only the list's own steps count, not what its branches and calls may append.
    static bool IsItemGetEvent(const std::vector<EventResourceContainer>& steps);
    static bool EmptyEvent(const std::vector<EventResourceContainer>& steps) { return steps.empty(); }
};

}  // namespace MirvoEditor
