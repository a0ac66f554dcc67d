// The game's registration and start-up hooks.
#include "shell/GameSetup.hpp"

#include <algorithm>
#include <utility>

#include "level/LevelManager.hpp"
#include "level/TutorialManager.hpp"
#include "level/UIHandler.hpp"
#include "platform/App.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/DebugConsole.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/SdlPresenter.hpp"
#include "publisher/AdManager.hpp"
#include "publisher/AnalyticsManager.hpp"
#include "publisher/NativeADController.hpp"
#include "publisher/StartupScript.hpp"
#include "publisher/PublisherSetup.hpp"
#include "publisher/SDKManager.hpp"
#include "shell/AnimationSceneManager.hpp"
#include "shell/ConnectionTest.hpp"
#include "shell/DataManager.hpp"
#include "shell/EngineSample.hpp"
#include "shell/GDPRSceneManager.hpp"
#include "shell/ShownWithAddress.hpp"
#include "shell/SROptions.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameResources.hpp"
#include "shell/LanguageGraphic.hpp"
#include "shell/LoadSceneManager.hpp"
#include "shell/NetWorkErrorButton.hpp"
#include "shell/PrototypeAction.hpp"
#include "shell/SceneManager.hpp"
#include "widgets/CentredRow.hpp"
#include "widgets/RewardButton.hpp"
#include "widgets/RewardButtonAnimation.hpp"
#include "widgets/SoundButton.hpp"
#include "shell/StageSelectButton.hpp"
#include "shell/StageSelectManager.hpp"
#include "shell/StageSelectSelectManager.hpp"
#include "shell/TitleAnimationManager.hpp"
#include "shell/TitleManager.hpp"
#include "shell/TitleSceneManager.hpp"

namespace {

// An author's run: one level file played (--level-file) or edited (--edit), as the game data's only level.
bool PlaysOneLevel(const GameOptions& game) { return !game.levelFile.empty() || game.edit; }

// The scene the run starts at, as RunApp will choose it.
std::string FirstScene(const Engine& engine, const AppOptions& options, const GameOptions& game) {
    if (!options.scene.empty()) return options.scene;
    if (PlaysOneLevel(game)) return std::string(MirvoEditor::SceneName(MirvoEditor::SceneID::Game));
    return engine.buildScenes().empty() ? std::string() : engine.buildScenes().front();
}

// A run that starts at the level scene or its loading screen plays the level the routes would choose.
void PrepareLevelStart(const std::string& first, const GameOptions& game) {
    using namespace MirvoEditor;
    const bool atGame = first == SceneName(SceneID::Game);
    const bool atLoad = first == SceneName(SceneID::Load);
    if (!atGame && !atLoad) return;
    if (PlaysOneLevel(game)) {
        LevelManager::LevelNumber() = 0;  // an author's level file is the game data's only level
    } else if (GameManager* manager = GameManager::Instance()) {
        const int count = manager->GetGameData().levelCount();
        // Past the last level there is no next one: the last level plays again.
        LevelManager::LevelNumber() = std::clamp(manager->GetSaveData().Progress(), 0, std::max(count - 1, 0));
    }
    if (atLoad) LoadSetting::SetLoadSetting(SceneID::Game, static_cast<float>(SceneManager::loadTime));
}

}  // namespace

void RegisterGameTypes() {
    RegisterPlatformTypes();
    EngineSample::Register();
    MirvoEditor::GameManager::Register();
    MirvoEditor::PrototypeAction::Register();
    MirvoEditor::LevelManager::Register();
    MirvoEditor::UIHandler::Register();
    MirvoEditor::TutorialManager::Register();
    MirvoEditor::RewardButton::Register();
    MirvoEditor::RewardButtonAnimation::Register();
    MirvoEditor::SoundButton::Register();
    MirvoEditor::CentredRow::Register();
    MirvoEditor::ShownWithAddress::Register();
    MirvoEditor::ConnectionTest::Register();
    MirvoEditor::StageSelectManager::Register();
    MirvoEditor::StageSelectButton::Register();
    MirvoEditor::LoadSceneManager::Register();
    MirvoEditor::LanguageText::Register();
    MirvoEditor::LanguageImage::Register();
    MirvoEditor::GDPRSceneManager::Register();
    MirvoEditor::TitleSceneManager::Register();
    MirvoEditor::RegisterAnimationScenes();
    TitleManager::Register();
    TitleAnimationManager::Register();
    StageSelectSelectManager::Register();
    NetWorkErrorButton::Register();
    SDKManagement::SDKManager::Register();
    SDKManagement::AdManager::Register();
    RegisterPublisherTypes();
}

GameHooks MakeGameHooks(GameOptions game) {
    GameHooks hooks;
    hooks.resourceLayout = GameResourceLayout();
    // The game data (every level's record and pictures) is read while the window opens.
    hooks.beforeWindow = [game](const AppOptions&) { MirvoEditor::DataManager::StartReadingGameData(game.levelFile); };
    hooks.beforeFirstScene = [game](Engine& engine, const AppOptions& options) {
        MirvoEditor::DataManager::FinishReadingGameData();
        if (game.offline) Device::SetReachable(false);
        // Crash reports from the first frame on, whatever scene the run starts at.
        GameObject* crashReporting = engine.CreateObject("StartupScript");
        engine.DontDestroyOnLoad(crashReporting);
        crashReporting->AddComponent<StartupScript>();
        MirvoEditor::GameManager* manager = MirvoEditor::GameManager::Create(engine, game.levelFile);
        AnalyticsManager::Create();
        SDKManagement::SDKManager::isDevelopmentBuild() = game.dev;
        if (game.dev) {
            DebugConsole::enabled() = true;
            // The options join the console once the first scene has loaded.
            engine.OnSceneLoaded([registered = false](const std::string&) mutable {
                if (!std::exchange(registered, true)) SROptions::OnStartup();
            });
        }
        SDKManagement::SDKManager::isPrototype() = [] {
            return MirvoEditor::GameManager::Instance() && MirvoEditor::GameManager::Instance()->GetGameData().isPrototype;
        };
        SDKManagement::SDKManager::Create();
        NativeADController::Work2Progress() = [] {
            return MirvoEditor::GameManager::Instance() ? MirvoEditor::GameManager::Instance()->GetSaveData().Progress() : 0;
        };
        // Only the title reports start-up to the SDK. A run that begins anywhere else is past it: the
        // save and game data are read now and the SDK enters the game before the first scene starts.
        const std::string first = FirstScene(engine, options, game);
        const bool startsAtTitle = first == MirvoEditor::SceneName(MirvoEditor::SceneID::Title);
        if (!startsAtTitle) {
            manager->Initialize();
            PrepareLevelStart(first, game);
        }
        StartPublisherPlatform(game.ads, options.headless, !startsAtTitle);
    };
    hooks.firstScene = [game](const AppOptions&) {
        return PlaysOneLevel(game) ? std::string(MirvoEditor::SceneName(MirvoEditor::SceneID::Game)) : std::string();
    };
    hooks.createPresenter = CreateSdlPresenter;
    return hooks;
}
