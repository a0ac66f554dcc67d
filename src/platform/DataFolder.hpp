// The persistent data folder and whole-file reads and crash-safe writes.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// One run's data folder: where it is and, while the run holds it, the claim on it, given back when the
// run ends. The run state keeps one; DataFolder's functions act on the current run's.
struct DataFolderState {
    std::filesystem::path path;  // empty until resolved
    bool created = false;
    bool failBeforeRename = false;
    int claim = -1;  // the locked claim file of `path`, while the run holds it

    DataFolderState() = default;
    ~DataFolderState();
    DataFolderState(const DataFolderState&) = delete;
    DataFolderState& operator=(const DataFolderState&) = delete;
};

// The current run's data folder.
class DataFolder {
public:
    // Overrides the folder (--data-dir); an empty path goes back to the default.
    static void SetPath(std::filesystem::path path);
    // $XDG_DATA_HOME/slip-away/, else $HOME/.local/share/slip-away/; created on first use.
    static const std::filesystem::path& Path();
    static std::filesystem::path File(std::string_view name);
    // Called once a file in the folder has been written. The browser build then copies the folder to the
    // browser's lasting storage (IndexedDB); the desktop's files last as they are written.
    static void Changed();

    // One data folder, one running game: claims the folder for this run until it ends or the folder
    // changes, then removes the temporary files that interrupted writes left there (only the claimant may:
    // another game's may be in flight). False, with `error` naming the folder, while another process or
    // another run holds the claim. Claiming a folder this run holds again succeeds.
    static bool Claim(std::string* error);

    // Makes the next atomic writes stop after the temporary file is written, as a crash there would.
    static void SetFailBeforeRenameForTests(bool fail);
};

// Writes the whole file through a temporary file in the same folder, flushed and renamed over the
// target, so the target holds either the old or the new bytes (ReplaceFileAtomically), and names it in
// the trace. On failure the target is untouched and `error` (when given) says what failed and where.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error);

// Files read whole are never larger than this: a bigger one, or an endless device, is an error.
constexpr size_t kMaxReadBytes = 64 << 20;

// The whole file, or nullopt (with the reason in `error` when given) when it is absent, is no regular
// file, is larger than kMaxReadBytes, or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* error = nullptr);
