// Plays a script against a running engine, one frame per step, as the headless runner does.
#pragma once
#include <string>

#include "platform/Engine.hpp"
#include "platform/PlayScript.hpp"

// Returns the script's error, or empty when it ran to its end within `maxFrames` frames at 60 per second.
inline std::string RunScript(Engine& engine, const std::string& text, const std::string& fileName, int maxFrames) {
    std::string error;
    auto script = PlayScript::Parse(text, fileName, &error);
    if (!script) return error;
    for (int frame = 0; frame < maxFrames; ++frame) {
        switch (script->Step(engine, {})) {
            case PlayScript::Status::Failed: return script->error();
            case PlayScript::Status::Finished: return "";
            case PlayScript::Status::Running: break;
        }
        engine.Frame(1 / 60.f);
    }
    return "script did not finish";
}
