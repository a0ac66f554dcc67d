// Undo and redo.
#include "editor/EditHistory.hpp"

namespace MirvoEditor {

void EditHistory::Execute(LevelData& level, EditCommand command) {
    command.apply(level);
    done_.push_back(std::move(command));
    undone_.clear();
}

bool EditHistory::Undo(LevelData& level) {
    if (done_.empty()) return false;
    done_.back().revert(level);
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return true;
}

bool EditHistory::Redo(LevelData& level) {
    if (undone_.empty()) return false;
    undone_.back().apply(level);
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return true;
}

}  // namespace MirvoEditor
