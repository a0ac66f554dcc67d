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
#include "platform/LineBreak.hpp"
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

constexpr int kOpeningPixelSize = 32;

// How a text is sized, in target pixels: its font size and wrapping width and, for a best-fit text, the
// box its lines must fit and the smallest size it may drop to (a box of 0: drawn at its size as it comes).
struct TextFit {
    int pixelSize = 0;
    int wrapWidth = 0;  // 0: lines break only at line feeds
    int boxWidth = 0, boxHeight = 0;
    int minPixelSize = 0;
    bool operator==(const TextFit&) const = default;
};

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

// A text rasterised in its colour at the view's pixel size. Only its alpha is left to the quad, so a fade
// re-renders nothing, while a plain text stays an unmodulated copy (the software renderer's fast path).
struct TextEntry {
    std::string text;
    std::string font;
    SDL_Color rgb{255, 255, 255, 255};
    TextFit fit;
    TextAlign alignment = TextAlign::MiddleCenter;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // target pixels
    uint64_t drawn = 0;         // the draw that last showed it

    bool Shows(const TextComponent& t, SDL_Color colour, const TextFit& f) const {
        return fit == f && alignment == t.alignment && colour.r == rgb.r && colour.g == rgb.g && colour.b == rgb.b &&
               text == t.text && font == t.font;
    }
};

// A text's lines laid out in one font size: the lines, and the block's size in target pixels.
struct TextBlock {
    std::string lines;
    bool oneLine = false;  // fits on one line as it stands: rendered unwrapped
    int width = 0, height = 0;
};

int MeasureUtf8(TTF_Font* font, const std::string& piece) {
    int width = 0;
    return TTF_SizeUTF8(font, piece.c_str(), &width, nullptr) == 0 ? width : 0;
}

TextBlock LayOut(TTF_Font* font, const std::string& text, int wrapWidth) {
    TextBlock block;
    if (wrapWidth > 0 && text.find('\n') == std::string::npos) {
        block.width = MeasureUtf8(font, text);
        block.oneLine = block.width <= wrapWidth;
    }
    if (block.oneLine) {
        block.height = TTF_FontHeight(font);
        return block;
    }
    // Lines are broken here, by the punctuation rules of Chinese and Japanese; the font only splits at line feeds.
    std::string piece;  // the font measures terminated texts
    block.lines = wrapWidth > 0 ? BreakLines(text, wrapWidth, [font, &piece](std::string_view part) {
        piece.assign(part);
        return MeasureUtf8(font, piece);
    })
                                : text;
    int lineCount = 0;
    block.width = 0;
    for (size_t start = 0; start <= block.lines.size(); ++lineCount) {
        const size_t end = std::min(block.lines.find('\n', start), block.lines.size());
        piece.assign(block.lines, start, end - start);
        block.width = std::max(block.width, MeasureUtf8(font, piece));
        start = end + 1;
    }
    // As SDL_ttf stacks wrapped lines: a line skip apart, the last one a font height tall.
    block.height = (lineCount - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
    return block;
}

}  // namespace

struct Renderer::Impl {
    SDL_Renderer* target = nullptr;
    bool software = false;  // SDL's software renderer: sub-pixel positions only cost it speed
    SDL_RendererInfo info{};
    bool ttfStarted = false;
    FontFaces faces;
    std::map<const FontFace*, TTF_Font*> fonts;  // opened on first use; null when the file failed to open
    std::vector<const Image*> textured;          // images whose texture slot holds one of our textures
    std::unordered_map<const Image*, uint64_t> releasedAt;  // the draw that let an image's texture go
    std::vector<const Image*> listed;            // scratch of ReleaseUnlisted
    std::unordered_set<const Image*> failedImages;
    std::unordered_set<const Image*> opaqueImages;  // decoded without alpha: the art build found no transparent pixel
    std::unordered_map<const TextComponent*, TextEntry> texts;
    int64_t textRenders = 0;
    uint64_t drawNumber = 0;
    CanvasView view;
    // This draw's images and texts in drawing order (kept between draws, so a steady frame allocates nothing).
    struct Drawable {
        const Graphic* graphic;
        Affine2 world;
    };
    std::vector<Drawable> drawables;

    ~Impl();
    void Collect(const GameObject& object, const Affine2& parentWorld);
    // An opaque picture or rectangle, upright over the whole view: nothing drawn before it shows.
    bool HidesWhatIsBehind(const ImageComponent& image, const Affine2& world);
    // Wholly outside the view (a page of cards beside the one shown, a stage's other view).
    bool OutsideView(const ImageComponent& image, const Affine2& world) const;
    void Draw(const Drawable& drawable);
    void DrawImage(const ImageComponent& image, const Affine2& world);
    void DrawText(const TextComponent& text, const Affine2& world);
    // The rectangle lo…hi of local space, through `world` and the view, filled with the texture (or the colour)
    // as SDL_RenderGeometry's four corners. `snap` moves it to whole pixels so that texts stay sharp. An
    // `opaque` texture drawn upright at full opacity is copied without blending, several times faster.
    void Quad(const Affine2& world, Vec2 lo, Vec2 hi, SDL_Texture* texture, const Color& color, bool snap, bool opaque = false);
    static bool Orthogonal(const Affine2& m);
    // The software renderer's path for turned and mirrored pictures: its triangle filler is several
    // times slower than its rotating copy, and it blits two triangles forming an upright rectangle
    // without their mirrored quarter turn.
    void CopyTurned(const Affine2& world, Vec2 lo, Vec2 hi, SDL_Texture* texture, SDL_Color tint);
    SDL_Texture* TextureOf(const Image& image);
    // Lets go of the textures of pictures no active object of this draw shows (a lifted loading cover, the
    // scene before). Done before a picture is decoded, so that what went out of use and what comes in never
    // peak together; a picture decoded again soon after its release lets nothing go, so pictures swapped
    // back and forth never decode each other away frame after frame.
    void ReleaseUnlisted();
    static constexpr uint64_t kRecentDraws = 120;
    // The decoded pixels in a format the target takes as it is (a PNG without alpha decodes to three bytes a
    // pixel, which none takes): converted here, the decoded ones go before the texture is made instead of
    // decoded, converted and texture pixels being held at once. A picture with a palette or a colour key
    // stays as decoded (making the texture turns the key into alpha).
    SDL_Surface* InTextureFormat(SDL_Surface* decoded) const;
    TTF_Font* FontOf(const FontFace& face, int pixelSize);
    // At the fit's size, or the largest size down to its smallest whose lines fit its box.
    void Rasterise(TextEntry& entry, const TextComponent& text, SDL_Color rgb, const TextFit& fit);
    // Blending on; smooth scaling where the renderer does it cheaply (the software one scales nearest: its
    // smooth rotation costs several times more).
    void Prepare(SDL_Texture* texture) const;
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

void Renderer::Impl::Collect(const GameObject& object, const Affine2& parentWorld) {
    if (!object.activeSelf() || object.covered()) return;
    const Affine2 world = parentWorld * object.transform.LocalMatrix();
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) drawables.push_back({graphic, world});
    }
    for (const GameObject* child : object.children()) Collect(*child, world);
}

bool Renderer::Impl::HidesWhatIsBehind(const ImageComponent& image, const Affine2& world) {
    if (image.color.a < 1 || world.b != 0 || world.c != 0 || world.a <= 0 || world.d <= 0) return false;
    const RectTransform& t = image.gameObject().transform;
    const Vec2 topLeft = view.ToPixel(world.Apply({t.RectMin().x, t.RectMax().y}));
    const Vec2 bottomRight = view.ToPixel(world.Apply({t.RectMax().x, t.RectMin().y}));
    if (topLeft.x > static_cast<float>(view.x) || topLeft.y > static_cast<float>(view.y) ||
        bottomRight.x < static_cast<float>(view.x + view.width) || bottomRight.y < static_cast<float>(view.y + view.height))
        return false;
    // A picture is opaque when the art build found no transparent pixel in it (known once it is decoded,
    // which drawing it needs anyway).
    return !image.sprite || (TextureOf(*image.sprite) && opaqueImages.count(image.sprite));
}

bool Renderer::Impl::OutsideView(const ImageComponent& image, const Affine2& world) const {
    const RectTransform& t = image.gameObject().transform;
    Vec2 min, max;
    world.Bounds(t.RectMin(), t.RectMax(), min, max);
    // On the window the canvas's y runs down: its top edge is the box's highest point.
    const Vec2 topLeft = view.ToPixel({min.x, max.y}), bottomRight = view.ToPixel({max.x, min.y});
    return bottomRight.x <= static_cast<float>(view.x) || topLeft.x >= static_cast<float>(view.x + view.width) ||
           bottomRight.y <= static_cast<float>(view.y) || topLeft.y >= static_cast<float>(view.y + view.height);
}

void Renderer::Impl::Draw(const Drawable& d) {
    // A picture outside the view is not even decoded until it comes into it.
    if (const auto* image = dynamic_cast<const ImageComponent*>(d.graphic)) {
        if (!OutsideView(*image, d.world)) DrawImage(*image, d.world);
    } else if (const auto* text = dynamic_cast<const TextComponent*>(d.graphic)) {
        DrawText(*text, d.world);
    }
}

void Renderer::Impl::Quad(const Affine2& world, Vec2 lo, Vec2 hi, SDL_Texture* texture, const Color& color, bool snap, bool opaque) {
    const SDL_Color tint = ToSdl(color);
    const bool upright = world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0;
    if (opaque) SDL_SetTextureBlendMode(texture, upright && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (software && texture && !upright && Orthogonal(world)) {
        CopyTurned(world, lo, hi, texture, tint);
        return;
    }

    const Vec2 corners[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};  // clockwise from the top-left
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = view.ToPixel(world.Apply(corners[i]));
        vertices[i] = {{p.x, p.y}, tint, uv[i]};
    }
    if (upright && (snap || software)) {
        // Whole-pixel edges: SDL's software renderer then copies a sprite at its native size 1:1, its fast path.
        for (SDL_Vertex& v : vertices) {
            v.position.x = std::round(v.position.x);
            v.position.y = std::round(v.position.y);
        }
    } else if (snap) {
        const float dx = std::round(vertices[0].position.x) - vertices[0].position.x;
        const float dy = std::round(vertices[0].position.y) - vertices[0].position.y;
        for (SDL_Vertex& v : vertices) {
            v.position.x += dx;
            v.position.y += dy;
        }
    }
    if (!texture && upright) {
        // An opaque rectangle needs no blending: the software renderer then fills it at memory speed.
        const SDL_FRect rect{vertices[0].position.x, vertices[0].position.y, vertices[2].position.x - vertices[0].position.x,
                             vertices[2].position.y - vertices[0].position.y};
        SDL_SetRenderDrawBlendMode(target, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(target, &rect);
        return;
    }
    SDL_RenderGeometry(target, texture, vertices, 4, kIndices, 6);
}

bool Renderer::Impl::Orthogonal(const Affine2& m) {
    // Rotation, mirroring and scale along the rectangle's own axes, but no shear from a parent's
    // non-uniform scale across a rotated child.
    const float dot = m.a * m.c + m.b * m.d;
    return std::fabs(dot) <= 1e-4f * std::hypot(m.a, m.b) * std::hypot(m.c, m.d);
}

void Renderer::Impl::CopyTurned(const Affine2& world, Vec2 lo, Vec2 hi, SDL_Texture* texture, SDL_Color tint) {
    // In target pixels (y down) the rectangle's x axis points along (a, -b); a negative determinant is a
    // mirror image, drawn as a vertical flip of the picture turned to that axis.
    const float width = std::hypot(world.a, world.b) * (hi.x - lo.x) * view.scale;
    const float height = std::hypot(world.c, world.d) * (hi.y - lo.y) * view.scale;
    const Vec2 centre = view.ToPixel(world.Apply({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f}));
    const double degrees = std::atan2(-world.b, world.a) * 180.0 / 3.14159265358979;
    const SDL_RendererFlip flip = world.a * world.d - world.b * world.c < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    const SDL_FRect rect{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(target, texture, nullptr, &rect, degrees, nullptr, flip);
    // Geometry takes its tint from the vertices; the texture's own stays neutral for it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

SDL_Texture* Renderer::Impl::TextureOf(const Image& image) {
    if (image.texture) return static_cast<SDL_Texture*>(image.texture);
    if (failedImages.count(&image)) return nullptr;
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    if (auto it = releasedAt.find(&image); it == releasedAt.end() || drawNumber - it->second > kRecentDraws)
        ReleaseUnlisted();
    if (SDL_Surface* surface = IMG_Load(image.file().string().c_str())) {
        opaque = surface->format->Amask == 0 && !surface->format->palette && !SDL_HasColorKey(surface);
        surface = InTextureFormat(surface);
        texture = SDL_CreateTextureFromSurface(target, surface);
        SDL_FreeSurface(surface);
    }
    if (!texture) {
        Log::Error("cannot draw the image " + image.file().string() + ": " + SDL_GetError());
        failedImages.insert(&image);
        return nullptr;
    }
    Prepare(texture);
    if (opaque) opaqueImages.insert(&image);
    image.texture = texture;
    textured.push_back(&image);
    return texture;
}

SDL_Surface* Renderer::Impl::InTextureFormat(SDL_Surface* decoded) const {
    if (decoded->format->palette || SDL_HasColorKey(decoded)) return decoded;
    const Uint32 decodedFormat = decoded->format->format;
    const bool alpha = decoded->format->Amask != 0;
    const Uint32* formats = info.texture_formats;
    if (std::find(formats, formats + info.num_texture_formats, decodedFormat) != formats + info.num_texture_formats)
        return decoded;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 format = formats[i];
        if (SDL_ISPIXELFORMAT_FOURCC(format) || static_cast<bool>(SDL_ISPIXELFORMAT_ALPHA(format)) != alpha) continue;
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, format, 0);
        if (!converted) return decoded;  // making the texture converts it then
        SDL_FreeSurface(decoded);
        return converted;
    }
    return decoded;
}

void Renderer::Impl::ReleaseUnlisted() {
    listed.clear();
    for (const Drawable& d : drawables)
        if (const auto* image = dynamic_cast<const ImageComponent*>(d.graphic); image && image->sprite) listed.push_back(image->sprite);
    std::sort(listed.begin(), listed.end(), std::less<const Image*>{});
    const size_t before = textured.size();
    std::erase_if(textured, [&](const Image* image) {
        if (std::binary_search(listed.begin(), listed.end(), image, std::less<const Image*>{})) return false;
        SDL_DestroyTexture(static_cast<SDL_Texture*>(image->texture));
        image->texture = nullptr;
        opaqueImages.erase(image);
        releasedAt[image] = drawNumber;
        return true;
    });
    // The driver frees a texture the last frame drew from only once the renderer flushes: flushed now, the
    // let-go pixels are gone before the next picture decodes (a loading cover's otherwise outlived the
    // scene's largest decode, in the run's peak memory).
    if (textured.size() != before) SDL_RenderFlush(target);
}

void Renderer::Impl::Prepare(SDL_Texture* texture) const {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void Renderer::Impl::DrawImage(const ImageComponent& image, const Affine2& world) {
    if (!image.Draws()) return;
    SDL_Texture* texture = nullptr;
    if (image.sprite && !(texture = TextureOf(*image.sprite))) return;
    const RectTransform& t = image.gameObject().transform;
    Quad(world, t.RectMin(), t.RectMax(), texture, image.color, false, texture && opaqueImages.count(image.sprite));
}

TTF_Font* Renderer::Impl::FontOf(const FontFace& face, int pixelSize) {
    auto it = fonts.find(&face);
    if (it == fonts.end()) {
        // Opened at an ordinary size: a size the face refuses fails only the text that asks for it.
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), kOpeningPixelSize, face.index);
        if (!font) Log::Error("cannot open the font " + face.file + " (" + face.family + "): " + TTF_GetError());
        it = fonts.emplace(&face, font).first;
    }
    if (!it->second) return nullptr;
    if (TTF_SetFontSize(it->second, pixelSize) != 0) {
        Log::Error("the font " + face.family + " cannot be drawn " + std::to_string(pixelSize) + " pixels high: " + TTF_GetError());
        return nullptr;
    }
    return it->second;
}

void Renderer::Impl::Rasterise(TextEntry& entry, const TextComponent& text, SDL_Color rgb, const TextFit& fit) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.width = entry.height = 0;
    entry.text = text.text;
    entry.font = text.font;
    entry.rgb = rgb;
    entry.fit = fit;
    entry.alignment = text.alignment;
    ++textRenders;

    const FontFace& face = faces.ForText(text.font);
    TTF_Font* font = nullptr;
    TextBlock block;
    for (int size = fit.pixelSize;; --size) {
        if (!(font = FontOf(face, size))) return;
        block = LayOut(font, text.text, fit.wrapWidth);
        const bool fits = block.height <= fit.boxHeight && (fit.wrapWidth > 0 || block.width <= fit.boxWidth);
        if (fit.boxHeight == 0 || fits) break;
        if (size <= fit.minPixelSize) {
            Log::Error("the text of " + text.gameObject().Path() + " does not fit its rectangle even at size " +
                       std::to_string(text.resizeTextMinSize));
            break;
        }
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(text.alignment));
    // A line that fits is rendered as wide as its letters, not as the rectangle: fewer pixels to blend.
    SDL_Surface* surface = block.oneLine ? TTF_RenderUTF8_Blended(font, text.text.c_str(), rgb)
                                         : TTF_RenderUTF8_Blended_Wrapped(font, block.lines.c_str(), rgb, 0);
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
    Prepare(entry.texture);
}

void Renderer::Impl::DrawText(const TextComponent& text, const Affine2& world) {
    if (text.text.empty()) return;
    const RectTransform& t = text.gameObject().transform;
    const Vec2 lo = t.RectMin(), hi = t.RectMax();
    auto pixels = [this](float units) { return std::max(1, static_cast<int>(std::lround(units * view.scale))); };
    TextFit fit;
    fit.pixelSize = pixels(static_cast<float>(text.fontSize));
    fit.wrapWidth = text.wrap ? pixels(hi.x - lo.x) : 0;
    if (text.resizeTextForBestFit) {
        fit.boxWidth = pixels(hi.x - lo.x);
        fit.boxHeight = pixels(hi.y - lo.y);
        fit.minPixelSize = std::min(fit.pixelSize, pixels(static_cast<float>(text.resizeTextMinSize)));
    }

    auto it = texts.find(&text);
    if (text.color.a <= 0) {
        if (it != texts.end()) it->second.drawn = drawNumber;  // faded out, kept for when it fades back in
        return;
    }
    if (it == texts.end()) it = texts.emplace(&text, TextEntry{}).first;
    TextEntry& entry = it->second;
    entry.drawn = drawNumber;
    const SDL_Color rgb = ToSdl({text.color.r, text.color.g, text.color.b, 1});
    if (!entry.Shows(text, rgb, fit)) Rasterise(entry, text, rgb, fit);
    if (!entry.texture) return;

    // The nine alignments place the text block inside the rectangle (y up: row 0 is the top).
    const float width = static_cast<float>(entry.width) / view.scale, height = static_cast<float>(entry.height) / view.scale;
    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const float left = column == 0 ? lo.x : column == 1 ? (lo.x + hi.x - width) * 0.5f : hi.x - width;
    const float top = row == 0 ? hi.y : row == 1 ? (lo.y + hi.y + height) * 0.5f : lo.y + height;
    Quad(world, {left, top - height}, {left + width, top}, entry.texture, {1, 1, 1, text.color.a}, true);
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
    impl->software = SDL_GetRendererInfo(target, &impl->info) == 0 && (impl->info.flags & SDL_RENDERER_SOFTWARE);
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
    r.drawables.clear();
    for (const GameObject* root : engine.roots()) r.Collect(*root, Affine2{});
    // What a full-screen opaque picture hides (a scene's loading cover over the scene, a full-screen
    // panel) is neither decoded nor drawn; its texts keep their rasterised textures for when it shows.
    size_t first = 0;
    for (size_t i = r.drawables.size(); i-- > 0;) {
        const auto* image = dynamic_cast<const ImageComponent*>(r.drawables[i].graphic);
        if (image && r.HidesWhatIsBehind(*image, r.drawables[i].world)) {
            first = i;
            break;
        }
    }
    for (size_t i = 0; i < first; ++i)
        if (const auto* text = dynamic_cast<const TextComponent*>(r.drawables[i].graphic))
            if (auto it = r.texts.find(text); it != r.texts.end()) it->second.drawn = r.drawNumber;
    for (size_t i = first; i < r.drawables.size(); ++i) r.Draw(r.drawables[i]);
    SDL_RenderSetClipRect(r.target, nullptr);
    r.EvictUndrawnTexts();
}

int64_t Renderer::textRenderCount() const { return impl_->textRenders; }
size_t Renderer::cachedTextCount() const { return impl_->texts.size(); }
