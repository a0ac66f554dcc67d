// New steps with their kind's default lists, and the authoring tool's menu tables.
#include "level/EventResourceContainer.hpp"

#include "level/StepKinds.hpp"

namespace MirvoEditor {

EventResourceContainer::EventResourceContainer(MirvoEvent kind) : _event(kind) {
    if (!IsStepKind(static_cast<int>(kind))) return;
    const StepDefaults lists = StepKindOf(kind).defaults();
    _intResources = lists.ints;
    _floatResources = lists.floats;
    _stringResources = lists.strings;
    _vectorResources = lists.vectors;
    _spriteResources = lists.sprites;
    _clipResources = lists.clips;
    _colorResources = lists.colors;
}

const EventMenu& EventResourceContainer::EventMenuDictionary() {
    static const EventMenu menu = [] {
        EventMenu rows(StepKinds().size());
        for (const StepKind& row : StepKinds()) rows.at(static_cast<size_t>(row.menuPlace)) = {std::string(row.label), row.kind};
        return rows;
    }();
    return menu;
}

const EventMenu& EventResourceContainer::StartEventMenuDictionary() {
    // The full menu without the kinds that belong to an object's event lists only.
    static const EventMenu menu = [] {
        EventMenu rows;
        for (const auto& row : EventMenuDictionary())
            if (StepKindOf(row.second).startStep) rows.push_back(row);
        return rows;
    }();
    return menu;
}

}  // namespace MirvoEditor
