// A level open in the editor: the record, its file, the edit history, the live content check, and the
// saves (the level file written atomically; every change also goes to a recovery file beside it, so a
// crash loses nothing, and the next opening offers it back).
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "editor/EditHistory.hpp"
#include "level/ContentFinding.hpp"
#include "level/LevelData.hpp"

namespace MirvoEditor {

class LevelDocument {
public:
    // The level in `file`. A file that is absent starts from the new-level template; one that cannot be
    // read whole starts from what could be read (or the template) with the reading's findings listed.
    // Opening writes nothing.
    static LevelDocument Open(const std::filesystem::path& file);

    const LevelData& level() const { return level_; }
    const std::filesystem::path& file() const { return file_; }
    // "<file>.recovery", beside the level.
    std::filesystem::path recoveryFile() const;
    // The level-kit source the level file is written from ("source/<name>.py" beside it), if any.
    const std::optional<std::filesystem::path>& kitSource() const { return kitSource_; }

    // Applies the change and checks the level again.
    void Execute(EditCommand command);
    bool Undo();
    bool Redo();
    const EditHistory& history() const { return history_; }
    // Differs from the level as it was opened or last saved (undoing back to it counts as no change).
    bool unsaved() const { return history_.mark() != savedMark_; }
    // Counts every change, undo and redo (the editor rebuilds its view of the level when it moves).
    unsigned revision() const { return revision_; }

    // Reading findings (until the level is saved) and the content check's findings of the record as it is.
    const ContentFindings& findings() const { return findings_; }

    // Writes the level file atomically. On failure `error` says why, and the edits stay in memory and in
    // the recovery file; on success the recovery file goes. A file that could not be read whole is first
    // kept aside as "<file>.unreadable", so saving over it loses nothing.
    bool Save(std::string* error);
    // Saves to another file, which the document then belongs to.
    bool SaveAs(const std::filesystem::path& file, std::string* error);

    // A recovery file left by an earlier session that differs from the level file.
    bool recoveryOffered() const { return recoveryOffered_; }
    // Takes the recovered level as one change (undoable), or drops the recovery file.
    bool AcceptRecovery(std::string* error);
    void DiscardRecovery();
    // Writes the recovery file when the level changed since it was last written (the editor calls it
    // every frame, so a burst of changes costs one write).
    void FlushRecovery();
    // The last problem writing the recovery file; empty while it is written fine.
    const std::string& recoveryProblem() const { return recoveryProblem_; }

private:
    LevelDocument() = default;
    void Changed();
    void CheckContent();

    LevelData level_;
    std::filesystem::path file_;
    std::optional<std::filesystem::path> kitSource_;
    std::string savedText_;  // what the file holds (or held when read); numbers keep its forms
    bool unreadable_ = false;  // the file could not be read whole (kept aside before saving over it)
    ContentFindings readFindings_;
    ContentFindings findings_;
    EditHistory history_;
    uint64_t savedMark_ = 0;  // the history's mark when the file held the record
    bool recoveryOffered_ = false;
    bool recoveryPending_ = false;
    unsigned revision_ = 0;
    std::string recoveryProblem_;
};

}  // namespace MirvoEditor
