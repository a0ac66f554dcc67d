// Puts the level editor into a run: --edit opens it on its level, --dev keeps it ready for F2.
#pragma once
#include "shell/GameOptions.hpp"

struct GameHooks;

namespace MirvoEditor {

// Nothing for a run with neither option. The editor is created once the game's managers are.
void AddLevelEditor(GameHooks& hooks, const GameOptions& game);

// The file a run with --edit and no file edits: a new level in the working folder.
inline constexpr const char* kNewLevelFile = "new_level.json";

}  // namespace MirvoEditor
