// The persistent data folder; whole-file I/O over POSIX calls, since only they can fsync.
#include "platform/DataFolder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/Log.hpp"
#include "platform/Trace.hpp"

namespace fs = std::filesystem;

namespace {

struct FolderState {
    fs::path path;  // empty until resolved
    bool created = false;
    bool failBeforeRename = false;
};

FolderState& State() {
    static FolderState state;
    return state;
}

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

constexpr std::string_view kTempMarker = ".tmp-";
constexpr size_t kTempSuffixLength = 6;  // mkostemp's XXXXXX

// ".<name>.tmp-XXXXXX": the temporary file of an atomic write.
bool IsTemporaryName(const std::string& name) {
    if (name.size() < 2 + kTempMarker.size() + kTempSuffixLength || name[0] != '.') return false;
    return name.compare(name.size() - kTempSuffixLength - kTempMarker.size(), kTempMarker.size(), kTempMarker) == 0;
}

// A write cut short by a crash or a kill leaves its temporary file behind; nothing else writes them.
void RemoveStaleTemporaryFiles(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsTemporaryName(it->path().filename().string())) continue;
        std::error_code removeError;
        if (!it->is_regular_file(removeError)) continue;
        fs::remove(it->path(), removeError);
        if (removeError) Log::Error("cannot remove the stale temporary file " + it->path().string() + ": " + removeError.message());
    }
}

std::string Reason() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the renamed file is in
// place all the same, so a failure here is not one of the write.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void DataFolder::SetPath(fs::path path) {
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
        else RemoveStaleTemporaryFiles(path);
    }
    return path;
}

fs::path DataFolder::File(std::string_view name) { return Path() / name; }

void DataFolder::SetFailBeforeRenameForTests(bool fail) { State().failBeforeRename = fail; }

bool WriteFileAtomic(const fs::path& file, std::string_view bytes, std::string* error) {
    const std::string failurePrefix = "cannot write " + file.string() + ": ";
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // A hidden name beside the target: the rename stays within one file system.
    std::string tempName = file.filename().string();
    tempName.insert(0, 1, '.');
    tempName += ".tmp-XXXXXX";
    std::string temp = (folder / tempName).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = failurePrefix + "cannot create a temporary file in " + folder.string() + ": " + Reason();
        return false;
    }

    std::string failure;
    if (!WriteAll(fd, bytes)) failure = "writing " + temp + " failed: " + Reason();
    else if (::fsync(fd) != 0) failure = "flushing " + temp + " failed: " + Reason();
    if (::close(fd) != 0 && failure.empty()) failure = "closing " + temp + " failed: " + Reason();
    if (failure.empty() && State().failBeforeRename) failure = "interrupted before the rename (test hook)";
    if (failure.empty() && ::rename(temp.c_str(), file.c_str()) != 0) {
        failure = "renaming " + temp + " over it failed: " + Reason();
    }
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        if (error) *error = failurePrefix + failure;
        return false;
    }

    SyncFolder(folder);
    Trace::Emit("file", {{"path", TracePath(file)}});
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
