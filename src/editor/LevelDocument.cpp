// Opening, changing, checking and saving a level in the editor.
#include "editor/LevelDocument.hpp"

#include <algorithm>
#include <system_error>

#include "editor/LevelTemplate.hpp"
#include "editor/LevelText.hpp"
#include "level/LevelChecker.hpp"
#include "level/LevelFile.hpp"
#include "platform/standalone/AtomicFile.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Log.hpp"

namespace MirvoEditor {

namespace fs = std::filesystem;

// Returns a usable document in every case: a missing file, or one that yields no level, starts
// from the template, and problems go into readFindings_ instead of failing the call.
LevelDocument LevelDocument::Open(const fs::path& file) {
    LevelDocument document;
    document.file_ = file;
    // For levels/a.json this looks for levels/source/a.py; kitSource_ is set only when that file
    // exists.
    const fs::path source = file.parent_path() / "source" / (file.stem().string() + ".py");
    std::error_code error;
    if (fs::is_regular_file(source, error)) document.kitSource_ = source;

    if (!fs::exists(file, error)) {
        document.level_ = NewLevelTemplate();
    } else {
        std::string problem;
        if (auto text = ReadFile(file, &problem)) {
            document.savedText_ = *text;
            auto level = LevelFile::Read(*text, file.string(), document.readFindings_);
            // What could not be read would be lost by a save over it.
            document.unreadable_ = !level || std::any_of(document.readFindings_.begin(), document.readFindings_.end(),
                                                         [](const ContentFinding& f) { return f.IsError(); });
            // A level read with errors is still shown as far as it was read; unreadable_ makes
            // Save keep the original aside first.
            document.level_ = level ? std::move(*level) : NewLevelTemplate();
        } else {
            document.readFindings_.push_back({ContentFinding::Severity::Error, file.string(), "", "the level file cannot be read: " + problem});
            document.unreadable_ = true;
            document.level_ = NewLevelTemplate();
        }
    }
    // A recovery file equal to the saved text holds nothing to recover, so it is not offered.
    if (auto recovered = ReadFile(document.recoveryFile())) document.recoveryOffered_ = *recovered != document.savedText_;
    document.CheckContent();
    return document;
}

fs::path LevelDocument::recoveryFile() const {
    fs::path recovery = file_;
    // Appends to the whole name, so a.json gives a.json.recovery in the same folder.
    recovery += ".recovery";
    return recovery;
}

void LevelDocument::Execute(EditCommand command) {
    history_.Execute(level_, std::move(command));
    Changed();
}

bool LevelDocument::Undo() {
    if (!history_.Undo(level_)) return false;
    Changed();
    return true;
}

bool LevelDocument::Redo() {
    if (!history_.Redo(level_)) return false;
    Changed();
    return true;
}

void LevelDocument::Changed() {
    // The revision also rises on undo and redo, so it never returns to an earlier number. The
    // recovery file is only marked as due here; FlushRecovery writes it.
    ++revision_;
    recoveryPending_ = true;
    CheckContent();
}

void LevelDocument::CheckContent() {
    // Starts again from what reading the file found, so those findings stay listed through edits
    // until a save clears them.
    findings_ = readFindings_;
    LevelChecker::Check(level_, file_.string(), findings_);
}

void LevelDocument::FlushRecovery() {
    // An earlier session's recovery file stays until the author has chosen what to do with it.
    if (!recoveryPending_ || recoveryOffered_) return;
    // Cleared before the write, so a failed write is tried again only after the next change.
    recoveryPending_ = false;
    std::string problem;
    if (ReplaceFileAtomically(recoveryFile(), WriteLevelText(level_, savedText_), &problem)) {
        recoveryProblem_.clear();
    } else if (recoveryProblem_ != problem) {
        // Logged only when the problem differs from the last one, so a lasting failure does not
        // fill the log; a successful write resets this.
        recoveryProblem_ = problem;
        Log::Error("editor: the recovery file cannot be written: " + problem);
    }
}

bool LevelDocument::Save(std::string* error) {
    // The unreadable file is copied aside before anything is written over it, and a failed copy
    // stops the save. If the file is gone by now, there is nothing to keep and the save goes on.
    if (unreadable_) {
        fs::path aside = file_;
        aside += ".unreadable";
        std::error_code copied;
        if (fs::exists(file_, copied)) fs::copy_file(file_, aside, fs::copy_options::overwrite_existing, copied);
        if (copied) {
            if (error) *error = "cannot keep the unreadable " + file_.string() + " aside as " + aside.string() + ": " + copied.message();
            FlushRecovery();
            return false;
        }
        unreadable_ = false;
    }
    const std::string text = WriteLevelText(level_, savedText_);
    if (!ReplaceFileAtomically(file_, text, error)) {
        // The saved text and mark stay as they were, and the edits go to the recovery file if they
        // are due there.
        FlushRecovery();
        return false;
    }
    savedText_ = text;
    // Redo brings a command back with its mark, so undoing past this save and redoing arrives at
    // the same mark.
    savedMark_ = history_.mark();
    recoveryPending_ = false;
    // The file now holds what WriteLevelText made of the record, so findings about the old text no
    // longer apply.
    readFindings_.clear();
    CheckContent();
    // A recovery file the author has not yet decided on survives the save.
    if (!recoveryOffered_) {
        std::error_code ignored;
        fs::remove(recoveryFile(), ignored);
    }
    return true;
}

bool LevelDocument::SaveAs(const fs::path& file, std::string* error) {
    const fs::path before = file_;
    const bool unreadable = unreadable_;
    // Save works on file_, so the new path is set first and put back, with the unreadable flag, if
    // the save fails.
    file_ = file;
    unreadable_ = false;  // another file: the unreadable one stays as it is
    if (Save(error)) return true;
    file_ = before;
    unreadable_ = unreadable;
    return false;
}

bool LevelDocument::AcceptRecovery(std::string* error) {
    ContentFindings findings;
    const auto text = ReadFile(recoveryFile(), error);
    auto recovered = text ? LevelFile::Read(*text, recoveryFile().string(), findings) : std::nullopt;
    if (!recovered) {
        // When the file could not be read, ReadFile was already given error; this message is for
        // text that was read but is no level.
        if (error && text) *error = recoveryFile().string() + ": not a level file";
        return false;
    }
    // Ends the offer, which lets FlushRecovery write again. On the failures above the offer stays
    // open.
    recoveryOffered_ = false;
    auto whole = [](LevelData& level) -> LevelData& { return level; };
    // The whole record is replaced by one command, so a single undo brings back the level as it
    // was before.
    Execute(SetValue<LevelData>("Recover unsaved changes", whole, std::move(*recovered)));
    return true;
}

void LevelDocument::DiscardRecovery() {
    // From here on FlushRecovery may write this session's own changes to the same path.
    recoveryOffered_ = false;
    std::error_code ignored;
    fs::remove(recoveryFile(), ignored);
}

}  // namespace MirvoEditor
