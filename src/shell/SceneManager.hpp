// The Work 2 scene router: scenes by SceneID, optionally behind the loading screen.
#pragma once
#include <string_view>

#include "platform/RunState.hpp"

namespace MirvoEditor {

// The Work 2 scenes' numbers. They are not positions in scenes/build.json: SceneName maps each one to
// its scene file, so the build list may hold the scenes in any order.
enum class SceneID : int {
    Title = 0,
    StageSelectSelect = 31,
    Opening = 32,
    Load = 33,
    Select = 34,
    Game = 35,
    St30Opening = 36,
    St30Ending = 37,
};

// The scene file of each id; empty for a value outside the enumeration.
std::string_view SceneName(SceneID id);

// What the loading screen shows next and for how long, kept by the run.
struct LoadSetting {
    struct Values {
        SceneID NextSceneID = SceneID::Title;
        float LoadTime = 0;
    };
    static SceneID& NextSceneID() { return RunState::Current().Part<Values>().NextSceneID; }
    static float& LoadTime() { return RunState::Current().Part<Values>().LoadTime; }
    static void SetLoadSetting(SceneID sceneID, float time) {
        NextSceneID() = sceneID;
        LoadTime() = time;
    }
};

class SceneManager {
public:
    static constexpr int loadTime = 1;  // seconds the loading screen stays up

    // Loads `nextScene` at the end of the frame; with `load`, the loading screen comes first and loads
    // it after loadTime seconds.
    static void LoadScene(SceneID nextScene, bool load);
    // Loads a scene by its name (the Work 1 scenes). A scene the build does not have yet is logged with
    // its name and changes nothing.
    static void LoadSceneByName(std::string_view name);
};

}  // namespace MirvoEditor
