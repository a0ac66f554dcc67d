// The save file's sound switch for screens that sit above the shell without seeing the level engine its
// game manager's header brings in.
#pragma once

namespace MirvoEditor {

// On while there is no game manager.
bool IsSoundEnabled();
// Sets the switch and saves at once, so leaving the app right after keeps the choice.
void SetSoundEnabled(bool on);

}  // namespace MirvoEditor
