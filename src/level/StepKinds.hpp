// The step kinds, one row each: member name, the authoring tool's menu label and place, the operation
// that performs the step, its default parameter lists, what it reads and what the content check verifies.
// The runner, new steps, the content check and the menu tables all read this table.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/MirvoEvent.hpp"
#include "platform/Vec.hpp"

class Image;

namespace MirvoEditor {

struct StepContext;

// How many entries of each parameter list a step kind reads (entries past these are ignored).
struct StepReads {
    int ints = 0, floats = 0, strings = 0, vectors = 0, sprites = 0, clips = 0, colors = 0;
};

// The lists a new step of the kind starts with; lists the kind does not use stay absent.
struct StepDefaults {
    std::optional<std::vector<int>> ints = std::nullopt;
    std::optional<std::vector<float>> floats = std::nullopt;
    std::optional<std::vector<std::string>> strings = std::nullopt;
    std::optional<std::vector<Vec2>> vectors = std::nullopt;
    std::optional<std::vector<const Image*>> sprites = std::nullopt;
    std::optional<std::vector<std::string>> clips = std::nullopt;
    std::optional<std::vector<Color>> colors = std::nullopt;
};

// What the content check verifies of a step once its lists are long enough.
enum class StepCheck {
    None,
    Object,       // strings[0] names an object of the level
    ObjectState,  // strings[0] names an object and ints[0] one of its states
    Item,         // strings[0] names an item of the level
    EveryItem,    // every string names an item (the result, then its materials)
    Stage,        // strings[0] names a level under LevelDatas/
    PlayerState,  // ints[0] is a state of the protagonist
    // The branches: ints[1] and ints[2] are event lists of the state the branch runs in (a start step
    // names that object and state in strings[0] and ints[0]), and then what the condition names:
    BranchOnItemOrObject,  // strings[1] an item or an object
    BranchOnState,         // strings[1] an object and ints[3] one of its states
    BranchOnPlayer,        // ints[3] a state of the protagonist
    CallFlow,     // strings[0] names an object, ints[0] one of its states and ints[1] an event list of it
};

struct StepKind {
    MirvoEvent kind;
    std::string_view name;   // the member name
    std::string_view label;  // the authoring tool's menu label
    int menuPlace;           // row of the event-list menu, from 0
    bool startStep;          // offered for a level's start steps too
    void (*operation)(StepContext&);
    StepReads reads;
    StepDefaults (*defaults)();  // the lists a new step of the kind starts with
    StepCheck check;
    // Changes nothing on screen by itself: a sound, a wait, a branch, a call of another list (whose steps
    // count on their own) and the tap-through switch. A tap whose steps are all such gets the "?".
    bool showsNothing = false;
};

using StepKindTable = std::array<StepKind, static_cast<size_t>(MirvoEvent::MAX)>;

// Every kind, in the order of its value.
const StepKindTable& StepKinds();
// The row of a kind 0 … MAX − 1 (IsStepKind).
const StepKind& StepKindOf(MirvoEvent kind);

}  // namespace MirvoEditor
