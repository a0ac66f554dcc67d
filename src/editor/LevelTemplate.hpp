// The level a new level starts from: the office set, the worker, an exit door that clears the level
// when tapped, and texts in every language for the author to replace.
#pragma once
#include "level/LevelData.hpp"

namespace MirvoEditor {

LevelData NewLevelTemplate();

}  // namespace MirvoEditor
