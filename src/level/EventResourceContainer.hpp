// One step of a Work 2 event list: its kind and the typed parameter lists the kind reads by position.
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "level/MirvoEvent.hpp"
#include "platform/Vec.hpp"

class Image;

namespace MirvoEditor {

class EventResourceContainer;
class LevelManager;

// The steps a running flow has still to run; branch and call steps append to its end.
using EventQueue = std::deque<const EventResourceContainer*>;

// A menu label of the authoring tool and the kind it creates, in the menu's order.
using EventMenu = std::vector<std::pair<std::string, MirvoEvent>>;

class EventResourceContainer {
public:
    MirvoEvent _event = MirvoEvent::オブジェクト生成;
    // Each list is either absent or a list; a kind reads only the lists and entries it uses.
    std::optional<std::vector<int>> _intResources;
    std::optional<std::vector<float>> _floatResources;
    std::optional<std::vector<std::string>> _stringResources;  // object and item names, stage paths
    std::optional<std::vector<Vec2>> _vectorResources;
    std::optional<std::vector<const Image*>> _spriteResources;  // shared images; null entries are empty
    std::optional<std::vector<std::string>> _clipResources;     // sound resource paths; "" is empty
    std::optional<std::vector<Color>> _colorResources;

    // Kind 0 with every list absent (what a stored step starts from before its keys are read).
    EventResourceContainer() = default;
    // A step of the given kind with the default lists of the kind; lists the kind does not use stay absent.
    explicit EventResourceContainer(MirvoEvent kind);
    // Copies the kind and every present list into a new list (images shared); absent lists stay absent.
    EventResourceContainer(const EventResourceContainer&) = default;
    EventResourceContainer(EventResourceContainer&&) noexcept = default;
    EventResourceContainer& operator=(const EventResourceContainer&) = default;
    EventResourceContainer& operator=(EventResourceContainer&&) noexcept = default;

    MirvoEvent Event() const { return _event; }

    // Performs the step inside a running flow: `delay` (0 on entry) is how long the runner waits before
    // the next step, `queue` the flow's remaining steps.
    void Action(LevelManager& levelManager, float& delay, EventQueue& queue) const;

    // The kinds offered for a level's start steps (21 rows) and for an object's event lists (29 rows).
    static const EventMenu& StartEventMenuDictionary();
    static const EventMenu& EventMenuDictionary();
};

}  // namespace MirvoEditor
