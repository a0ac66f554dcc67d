// The game's registration and start-up hooks.
#include "shell/GameSetup.hpp"

#include "platform/App.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/SdlPresenter.hpp"
#include "shell/EngineSample.hpp"

void RegisterGameTypes() {
    RegisterPlatformTypes();
    EngineSample::Register();
}

GameHooks MakeGameHooks() {
    GameHooks hooks;
    hooks.createPresenter = CreateSdlPresenter;
    return hooks;
}
