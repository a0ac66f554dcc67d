// Play scripts: one command a line, driving the game through the same input path as a player and
// checking what it shows. A bad line or an unmet expectation ends the run naming file and line.
#pragma once
#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Vec.hpp"

class Engine;

struct ScriptCommand {
    enum class Kind { Tap, Drag, Back, Press, Move, Release, Wait, Frames, WaitScene, ExpectScene, ExpectActive, ExpectText, ExpectImage, ExpectPref,
                      ExpectSound, ExpectPosition, ExpectVisible, Screenshot, Dump };
    Kind kind;
    int line = 0;
    std::vector<std::string> args;
};

class PlayScript {
public:
    enum class Status { Running, Finished, Failed };
    // Writes a PNG of what the player sees; false with a message when it cannot.
    using ScreenshotFn = std::function<bool(const std::filesystem::path&, std::string*)>;

    static std::optional<PlayScript> Load(const std::filesystem::path& file, std::string* error);
    static std::optional<PlayScript> Parse(std::string_view text, std::string fileName, std::string* error);

    // Runs commands until one needs frames to pass; call once before each frame.
    Status Step(Engine& engine, const ScreenshotFn& screenshot);
    const std::string& error() const { return error_; }

    // Where a target names: "X,Y" on the canvas, or the centre of the frontmost active object with that
    // name or path; none, with a message, when no such object is active or its centre lies off the canvas.
    static std::optional<Vec2> ResolvePoint(Engine& engine, const std::string& target, std::string* error);
    // The live object tree as JSON (name, active, position, scale, rotation, size, image, text, colour).
    static std::string DumpTree(const Engine& engine);

private:
    Status Fail(const ScriptCommand& command, const std::string& message);
    std::string fileName_;
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    // Progress of the command in hand.
    int framesLeft_ = 0;
    double waitUntil_ = -1;
    int phase_ = 0;
    Vec2 from_, to_;
    // The newest started sound an expect-sound has matched (or that had started when the script began).
    std::optional<uint64_t> heardUpTo_;
    std::string error_;
};
