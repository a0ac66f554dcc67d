// Play scripts: parsed, then run against the engine's sample scene for a bounded number of frames.
#include "FuzzKit.hpp"
#include "platform/App.hpp"
#include "platform/Engine.hpp"
#include "platform/PlayScript.hpp"
#include "platform/Time.hpp"
#include "shell/GameSetup.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    std::string error;
    auto script = PlayScript::Parse(fuzz::Text(data, size), "fuzz.play", &error);
    // Screenshots and dumps would write files named by the input: those scripts are only parsed.
    const std::string_view text = fuzz::Text(data, size);
    if (!script || text.find("dump") != std::string_view::npos || text.find("screenshot") != std::string_view::npos) return 0;
    Engine engine;
    Time::Reset();
    if (!engine.LoadSceneNow("Sample", &error)) __builtin_trap();
    const PlayScript::ScreenshotFn noScreenshots;
    for (int frame = 0; frame < 600; ++frame) {
        if (script->Step(engine, noScreenshots) != PlayScript::Status::Running) break;
        engine.Frame(1 / 60.f);
    }
    return 0;
}
