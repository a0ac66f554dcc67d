// The text the editor saves a level as: the game's level file with its keys in their fixed order, laid
// out as the level kit writes it (one space a level of nesting, or the nesting the file had), each
// number in the form (integer or decimal) it had in the text the level was read from, so a level saved unchanged keeps its bytes and a
// change shows as a small diff.
#pragma once
#include <string>
#include <string_view>

#include "level/LevelData.hpp"

namespace MirvoEditor {

// `previous` is the text the level was last read from or saved as (empty for a new level); a number
// it does not hold at the same place is written as an integer when whole, except durations, which
// keep a decimal point ("1.0").
std::string WriteLevelText(const LevelData& level, std::string_view previous);

}  // namespace MirvoEditor
