// The persistent data folder; whole-file I/O over POSIX calls, since only they can fsync.
#include "platform/DataFolder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/Log.hpp"
#include "platform/RunState.hpp"
#include "platform/Trace.hpp"
#include "platform/standalone/AtomicFile.hpp"

namespace fs = std::filesystem;

namespace {

DataFolderState& State() { return RunState::Current().dataFolder(); }

fs::path DefaultPath() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "slip-away";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return fs::path(home) / ".local" / "share" / "slip-away";
    return fs::current_path() / "slip-away";
}

// The folder without creating it, so that naming files in traces has no side effect.
const fs::path& ResolvedPath() {
    if (State().path.empty()) State().path = DefaultPath();
    return State().path;
}

// Files inside the data folder appear in the trace by their name there ("SaveData").
std::string TracePath(const fs::path& file) {
    std::error_code ec;
    fs::path folder = fs::absolute(ResolvedPath(), ec).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // drop a trailing separator
    const fs::path relative = fs::absolute(file, ec).lexically_normal().lexically_relative(folder);
    if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    return file.string();
}

// A write cut short by a crash or a kill leaves its temporary file behind; nothing else writes them.
void RemoveStaleTemporaryFiles(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsAtomicWriteLeftover(it->path().filename().string())) continue;
        std::error_code removeError;
        if (!it->is_regular_file(removeError)) continue;
        fs::remove(it->path(), removeError);
        if (removeError) Log::Error("cannot remove the stale temporary file " + it->path().string() + ": " + removeError.message());
    }
}

std::string Reason() { return std::strerror(errno); }

// Closing (not unlocking) lets a forked child that shares the descriptor keep its parent's claim.
void ReleaseClaim(DataFolderState& state) {
    if (state.claim < 0) return;
    ::close(state.claim);
    state.claim = -1;
}

}  // namespace

DataFolderState::~DataFolderState() { ReleaseClaim(*this); }

void DataFolder::SetPath(fs::path path) {
    ReleaseClaim(State());
    State().path = std::move(path);
    State().created = false;
}

const fs::path& DataFolder::Path() {
    const fs::path& path = ResolvedPath();
    if (!State().created) {
        State().created = true;  // one attempt, one message; later writes report their own failures
        std::error_code ec;
        fs::create_directories(path, ec);
        if (ec) Log::Error("cannot create the data folder " + path.string() + ": " + ec.message());
    }
    return path;
}

bool DataFolder::Claim(std::string* error) {
    if (State().claim >= 0) return true;
    const fs::path folder = Path();
    const fs::path file = folder / "lock";
    // The lock belongs to the open file and ends with the process, however it ends (kill -9 included).
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        // A folder that cannot hold the lock file cannot hold the save either; the writes report that.
        Log::Error("cannot claim the data folder " + folder.string() + ": " + file.string() + ": " + Reason());
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        const std::string why = Reason();
        ::close(fd);
        if (!held) {
            Log::Error("cannot claim the data folder " + folder.string() + ": " + why);
            return true;
        }
        if (error) *error = "another game is running on the data folder " + folder.string() + "; close it first (this one changes nothing there)";
        return false;
    }
    State().claim = fd;
    RemoveStaleTemporaryFiles(folder);
    return true;
}

fs::path DataFolder::File(std::string_view name) { return Path() / name; }

void DataFolder::Changed() {
#ifdef __EMSCRIPTEN__
    EM_ASM(Module.persistDataFolder());  // the page's storage set-up (web/storage.js)
#endif
}

void DataFolder::SetFailBeforeRenameForTests(bool fail) { State().failBeforeRename = fail; }

bool WriteFileAtomic(const fs::path& file, std::string_view bytes, std::string* error) {
    if (!ReplaceFileAtomically(file, bytes, error, State().failBeforeRename)) return false;
    Trace::Emit("file", {{"path", TracePath(file)}});
    DataFolder::Changed();
    return true;
}

std::optional<std::string> ReadFile(const fs::path& file, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = file.string() + ": " + why;
        return std::nullopt;
    };
    // Non-blocking, so that opening a pipe with no writer does not wait; the check below refuses it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(Reason());
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(Reason());
    if (!S_ISREG(info.st_mode)) return fail(S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file");
    const std::string tooLarge = "is larger than " + std::to_string(kMaxReadBytes >> 20) + " MiB";
    if (static_cast<uintmax_t>(info.st_size) > kMaxReadBytes) return fail(tooLarge);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(Reason());
        }
        bytes.append(buffer, static_cast<size_t>(got));
        if (bytes.size() > kMaxReadBytes) return fail(tooLarge);  // grew while being read
    }
    return bytes;
}
