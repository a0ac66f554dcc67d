// Draws the object tree onto an SDL render target: images (sprites or plain rectangles) and texts,
// with textures cached per image (let go once no active object shows the picture) and rasterised texts
// cached per text component. Which face a text uses (its `font` field, else the system language) is told
// in FontFaces.hpp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Vec.hpp"

struct SDL_Renderer;
class Engine;

// Where the reference canvas lands on the render target: letterboxed, centred, uniformly scaled.
struct CanvasView {
    int x = 0, y = 0;            // the canvas's top-left corner, target pixels
    int width = 0, height = 0;   // its size, target pixels
    float scale = 1;             // target pixels per canvas unit

    static CanvasView Letterbox(int targetWidth, int targetHeight);
    Vec2 ToPixel(Vec2 canvasPoint) const;
    Vec2 ToCanvas(Vec2 pixel) const;
};

class Renderer {
public:
    // Finds the fonts (a missing one is an error naming its package); the target must outlive the renderer.
    static std::unique_ptr<Renderer> Create(SDL_Renderer* target, std::string* error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the active objects, roots in order and children after their parent, clipped to the view. What
    // an opaque picture or rectangle over the whole view hides, and a picture wholly outside the view, are
    // skipped (not even decoded).
    void Draw(const Engine& engine, const CanvasView& view);

    // Texts rasterised so far (an unchanged text is drawn from its cached texture).
    int64_t textRenderCount() const;
    // Rasterised texts held, one per text component drawn in the latest frame.
    size_t cachedTextCount() const;

private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
