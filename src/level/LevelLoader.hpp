// Finds a level record: by its index in the game data, or as a level asset by resource path.
#pragma once
#include <optional>
#include <string_view>

#include "level/LevelData.hpp"

namespace MirvoEditor {

class LevelLoader {
public:
    // Level `index` of the installed host's list; the caller keeps the index inside the list.
    static const LevelData& Load(int index);
    // The level asset at "LevelDatas/<path>", nothing when there is none; problems in the file are logged.
    static std::optional<LevelData> Load(std::string_view path);
};

}  // namespace MirvoEditor
