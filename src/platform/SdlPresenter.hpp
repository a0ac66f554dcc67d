// The SDL presenter: the game window with mouse and touch input, or headless an off-screen canvas;
// both draw through the Renderer and take screenshots of exactly what the player sees.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/App.hpp"

class SdlPresenter : public Presenter {
public:
    // Texts rasterised so far, and rasterised texts held (tests and benchmarks watch the text cache).
    virtual int64_t textRenderCount() const = 0;
    virtual size_t cachedTextCount() const = 0;
};

// Window runs: a resizable window of the options' size with vsync where available; F11 toggles full
// screen and closing the window ends the run. The 720 x 1280 canvas is letterboxed into it and drawn at
// the window's resolution. Headless: no window, SDL's software renderer on a 720 x 1280 canvas and a
// fixed frame time. Null with a message when the window or the fonts are missing.
std::unique_ptr<Presenter> CreateSdlPresenter(const AppOptions& options, std::string* error);
