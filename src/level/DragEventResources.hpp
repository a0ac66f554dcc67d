// An event list of the authoring tool that names its item separately; the runtime matches drops on
// the base class's trigger image only.
#pragma once
#include "level/EventResources.hpp"

namespace MirvoEditor {

class DragEventResources : public EventResources {
public:
    const Image* _triggerItem = nullptr;

    DragEventResources() = default;
    // Copies _triggerItem and every step; the inherited trigger and its image keep their defaults.
    DragEventResources(const DragEventResources& source) : EventResources(), _triggerItem(source._triggerItem) {
        _events = source._events;
    }
    DragEventResources(DragEventResources&&) noexcept = default;
    DragEventResources& operator=(const DragEventResources&) = delete;
    DragEventResources& operator=(DragEventResources&&) noexcept = default;
};

}  // namespace MirvoEditor
