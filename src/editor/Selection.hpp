// What the editor has selected in a level record: a node of the tree, by indices.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/EditCommand.hpp"

namespace MirvoEditor {

struct Selection {
    enum class Kind { Level, Player, PlayerState, Item, Object, State, EventList, Step, StartStep };
    Kind kind = Kind::Level;
    size_t index = 0;  // the player state, item, object or start step
    size_t state = 0, list = 0, step = 0;
    std::string field;  // the field a finding named ("_stringResources[0]"), to show it marked

    static Selection Of(Kind kind, size_t index = 0, size_t state = 0, size_t list = 0, size_t step = 0) {
        return {kind, index, state, list, step, {}};
    }
    bool operator==(const Selection& o) const {
        return kind == o.kind && index == o.index && state == o.state && list == o.list && step == o.step;
    }

    // The node a finding's JSON path ("$._stageObjects[2]._stageObjectEventResource[0]._name") leads to,
    // with its last field; the level itself for paths the tree has no node for.
    static Selection FromPath(std::string_view path);
    // Whether the node still exists in `level` (an undo may have removed it).
    bool Exists(const LevelData& level) const;
};

// Places in a level record by index, for the commands.
Place<StageObjectData> ObjectPlace(size_t o);
Place<StageObjectEventResources> StatePlace(size_t o, size_t s);
Place<EventResources> ListPlace(size_t o, size_t s, size_t l);
// The step list a Step or StartStep selection sits in.
Place<std::vector<EventResourceContainer>> StepsPlace(const Selection& selection);
Place<EventResourceContainer> StepPlace(const Selection& selection);

// Moves stage object `o` (named `name`) to `at`, as a change the view can follow.
EditCommand MoveObject(const std::string& name, size_t o, Vec2 at);

}  // namespace MirvoEditor
