// The debug console (development runs only) and the game's overlay pages, drawn over the game window
// with Dear ImGui.
#pragma once
#include <cstdint>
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

    // True when the overlay took the event: a page's toggle key (F1 for the console), or input aimed at
    // what shows.
    bool ProcessEvent(const SDL_Event& event);
    // The console or a page shows (they are drawn afresh every frame then).
    bool Shown() const;
    // Builds this frame of what shows; true when it looks different from the last frame built.
    bool Update();
    // Draws the frame Update built over what was drawn this frame.
    void Draw();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
