// The bare SDL2 reference: decodes a draw list's pictures, rasterises its texts, and draws them all every
// frame with plain SDL calls, as a program without our engine would.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "DrawList.hpp"

struct SDL_Renderer;
struct SDL_Texture;

class ReferenceFrame {
public:
    // Decodes every picture once (a picture listed again is drawn from the same texture) and opens the fonts.
    bool Load(SDL_Renderer* target, const std::vector<DrawItem>& items, std::string* error);
    ~ReferenceFrame();
    // The canvas at `scale` target pixels per canvas pixel with its top-left corner at (x, y).
    void Draw(float scale, int x, int y) const;

private:
    struct Drawn {
        const DrawItem* item;
        SDL_Texture* texture;  // null for a rectangle
        int blendMode;         // SDL's own choice for the texture: blending only when it has alpha
        float width, height;   // texts: the rasterised size, canvas pixels
    };
    SDL_Renderer* target_ = nullptr;
    std::vector<DrawItem> items_;
    std::vector<Drawn> drawn_;
    std::map<std::string, SDL_Texture*> pictures_;
    std::vector<SDL_Texture*> texts_;
};
