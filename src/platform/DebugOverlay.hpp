// The debug console drawn over the game window with Dear ImGui (development runs only).
#pragma once
#include <memory>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

class DebugOverlay {
public:
    DebugOverlay(SDL_Window* window, SDL_Renderer* renderer);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    // True when the console took the event: its F1 toggle, or input aimed at the console while shown.
    bool ProcessEvent(const SDL_Event& event);
    // Draws the console over what was drawn this frame, when shown.
    void Draw();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
