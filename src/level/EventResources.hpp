// One event list of a stage object's state: what fires it and the steps it runs in order.
#pragma once
#include <vector>

#include "level/EventResourceContainer.hpp"
#include "level/MirvoEventTrigger.hpp"

class Image;

namespace MirvoEditor {

class EventResources {
public:
    MirvoEventTrigger _trigger = MirvoEventTrigger::なし;
    const Image* _triggerSprite = nullptr;  // for ドラッグ: the item image that fires the list
    std::vector<EventResourceContainer> _events;

    EventResources() = default;
    virtual ~EventResources() = default;
    // Copies the trigger and its image and makes a copy of every step, in order.
    EventResources(const EventResources&) = default;
    EventResources(EventResources&&) noexcept = default;
    EventResources& operator=(const EventResources&) = default;
    EventResources& operator=(EventResources&&) noexcept = default;

    MirvoEventTrigger Trigger() const { return _trigger; }
    const Image* TriggerSprite() const { return _triggerSprite; }
    std::vector<EventResourceContainer>& Events() { return _events; }
    const std::vector<EventResourceContainer>& Events() const { return _events; }
};

}  // namespace MirvoEditor
