// The game manager's `tipNum` (hints granted during the current stage visit) for screens that sit above
// the shell without seeing the level engine its full header brings in.
#pragma once

namespace MirvoEditor {

// The running game manager's count; null while there is no game manager.
int* TipNum();

}  // namespace MirvoEditor
