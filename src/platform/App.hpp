// The program's run: options applied, the engine created, the first scene loaded, then the frame loop
// in a window or headless (fixed frame time) with an optional play script.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/CommandLine.hpp"
#include "platform/Resources.hpp"

class Engine;

// What shows frames and takes window input; headless runs draw to an off-screen canvas.
class Presenter {
public:
    virtual ~Presenter() = default;
    // Feeds window events to the engine's input; false when the player closed the window.
    virtual bool PumpEvents(Engine& engine) = 0;
    virtual void Present(const Engine& engine) = 0;
    virtual bool Screenshot(const Engine& engine, const std::filesystem::path& file, std::string* error) = 0;
    // Seconds since the previous frame (headless: a fixed frame time).
    virtual float FrameSeconds() = 0;
};

struct GameHooks {
    // Where the game files its resource paths: the run's resources take it as the run starts.
    std::vector<ResourceAlias> resourceLayout;
    // Runs before a window opens (not headless), on the main thread: the place to start reading what the
    // game needs on a thread of its own while the window and its renderer set up (most of the time to the
    // first frame). That work may touch nothing the window's set-up does, and beforeFirstScene waits for it.
    std::function<void(const AppOptions&)> beforeWindow;
    // Runs before the first scene (the game's managers are created here).
    std::function<void(Engine&, const AppOptions&)> beforeFirstScene;
    // The first scene when --scene does not name one (empty: build index 0).
    std::function<std::string(const AppOptions&)> firstScene;
    // Makes the window or the off-screen canvas; null or a failure leaves the run without drawing.
    std::function<std::unique_ptr<Presenter>(const AppOptions&, std::string* error)> createPresenter;
};

// Returns the process exit code.
int RunApp(const AppOptions& options, const GameHooks& hooks);
