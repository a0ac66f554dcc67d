// What a loading screen addressed by scene name would load next and for how long.
#pragma once
#include <string>
#include <utility>

#include "platform/RunState.hpp"

namespace MirvoEditor {

struct LoadSceneSetting {
    struct Values {
        std::string NextSceneName;
        float LoadTime = 0;
    };
    static std::string& NextSceneName() { return RunState::Current().Part<Values>().NextSceneName; }
    static float& LoadTime() { return RunState::Current().Part<Values>().LoadTime; }
    static void SetLoadSetting(std::string name, float time) {
        NextSceneName() = std::move(name);
        LoadTime() = time;
    }
};

}  // namespace MirvoEditor
