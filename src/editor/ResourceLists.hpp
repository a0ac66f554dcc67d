// What references can be chosen from: every picture, sound and level in the resource roots, by the
// resource path a level names it with. Found once, on first use.
#pragma once
#include <string>
#include <vector>

namespace MirvoEditor {

struct ResourceLists {
    std::vector<std::string> pictures;  // "Work2/bg_office"
    std::vector<std::string> sounds;    // "Sound/doorOpen"
    std::vector<std::string> levels;    // "w2_05b_roof", as a stage-change step names it

    static const ResourceLists& Get();
};

}  // namespace MirvoEditor
