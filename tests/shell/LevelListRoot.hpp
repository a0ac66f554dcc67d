// A resource root in front of the built-in ones whose game data lists a given number of small levels,
// numbered 1 … count, with the shipped language bundles; removed again with the object.
#pragma once
#include <filesystem>
#include <string>

namespace MirvoEditor {

class LevelListRoot {
public:
    // Every level shows `thumbnail` (an image resource path; empty for none) on the stage select.
    explicit LevelListRoot(int count, const std::string& thumbnail = "Work2/Select/stage_coffee");
    ~LevelListRoot();
    LevelListRoot(const LevelListRoot&) = delete;
    LevelListRoot& operator=(const LevelListRoot&) = delete;

private:
    std::filesystem::path root_;
};

}  // namespace MirvoEditor
