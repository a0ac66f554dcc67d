// What a loading screen addressed by scene name would load next and for how long.
#pragma once
#include <string>
#include <utility>

namespace MirvoEditor {

struct LoadSceneSetting {
    static inline std::string NextSceneName;
    static inline float LoadTime = 0;
    static void SetLoadSetting(std::string name, float time) {
        NextSceneName = std::move(name);
        LoadTime = time;
    }
};

}  // namespace MirvoEditor
