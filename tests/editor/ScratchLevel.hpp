// A copy of a shipped level in a scratch folder of its own, for tests that change or save it.
#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace MirvoEditor {

inline const std::filesystem::path kLevels = std::filesystem::path(GAME_SOURCE_DIR) / "assets/levels";

inline std::vector<std::filesystem::path> ShippedLevels() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kLevels))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration comes in no set order, so the paths are sorted to give callers the same
    // sequence on each run.
    std::sort(files.begin(), files.end());
    return files;
}

class ScratchLevel {
public:
    explicit ScratchLevel(const std::string& name) {
        folder_ = std::filesystem::temp_directory_path() / ("editor-" + name);
        // A run that ended before its destructor leaves its folder behind, and copy_file refuses
        // to replace an existing file, so the old folder goes first.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        file_ = folder_ / (name + ".json");
        std::filesystem::copy_file(kLevels / (name + ".json"), file_);
    }
    ~ScratchLevel() {
        // Removal reports into an error code, because an exception leaving a destructor would end
        // the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would have a second destructor removing the same folder while the first object still
    // uses it.
    ScratchLevel(const ScratchLevel&) = delete;
    ScratchLevel& operator=(const ScratchLevel&) = delete;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path folder_, file_;
};

}  // namespace MirvoEditor
