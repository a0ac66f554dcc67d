// Scene files: loaded in place of the engine's sample scene, with every component type of the game,
// then run for a few frames.
#include "FuzzKit.hpp"
#include "platform/App.hpp"
#include "platform/Engine.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "shell/GameSetup.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Folders& folders = fuzz::SetUp();
    fuzz::WriteBytes(folders.root / "scenes/Sample.json", fuzz::Text(data, size));
    Resources::Get().ClearTextCache();
    Engine engine;
    Time::Reset();
    AppOptions options;
    options.headless = true;
    MakeGameHooks().beforeFirstScene(engine, options);
    std::string errors;
    if (engine.LoadSceneNow("Sample", &errors))
        for (int frame = 0; frame < 5; ++frame) engine.Frame(1 / 60.f);
    return 0;
}
