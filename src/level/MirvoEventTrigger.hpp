// What fires an event list of a stage object's state.
#pragma once

namespace MirvoEditor {

enum class MirvoEventTrigger : int {
    なし = 0,      // runs only when a branch or call step names the list
    タップ = 1,    // a tap on the object
    ドラッグ = 2,  // an item whose image is the list's trigger image is dropped on the object
    画面遷移 = 3,  // the stage has been scrolled
};

constexpr bool IsTrigger(int value) { return value >= 0 && value <= static_cast<int>(MirvoEventTrigger::画面遷移); }

}  // namespace MirvoEditor
