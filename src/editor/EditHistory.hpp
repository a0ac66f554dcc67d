// The undo and redo stacks of an editing session, without a limit.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editor/EditCommand.hpp"

namespace MirvoEditor {

class EditHistory {
public:
    // Applies `command` to `level` and makes it the next to undo; the redo stack is dropped.
    void Execute(LevelData& level, EditCommand command);
    // False when there is nothing to undo (or redo).
    bool Undo(LevelData& level);
    bool Redo(LevelData& level);

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    // The label of what Undo (Redo) would take back (do again); empty when nothing.
    std::string UndoLabel() const { return done_.empty() ? std::string() : done_.back().label; }
    std::string RedoLabel() const { return undone_.empty() ? std::string() : undone_.back().label; }
    size_t size() const { return done_.size(); }
    // The object the last command applied, reverted or applied again only moved (EditCommand::movesObject).
    std::optional<size_t> lastMoved() const { return lastMoved_; }
    // Names the record as the commands done so far leave it: equal marks, equal records (0 for none done).
    uint64_t mark() const { return done_.empty() ? 0 : done_.back().mark; }

private:
    struct Done : EditCommand {
        uint64_t mark = 0;
    };
    std::vector<Done> done_;
    std::vector<Done> undone_;
    uint64_t marks_ = 0;
    std::optional<size_t> lastMoved_;
};

}  // namespace MirvoEditor
