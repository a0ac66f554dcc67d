// The game's registration and start-up hooks.
#include "shell/GameSetup.hpp"

#include "level/LevelManager.hpp"
#include "level/TutorialManager.hpp"
#include "level/UIHandler.hpp"
#include "platform/App.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/SdlPresenter.hpp"
#include "publisher/AnalyticsManager.hpp"
#include "publisher/PublisherSetup.hpp"
#include "publisher/SDKManager.hpp"
#include "shell/ConnectionTest.hpp"
#include "shell/EngineSample.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameResources.hpp"
#include "shell/LoadSceneManager.hpp"
#include "shell/NetWorkErrorButton.hpp"
#include "shell/PrototypeAction.hpp"
#include "widgets/RewardButton.hpp"
#include "widgets/RewardButtonAnimation.hpp"
#include "widgets/SoundButton.hpp"
#include "shell/StageSelectButton.hpp"
#include "shell/StageSelectManager.hpp"

void RegisterGameTypes() {
    UseGameResourceLayout();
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
    MirvoEditor::ConnectionTest::Register();
    MirvoEditor::StageSelectManager::Register();
    MirvoEditor::StageSelectButton::Register();
    MirvoEditor::LoadSceneManager::Register();
    NetWorkErrorButton::Register();
    SDKManagement::SDKManager::Register();
    RegisterPublisherTypes();
}

GameHooks MakeGameHooks(GameOptions game) {
    GameHooks hooks;
    hooks.beforeFirstScene = [game](Engine& engine, const AppOptions& options) {
        if (game.offline) Device::SetReachable(false);
        MirvoEditor::GameManager::Create(engine, game.levelFile);
        AnalyticsManager::Create();
        SDKManagement::SDKManager::isDevelopmentBuild() = game.dev;
        SDKManagement::SDKManager::Create();
        // An author's level file is the game data's only level.
        if (!game.levelFile.empty()) MirvoEditor::LevelManager::LevelNumber() = 0;
        // Only a title reports start-up to the SDK; a run that begins anywhere else is past it.
        const bool startsAtTitle = options.scene.empty() && game.levelFile.empty()
                                       ? !engine.buildScenes().empty() && engine.buildScenes().front() == "Title"
                                       : options.scene == "Title";
        StartPublisherPlatform(game.ads, options.headless, !startsAtTitle);
    };
    hooks.firstScene = [game](const AppOptions&) { return game.levelFile.empty() ? std::string() : "Game"; };
    hooks.createPresenter = CreateSdlPresenter;
    return hooks;
}
