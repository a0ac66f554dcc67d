// Crash-safe whole-file writes over POSIX calls, since only they can fsync.
#include "platform/standalone/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMarker = ".tmp-";
constexpr size_t kTempSuffixLength = 6;  // mkostemp's XXXXXX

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

bool IsAtomicWriteLeftover(const std::string& name) {
    if (name.size() < 2 + kTempMarker.size() + kTempSuffixLength || name[0] != '.') return false;
    return name.compare(name.size() - kTempSuffixLength - kTempMarker.size(), kTempMarker.size(), kTempMarker) == 0;
}

bool ReplaceFileAtomically(const fs::path& file, std::string_view bytes, std::string* error, bool stopBeforeRename) {
    const std::string failurePrefix = "cannot write " + file.string() + ": ";
    // A pipe, a device or a folder under that name is someone else's: the rename would replace it.
    struct stat existing {};
    if (::lstat(file.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
        if (error) *error = failurePrefix + "it exists and is not a regular file; it is left as it is";
        return false;
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // A hidden name beside the target: the rename stays within one file system.
    std::string tempName = file.filename().string();
    tempName.insert(0, 1, '.');
    tempName += std::string(kTempMarker) + "XXXXXX";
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
    if (failure.empty() && stopBeforeRename) failure = "interrupted before the rename (test hook)";
    if (failure.empty() && ::rename(temp.c_str(), file.c_str()) != 0) {
        failure = "renaming " + temp + " over it failed: " + Reason();
    }
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        if (error) *error = failurePrefix + failure;
        return false;
    }

    SyncFolder(folder);
    return true;
}
