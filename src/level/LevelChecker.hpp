// Authoring errors in a level that reading alone cannot see: step kinds, short parameter lists, names
// and indices that lead nowhere, connected stages that do not exist, and duplicate names.
#pragma once
#include <string>

#include "level/ContentFinding.hpp"
#include "level/LevelData.hpp"

namespace MirvoEditor {

class LevelChecker {
public:
    // Adds a finding per problem, located by `file` and the JSON path of the level file.
    static void Check(const LevelData& level, const std::string& file, ContentFindings& findings);
};

}  // namespace MirvoEditor
