// Listing the resource roots.
#include "editor/ResourceLists.hpp"

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "platform/Resources.hpp"

namespace MirvoEditor {

namespace {
namespace fs = std::filesystem;

// Files under root/folder with one of `extensions`, as `prefix` + their path without the extension.
void Collect(std::vector<std::string>& into, const fs::path& root, const std::string& folder, const std::string& prefix,
             std::initializer_list<const char*> extensions) {
    // The error code overloads report file system failures here instead of throwing, so a root
    // without this folder simply adds nothing.
    std::error_code error;
    const fs::path base = root / folder;
    if (!fs::is_directory(base, error)) return;
    // An error while walking ends the loop, and what was found up to then stays in the list.
    for (auto it = fs::recursive_directory_iterator(base, error); !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& file = it->path();
        // Extensions are compared exactly, including their case.
        if (std::none_of(extensions.begin(), extensions.end(), [&](const char* e) { return file.extension() == e; })) continue;
        // With folder "art", root/art/Work2/bg_office.png becomes "Work2/bg_office";
        // generic_string keeps the separators as forward slashes on every platform.
        fs::path relative = file.lexically_relative(base);
        relative.replace_extension();
        into.push_back(prefix + relative.generic_string());
    }
}

// Sorting has to come first because unique drops only neighbouring equals. Duplicates arise when
// two roots hold the same path, or a sound exists as both .wav and .ogg.
void SortUnique(std::vector<std::string>& list) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}
}  // namespace

const ResourceLists& ResourceLists::Get() {
    // The lambda runs on the first call only, so files added later do not appear until the program
    // restarts.
    static const ResourceLists lists = [] {
        ResourceLists found;
        for (const fs::path& root : Resources::Get().roots()) {
            Collect(found.pictures, root, "art", "", {".png"});
            Collect(found.sounds, root, "sound", "Sound/", {".wav", ".ogg"});
            Collect(found.levels, root, "levels", "", {".json"});
        }
        SortUnique(found.pictures);
        SortUnique(found.sounds);
        SortUnique(found.levels);
        return found;
    }();
    return lists;
}

}  // namespace MirvoEditor
