// Selections from finding paths, and places by index.
#include "editor/Selection.hpp"

#include <charconv>

namespace MirvoEditor {

namespace {

// Reads "._key[n]" segments off the front of a path.
class PathReader {
public:
    // Searching from position 0 only tests for a leading '$', which is skipped. The reader keeps a
    // view, so the path's text must outlive it.
    explicit PathReader(std::string_view path) : rest_(path.substr(path.rfind('$', 0) == 0 ? 1 : 0)) {}
    // True when the next segment is `key` with an index, which it stores.
    bool Indexed(std::string_view key, size_t& index) {
        // For "._stageObjects[2]._name" and the key _stageObjects, the prefix is
        // "._stageObjects[", the index becomes 2 and "._name" is left.
        const std::string prefix = Prefix(key, "[");
        if (rest_.rfind(prefix, 0) != 0) return false;
        const char* begin = rest_.data() + prefix.size();
        const auto [end, error] = std::from_chars(begin, rest_.data() + rest_.size(), index);
        // The end of the text is tested before the character there is read, so a path cut off
        // after its digits is refused. A refused segment is not consumed.
        if (error != std::errc() || end == rest_.data() + rest_.size() || *end != ']') return false;
        rest_.remove_prefix(static_cast<size_t>(end + 1 - rest_.data()));
        return true;
    }
    bool Key(std::string_view key) {
        const std::string prefix = Prefix(key, "");
        if (rest_.rfind(prefix, 0) != 0) return false;
        rest_.remove_prefix(prefix.size());
        return true;
    }
    // What is left, without its leading dot.
    std::string Field() const { return std::string(rest_.empty() ? rest_ : rest_.substr(1)); }

private:
    // ".key" and `after`.
    static std::string Prefix(std::string_view key, std::string_view after) {
        std::string prefix(1, '.');
        prefix.append(key);
        prefix.append(after);
        return prefix;
    }
    std::string_view rest_;
};

}  // namespace

Selection Selection::FromPath(std::string_view path) {
    using K = Kind;
    // Each segment that matches deepens the kind, and the first that does not ends the descent.
    // "$._stageObjects[2]._stageObjectEventResource[0]._name" gives a State with index 2, state 0
    // and field "_name".
    PathReader p(path);
    Selection s;
    size_t i = 0;
    if (p.Indexed("_stageObjects", i)) {
        s = Of(K::Object, i);
        if (p.Indexed("_stageObjectEventResource", s.state)) {
            s.kind = K::State;
            if (p.Indexed("_eventResources", s.list)) {
                s.kind = K::EventList;
                if (p.Indexed("_events", s.step)) s.kind = K::Step;
            }
        }
    } else if (p.Indexed("_startEventContainers", i)) {
        s = Of(K::StartStep, i);
    } else if (p.Indexed("_stageItems", i)) {
        s = Of(K::Item, i);
    } else if (p.Key("_playerData")) {
        // The player has no index of its own, so its key is consumed first and a state segment may
        // then follow.
        s = Of(K::Player);
        if (p.Indexed("_playerStateData", i)) s = Of(K::PlayerState, i);
    }
    // Read last, because Of returns a selection with an empty field and because the remainder is
    // final only once all node segments are consumed.
    s.field = p.Field();
    return s;
}

// Bounds are checked from the outermost list inwards, so each index is known to be valid before it
// is used to reach the next list.
bool Selection::Exists(const LevelData& level) const {
    switch (kind) {
        case Kind::Level:
        case Kind::Player: return true;
        case Kind::PlayerState: return index < level._playerData._playerStateData.size();
        case Kind::Item: return index < level._stageItems.size();
        case Kind::StartStep: return index < level._startEventContainers.size();
        default: break;
    }
    if (index >= level._stageObjects.size()) return false;
    if (kind == Kind::Object) return true;
    const auto& states = level._stageObjects[index]._stageObjectEventResource;
    if (state >= states.size()) return false;
    if (kind == Kind::State) return true;
    const auto& lists = states[state]._eventResources;
    if (list >= lists.size()) return false;
    // An event list is settled by the check above; only a Step still needs its own index checked.
    return kind == Kind::EventList || step < lists[list]._events.size();
}

// Places capture indices, not addresses, and look the node up anew in the record they are given,
// so they still work after a vector reallocates. They check no bounds: the indices must exist in
// that record.
Place<StageObjectData> ObjectPlace(size_t o) {
    return [o](LevelData& l) -> StageObjectData& { return l._stageObjects[o]; };
}
Place<StageObjectEventResources> StatePlace(size_t o, size_t s) {
    return [o, s](LevelData& l) -> StageObjectEventResources& { return l._stageObjects[o]._stageObjectEventResource[s]; };
}
Place<EventResources> ListPlace(size_t o, size_t s, size_t l) {
    return [o, s, l](LevelData& level) -> EventResources& {
        return level._stageObjects[o]._stageObjectEventResource[s]._eventResources[l];
    };
}

Place<std::vector<EventResourceContainer>> StepsPlace(const Selection& selection) {
    if (selection.kind == Selection::Kind::StartStep)
        return [](LevelData& l) -> std::vector<EventResourceContainer>& { return l._startEventContainers; };
    // Any kind other than StartStep is taken as a path through object, state and list, so those
    // three indices must be set.
    const auto list = ListPlace(selection.index, selection.state, selection.list);
    return [list](LevelData& l) -> std::vector<EventResourceContainer>& { return list(l)._events; };
}

Place<EventResourceContainer> StepPlace(const Selection& selection) {
    const auto steps = StepsPlace(selection);
    // A start step's position is in `index`, while a step in an object's list has it in `step`, as
    // `index` there names the object.
    const size_t k = selection.kind == Selection::Kind::StartStep ? selection.index : selection.step;
    return [steps, k](LevelData& l) -> EventResourceContainer& { return steps(l)[k]; };
}

// The name goes only into the command's label; the object itself is found by index.
EditCommand MoveObject(const std::string& name, size_t o, Vec2 at) {
    EditCommand move = SetValue<Vec2>("Move " + name, [o](LevelData& l) -> Vec2& { return l._stageObjects[o]._position; }, at);
    move.movesObject = o;
    return move;
}

}  // namespace MirvoEditor
