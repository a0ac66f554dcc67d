// The content check: every level, the game data and every scene, with each authoring error located by
// file and JSON path.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "level/ContentFinding.hpp"

namespace MirvoEditor {

struct ContentReport {
    ContentFindings findings;

    int errorCount() const;
    int warningCount() const;
};

class ContentCheck {
public:
    // The levels in the given level files and in the .json files of the given folders (and their subfolders).
    static ContentReport CheckLevels(const std::vector<std::filesystem::path>& paths);
    // A game data file: its fields and bundles, each level of its list, and the list's numbering 1 … N.
    static ContentReport CheckGameData(const std::filesystem::path& file);
    // One scene ("Stage16"), loaded into a scratch engine: its loading errors, templates, timelines,
    // language lists and the objects its components find by name.
    static ContentReport CheckScene(const std::string& name);
    // The game's own content: the levels of every resource root, the game data with its level list and
    // bundles, and every scene of the build list loaded into a scratch engine.
    static ContentReport CheckGame();
};

}  // namespace MirvoEditor
