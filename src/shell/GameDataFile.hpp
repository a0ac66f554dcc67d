// The "GameData" asset: JSON with the game data's fields, bundles inline (images by resource path) and
// the level list as "LevelDatas/<name>" paths in play order.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "level/ContentFinding.hpp"
#include "shell/GameData.hpp"

namespace MirvoEditor {

// Where a level of the list came from.
struct LevelListEntry {
    std::string jsonPath;      // "$.levelDatas[2]" in the game data file
    std::string resourcePath;  // "LevelDatas/level3"
    std::string file;          // the level file read
};

class GameDataFile {
public:
    // The game data in `text`. Each listed level is read from its level file; a level that is missing or
    // cannot be parsed is left out of the list. Every problem becomes a finding; `levels` (when given)
    // receives one entry per level kept, in list order.
    static GameData Read(std::string_view text, const std::string& file, ContentFindings& findings,
                         std::vector<LevelListEntry>* levels = nullptr);
    static GameData Load(const std::filesystem::path& file, ContentFindings& findings,
                         std::vector<LevelListEntry>* levels = nullptr);
};

}  // namespace MirvoEditor
