// Decoding with SDL2_image, texts with SDL2_ttf, drawing with SDL_RenderCopyEx and SDL_RenderFillRect.
#include "ReferenceFrame.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>

// Prepares a draw list once and then replays it each frame. Load copies the items, makes a texture
// for each picture file and each text, and records one entry per drawable item in list order; Draw
// walks those entries and sets the blend, alpha and colour state anew for each. The entries point
// into the copied items, so that vector must not change while they are in use. The textures belong
// to the renderer, which has to outlive this object.
bool ReferenceFrame::Load(SDL_Renderer* target, const std::vector<DrawItem>& items, std::string* error) {
    target_ = target;
    items_ = items;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    bool ok = true;
    for (const DrawItem& item : items_) {
        Drawn drawn{&item, nullptr, SDL_BLENDMODE_NONE, item.width, item.height};
        if (item.kind == DrawItem::Kind::Picture) {
            // The reference writes through to the map, so a second item with the same file finds
            // the texture there. A failed load leaves null and is tried again by the next such
            // item.
            SDL_Texture*& texture = pictures_[item.file];
            if (!texture) texture = IMG_LoadTexture(target, item.file.c_str());
            drawn.texture = texture;
        } else if (item.kind == DrawItem::Kind::Text) {
            TTF_Font*& font = fonts[{item.file, item.faceIndex}];
            if (!font) font = TTF_OpenFontIndex(item.file.c_str(), item.pixelSize, item.faceIndex);
            // One open font serves every size of its face, so the size is set again before each
            // text.
            if (font && TTF_SetFontSize(font, item.pixelSize) == 0) {
                // The text is rasterised opaque; the item's alpha is applied in Draw.
                const SDL_Color colour{item.r, item.g, item.b, 255};
                SDL_Surface* surface = item.wrapWidth > 0
                                           ? TTF_RenderUTF8_Blended_Wrapped(font, item.text.c_str(), colour, static_cast<Uint32>(item.wrapWidth))
                                           : TTF_RenderUTF8_Blended(font, item.text.c_str(), colour);
                if (surface) {
                    drawn.texture = SDL_CreateTextureFromSurface(target, surface);
                    drawn.width = static_cast<float>(surface->w);
                    drawn.height = static_cast<float>(surface->h);
                    SDL_FreeSurface(surface);
                    texts_.push_back(drawn.texture);
                }
            }
        }
        // A rectangle rightly has no texture. For the other kinds null means a failure: the item
        // is left out, loading goes on, and error ends up holding the last failure.
        if (item.kind != DrawItem::Kind::Rect && !drawn.texture) {
            if (error) *error = "cannot load " + item.file + ": " + SDL_GetError();
            ok = false;
            continue;
        }
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        // The mode is read here because Draw overwrites it on the texture.
        if (drawn.texture) SDL_GetTextureBlendMode(drawn.texture, &mode);
        drawn.blendMode = mode;
        drawn_.push_back(drawn);
    }
    // The rendered textures no longer need the fonts.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    return ok;
}

ReferenceFrame::~ReferenceFrame() {
    for (auto& [file, texture] : pictures_)
        if (texture) SDL_DestroyTexture(texture);
    for (SDL_Texture* texture : texts_) SDL_DestroyTexture(texture);
}

void ReferenceFrame::Draw(float scale, int x, int y) const {
    for (const Drawn& d : drawn_) {
        const DrawItem& item = *d.item;
        // Texts sit centred in their rectangle at their rasterised size.
        const float left = item.x + (item.width - d.width) * 0.5f, top = item.y + (item.height - d.height) * 0.5f;
        const SDL_FRect rect{static_cast<float>(x) + std::round(left * scale), static_cast<float>(y) + std::round(top * scale),
                             std::round(d.width * scale), std::round(d.height * scale)};
        if (!d.texture) {
            SDL_SetRenderDrawBlendMode(target_, item.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(target_, item.r, item.g, item.b, item.a);
            SDL_RenderFillRectF(target_, &rect);
            continue;
        }
        // SDL's own choice: a picture without alpha is copied, one with alpha (or faded) is blended.
        SDL_SetTextureBlendMode(d.texture, item.a != 255 ? SDL_BLENDMODE_BLEND : static_cast<SDL_BlendMode>(d.blendMode));
        SDL_SetTextureAlphaMod(d.texture, item.a);
        // A text already carries its colour from rasterising, so tinting it here would apply the
        // colour twice.
        if (item.kind == DrawItem::Kind::Picture) SDL_SetTextureColorMod(d.texture, item.r, item.g, item.b);
        SDL_RenderCopyExF(target_, d.texture, nullptr, &rect, item.degrees, nullptr, item.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}
