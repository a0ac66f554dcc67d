// One stage object of a level: placement, flags and its states.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "level/StageObjectEventResources.hpp"
#include "platform/Vec.hpp"

namespace MirvoEditor {

class StageObjectData {
public:
    std::string _name = "Object";  // steps find the object by it (the first with the name)
    int _layer = 0;                // a LayerNumber value
    Vec2 _position{0, 0};
    Vec2 _scale{100, 100};  // the tap area's size when the first state has no image
    bool _isSpawn = true;
    bool _isReverse = false;
    bool _isDraw = true;  // authored; the runtime does not consult it
    // Index = state number; one default state.
    std::vector<StageObjectEventResources> _stageObjectEventResource = std::vector<StageObjectEventResources>(1);

    StageObjectData() = default;
    explicit StageObjectData(std::string name) : _name(std::move(name)) {}
    explicit StageObjectData(Vec2 position) : _position(position) {}
    StageObjectData(std::string name, Vec2 position) : _name(std::move(name)), _position(position) {}
    // Copies the fields and a copy of every source state in order, in place of the default state.
    StageObjectData(const StageObjectData&) = default;
    StageObjectData(StageObjectData&&) noexcept = default;
    StageObjectData& operator=(const StageObjectData&) = default;
    StageObjectData& operator=(StageObjectData&&) noexcept = default;

    std::vector<StageObjectEventResources>& StageObjectEventResource() { return _stageObjectEventResource; }
    const std::vector<StageObjectEventResources>& StageObjectEventResource() const { return _stageObjectEventResource; }

    // Frame 0 of state 0; null when it is empty (or when authored data left no state or frame).
    const Image* FirstStateSprite() const {
        if (_stageObjectEventResource.empty() || _stageObjectEventResource.front()._sprites.empty()) return nullptr;
        return _stageObjectEventResource.front()._sprites.front();
    }
};

}  // namespace MirvoEditor
