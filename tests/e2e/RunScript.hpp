// Plays a script against a running engine, one frame per step, as the headless runner does; and the
// play files of tests/e2e.
#pragma once
#include <fstream>
#include <sstream>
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

// The path of a play file of tests/e2e.
inline std::string PlayPath(const std::string& file) { return std::string(GAME_SOURCE_DIR) + "/tests/e2e/" + file; }

// The text of a play file of tests/e2e, or of one part of it: a line "# part NAME" starts the part NAME,
// which runs to the next such line, so a test can check the game between parts. The other lines become
// empty, so messages keep the file's line numbers.
inline std::string PlayText(const std::string& file, const std::string& part = "") {
    std::ifstream in(PlayPath(file));
    std::string text, line, current;
    while (std::getline(in, line)) {
        if (line.rfind("# part ", 0) == 0) current = line.substr(7);
        text += (part.empty() || current == part ? line : std::string()) + "\n";
    }
    return text;
}

// Plays a play file of tests/e2e, or one part of it; returns its error, empty when it passed.
inline std::string RunPlay(Engine& engine, const std::string& file, const std::string& part, int maxFrames) {
    if (!std::ifstream(PlayPath(file))) return "no play file " + PlayPath(file);
    return RunScript(engine, PlayText(file, part), file, maxFrames);
}
