// Drawing the object tree with SDL_RenderGeometry quads, SDL2_image textures and SDL2_ttf texts.
#include "platform/Renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Engine.hpp"
#include "platform/FontFaces.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"

CanvasView CanvasView::Letterbox(int targetWidth, int targetHeight) {
    CanvasView view;
    if (targetWidth <= 0 || targetHeight <= 0) return view;
    view.scale = std::min(static_cast<float>(targetWidth) / kCanvasSize.x, static_cast<float>(targetHeight) / kCanvasSize.y);
    view.width = std::clamp(static_cast<int>(std::lround(kCanvasSize.x * view.scale)), 1, targetWidth);
    view.height = std::clamp(static_cast<int>(std::lround(kCanvasSize.y * view.scale)), 1, targetHeight);
    view.x = (targetWidth - view.width) / 2;
    view.y = (targetHeight - view.height) / 2;
    return view;
}

Vec2 CanvasView::ToPixel(Vec2 p) const {
    return {static_cast<float>(x) + (p.x + kCanvasSize.x * 0.5f) * scale,
            static_cast<float>(y) + (kCanvasSize.y * 0.5f - p.y) * scale};
}

Vec2 CanvasView::ToCanvas(Vec2 pixel) const {
    return {(pixel.x - static_cast<float>(x)) / scale - kCanvasSize.x * 0.5f,
            kCanvasSize.y * 0.5f - (pixel.y - static_cast<float>(y)) / scale};
}

namespace {

SDL_Color ToSdl(const Color& c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

int WrappedAlign(TextAlign alignment) {
    switch (static_cast<int>(alignment) % 3) {
        case 0: return TTF_WRAPPED_ALIGN_LEFT;
        case 1: return TTF_WRAPPED_ALIGN_CENTER;
        default: return TTF_WRAPPED_ALIGN_RIGHT;
    }
}

// A text rasterised in white at the view's pixel size (its colour tints the quad, so a fade re-renders nothing).
struct TextEntry {
    std::string text;
    std::string font;
    int pixelSize = 0;
    int wrapWidth = 0;  // target pixels; 0: lines break only at line feeds
    TextAlign alignment = TextAlign::MiddleCenter;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // target pixels
    uint64_t drawn = 0;         // the draw that last showed it

    bool Shows(const TextComponent& t, int size, int wrap) const {
        return pixelSize == size && wrapWidth == wrap && alignment == t.alignment && text == t.text && font == t.font;
    }
};

}  // namespace

struct Renderer::Impl {
    SDL_Renderer* target = nullptr;
    bool ttfStarted = false;
    FontFaces faces;
    std::map<const FontFace*, TTF_Font*> fonts;  // opened on first use; null when the file failed to open
    std::vector<const Image*> textured;          // images whose texture slot holds one of our textures
    std::unordered_set<const Image*> failedImages;
    std::unordered_map<const TextComponent*, TextEntry> texts;
    int64_t textRenders = 0;
    uint64_t drawNumber = 0;
    CanvasView view;

    ~Impl();
    void DrawTree(const GameObject& object, const Affine2& parentWorld);
    void DrawImage(const ImageComponent& image, const Affine2& world);
    void DrawText(const TextComponent& text, const Affine2& world);
    // The rectangle lo…hi of local space, through `world` and the view, filled with the texture (or the colour).
    // `snap` moves it to whole pixels so that texts stay sharp.
    void Quad(const Affine2& world, Vec2 lo, Vec2 hi, SDL_Texture* texture, const Color& color, bool snap);
    SDL_Texture* TextureOf(const Image& image);
    TTF_Font* FontOf(const FontFace& face, int pixelSize);
    void Rasterise(TextEntry& entry, const TextComponent& text, int pixelSize, int wrapWidth);
    void EvictUndrawnTexts();
};

Renderer::Impl::~Impl() {
    for (auto& [component, entry] : texts)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (const Image* image : textured) {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(image->texture));
        image->texture = nullptr;
    }
    for (auto& [face, font] : fonts)
        if (font) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

void Renderer::Impl::DrawTree(const GameObject& object, const Affine2& parentWorld) {
    if (!object.activeSelf()) return;
    const Affine2 world = parentWorld * object.transform.LocalMatrix();
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const ImageComponent*>(component.get()))
            DrawImage(*image, world);
        else if (const auto* text = dynamic_cast<const TextComponent*>(component.get()))
            DrawText(*text, world);
    }
    for (const GameObject* child : object.children()) DrawTree(*child, world);
}

void Renderer::Impl::Quad(const Affine2& world, Vec2 lo, Vec2 hi, SDL_Texture* texture, const Color& color, bool snap) {
    // Corners clockwise from the top-left, then the centre.
    const Vec2 points[5] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}, {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f}};
    const SDL_FPoint uv[5] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}};
    // SDL's software renderer copies two triangles that form an upright rectangle as a plain blit, which
    // loses a mirrored quarter turn; a turned quad goes as four triangles around its centre instead.
    static constexpr int kTwoTriangles[6] = {0, 1, 2, 0, 2, 3};
    static constexpr int kFourTriangles[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    const bool turned = world.b != 0 || world.c != 0;
    const SDL_Color tint = ToSdl(color);
    SDL_Vertex vertices[5];
    for (int i = 0; i < 5; ++i) {
        const Vec2 p = view.ToPixel(world.Apply(points[i]));
        vertices[i] = {{p.x, p.y}, tint, uv[i]};
    }
    if (snap) {
        const float dx = std::round(vertices[0].position.x) - vertices[0].position.x;
        const float dy = std::round(vertices[0].position.y) - vertices[0].position.y;
        for (SDL_Vertex& v : vertices) {
            v.position.x += dx;
            v.position.y += dy;
        }
    }
    if (turned)
        SDL_RenderGeometry(target, texture, vertices, 5, kFourTriangles, 12);
    else
        SDL_RenderGeometry(target, texture, vertices, 4, kTwoTriangles, 6);
}

SDL_Texture* Renderer::Impl::TextureOf(const Image& image) {
    if (image.texture) return static_cast<SDL_Texture*>(image.texture);
    if (failedImages.count(&image)) return nullptr;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = IMG_Load(image.file().string().c_str())) {
        texture = SDL_CreateTextureFromSurface(target, surface);
        SDL_FreeSurface(surface);
    }
    if (!texture) {
        Log::Error("cannot draw the image " + image.file().string() + ": " + SDL_GetError());
        failedImages.insert(&image);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    image.texture = texture;
    textured.push_back(&image);
    return texture;
}

void Renderer::Impl::DrawImage(const ImageComponent& image, const Affine2& world) {
    if (image.color.a <= 0) return;
    SDL_Texture* texture = nullptr;
    if (image.sprite && !(texture = TextureOf(*image.sprite))) return;
    const RectTransform& t = image.gameObject().transform;
    Quad(world, t.RectMin(), t.RectMax(), texture, image.color, false);
}

TTF_Font* Renderer::Impl::FontOf(const FontFace& face, int pixelSize) {
    auto it = fonts.find(&face);
    if (it == fonts.end()) {
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
        if (!font) Log::Error("cannot open the font " + face.file + " (" + face.family + "): " + TTF_GetError());
        it = fonts.emplace(&face, font).first;
    }
    if (it->second) TTF_SetFontSize(it->second, pixelSize);
    return it->second;
}

void Renderer::Impl::Rasterise(TextEntry& entry, const TextComponent& text, int pixelSize, int wrapWidth) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.width = entry.height = 0;
    entry.text = text.text;
    entry.font = text.font;
    entry.pixelSize = pixelSize;
    entry.wrapWidth = wrapWidth;
    entry.alignment = text.alignment;
    ++textRenders;

    TTF_Font* font = FontOf(faces.ForText(text.font), pixelSize);
    if (!font) return;
    TTF_SetFontWrappedAlign(font, WrappedAlign(text.alignment));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), {255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
    if (surface) {
        entry.texture = SDL_CreateTextureFromSurface(target, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
    }
    if (!entry.texture) {
        Log::Error("cannot draw the text \"" + text.text + "\" of " + text.gameObject().Path() + ": " + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
}

void Renderer::Impl::DrawText(const TextComponent& text, const Affine2& world) {
    if (text.text.empty()) return;
    const RectTransform& t = text.gameObject().transform;
    const Vec2 lo = t.RectMin(), hi = t.RectMax();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * view.scale)));
    const int wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::lround((hi.x - lo.x) * view.scale))) : 0;

    auto it = texts.find(&text);
    if (text.color.a <= 0) {
        if (it != texts.end()) it->second.drawn = drawNumber;  // faded out, kept for when it fades back in
        return;
    }
    if (it == texts.end()) it = texts.emplace(&text, TextEntry{}).first;
    TextEntry& entry = it->second;
    entry.drawn = drawNumber;
    if (!entry.Shows(text, pixelSize, wrapWidth)) Rasterise(entry, text, pixelSize, wrapWidth);
    if (!entry.texture) return;

    // The nine alignments place the text block inside the rectangle (y up: row 0 is the top).
    const float width = static_cast<float>(entry.width) / view.scale, height = static_cast<float>(entry.height) / view.scale;
    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const float left = column == 0 ? lo.x : column == 1 ? (lo.x + hi.x - width) * 0.5f : hi.x - width;
    const float top = row == 0 ? hi.y : row == 1 ? (lo.y + hi.y + height) * 0.5f : lo.y + height;
    Quad(world, {left, top - height}, {left + width, top}, entry.texture, text.color, true);
}

void Renderer::Impl::EvictUndrawnTexts() {
    // A text not drawn this time belongs to a destroyed or hidden component.
    for (auto it = texts.begin(); it != texts.end();) {
        if (it->second.drawn == drawNumber) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = texts.erase(it);
    }
}

std::unique_ptr<Renderer> Renderer::Create(SDL_Renderer* target, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->target = target;
    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
        if (error) *error = std::string("SDL2_image cannot read PNG files: ") + IMG_GetError();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        if (error) *error = std::string("SDL2_ttf does not start: ") + TTF_GetError();
        return nullptr;
    }
    impl->ttfStarted = true;
    if (!impl->faces.Load(error)) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

void Renderer::Draw(const Engine& engine, const CanvasView& view) {
    Impl& r = *impl_;
    if (view.width <= 0 || view.height <= 0) return;
    r.view = view;
    ++r.drawNumber;
    const SDL_Rect clip{view.x, view.y, view.width, view.height};
    SDL_RenderSetClipRect(r.target, &clip);
    SDL_SetRenderDrawBlendMode(r.target, SDL_BLENDMODE_BLEND);
    for (const GameObject* root : engine.roots()) r.DrawTree(*root, Affine2{});
    SDL_RenderSetClipRect(r.target, nullptr);
    r.EvictUndrawnTexts();
}

int64_t Renderer::textRenderCount() const { return impl_->textRenders; }
size_t Renderer::cachedTextCount() const { return impl_->texts.size(); }
