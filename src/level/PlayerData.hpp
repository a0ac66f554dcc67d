// The protagonist of a level: where he stands and his states.
#pragma once
#include <memory>
#include <vector>

#include "level/PlayerStateData.hpp"
#include "platform/Vec.hpp"

namespace MirvoEditor {

class PlayerData {
public:
    Vec2 _startPosition{0, 0};
    // State 0 is shown at start. The records are shared: a copied PlayerData holds the same states.
    std::vector<std::shared_ptr<PlayerStateData>> _playerStateData{std::make_shared<PlayerStateData>()};

    PlayerData() = default;
    // Copies the position and makes a new list of the same state records.
    PlayerData(const PlayerData&) = default;
    PlayerData(PlayerData&&) noexcept = default;
    PlayerData& operator=(const PlayerData&) = default;
    PlayerData& operator=(PlayerData&&) noexcept = default;
};

}  // namespace MirvoEditor
