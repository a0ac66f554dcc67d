// The item capacity check before a flow.
#include "level/EventValidator.hpp"

#include "level/ItemObject.hpp"
#include "platform/Log.hpp"

namespace MirvoEditor {

// A flow is refused only when both tests hold, so a crowded bar does not stop a flow that gets no
// item; true means the flow may start.
bool EventValidator::EventCantRunning(const std::vector<EventResourceContainer>& steps,
                                      const std::vector<ItemObject*>& items) {
    if (IsFillItem(items) && IsItemGetEvent(steps)) {
        Log::Error("これ以上持つことはできません");
        return false;
    }
    return true;
}

bool EventValidator::IsFillItem(const std::vector<ItemObject*>& items) {
    int shown = 0;
    for (const ItemObject* item : items)
        if (item->activeSelf()) ++shown;
    // Strictly greater: with MaxItemNum at 5, five shown items still pass and six do not. Hidden
    // items are not counted.
    return shown > MaxItemNum;
}

bool EventValidator::IsItemGetEvent(const std::vector<EventResourceContainer>& steps) {
    for (const EventResourceContainer& step : steps)
        if (step._event == MirvoEvent::アイテム取得) return true;
    return false;
}

}  // namespace MirvoEditor
