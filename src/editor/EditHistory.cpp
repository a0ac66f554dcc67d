// Undo and redo.
#include "editor/EditHistory.hpp"

namespace MirvoEditor {

void EditHistory::Execute(LevelData& level, EditCommand command) {
    command.apply(level);
    lastMoved_ = command.movesObject;
    done_.push_back({std::move(command), ++marks_});
    undone_.clear();
}

namespace {
// Runs `step` of the last command of `from` and moves the command onto `to`.
template <class Entry>
bool Shift(std::vector<Entry>& from, std::vector<Entry>& to, LevelData& level, std::function<void(LevelData&)> EditCommand::*step) {
    if (from.empty()) return false;
    (from.back().*step)(level);
    to.push_back(std::move(from.back()));
    from.pop_back();
    return true;
}
}  // namespace

bool EditHistory::Undo(LevelData& level) {
    lastMoved_ = done_.empty() ? std::nullopt : done_.back().movesObject;
    return Shift(done_, undone_, level, &EditCommand::revert);
}
bool EditHistory::Redo(LevelData& level) {
    lastMoved_ = undone_.empty() ? std::nullopt : undone_.back().movesObject;
    return Shift(undone_, done_, level, &EditCommand::apply);
}

}  // namespace MirvoEditor
