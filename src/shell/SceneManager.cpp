// Scene routing by SceneID.
#include "shell/SceneManager.hpp"

#include <string>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"

namespace MirvoEditor {

std::string_view SceneName(SceneID id) {
    switch (id) {
        case SceneID::Title:
            return "Title";
        case SceneID::StageSelectSelect:
            return "StageSelectSelect";
        case SceneID::Opening:
            return "Opening";
        case SceneID::Load:
            return "Load";
        case SceneID::Select:
            return "Select";
        case SceneID::Game:
            return "Game";
        case SceneID::St30Opening:
            return "St30Opening";
        case SceneID::St30Ending:
            return "St30Ending";
    }
    return {};
}

void SceneManager::LoadScene(SceneID nextScene, bool load) {
    Engine& engine = Engine::Current();
    const std::string_view target = SceneName(nextScene);
    if (load) {
        LoadSetting::SetLoadSetting(nextScene, static_cast<float>(loadTime));
        if (engine.HasScene(SceneName(SceneID::Load))) {
            engine.LoadScene(SceneName(SceneID::Load));
            return;
        }
        // Until the build has a loading screen, go straight to the scene it would have loaded.
        struct Told {
            bool told = false;
        };
        if (bool& told = RunState::Current().Part<Told>().told; !told) {
            told = true;
            Log::Info("scene \"Load\" is not in the build: loading \"" + std::string(target) + "\" directly");
        }
    }
    engine.LoadScene(target);
}

}  // namespace MirvoEditor
