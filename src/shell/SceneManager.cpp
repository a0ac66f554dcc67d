// Scene routing: each SceneID names its scene file, so build positions never matter.
#include "shell/SceneManager.hpp"

#include <string>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"

namespace MirvoEditor {

std::string_view SceneName(SceneID id) {
    switch (id) {
        case SceneID::Title: return "Title";
        case SceneID::StageSelectSelect: return "StageSelectSelectScene";
        // "Opening" is the Work 1 opening's name; the Work 2 opening has a file of its own.
        case SceneID::Opening: return "Work2Opening";
        case SceneID::Load: return "Load";
        case SceneID::Select: return "Select";
        case SceneID::Game: return "Game";
        case SceneID::St30Opening: return "St30Opening";
        case SceneID::St30Ending: return "St30Ending";
    }
    return {};
}

void SceneManager::LoadScene(SceneID nextScene, bool load) {
    const std::string_view target = SceneName(nextScene);
    if (target.empty()) {
        Log::Error("SceneManager.LoadScene: " + std::to_string(static_cast<int>(nextScene)) + " is not a SceneID");
        return;
    }
    if (load) {
        LoadSetting::SetLoadSetting(nextScene, static_cast<float>(loadTime));
        LoadSceneByName(SceneName(SceneID::Load));
        return;
    }
    LoadSceneByName(target);
}

void SceneManager::LoadSceneByName(std::string_view name) {
    Engine& engine = Engine::Current();
    if (!engine.HasScene(name)) {
        Log::Error("scene \"" + std::string(name) + "\" is not in this build (scenes/build.json), so the game stays on \"" +
                   engine.activeSceneName() + "\"");
        return;
    }
    engine.LoadScene(name);
}

}  // namespace MirvoEditor
