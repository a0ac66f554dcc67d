// The console's page from the options registry and the game's overlay pages, drawn through SDL's
// geometry rendering.
#include "platform/DebugOverlay.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include <map>
#include <utility>
#include <string>

#include "platform/DebugConsole.hpp"
#include "platform/FontFaces.hpp"
#include "platform/Log.hpp"
#include "platform/OverlayPages.hpp"
#include "platform/Resources.hpp"

namespace {

// Titles and every text line go through "%s", because ImGui takes a printf format and a '%' in the
// text would otherwise be read as a conversion.
void Heading(const std::string& title) {
    ImGui::Separator();
    ImGui::TextColored(ImVec4(1.0f, 0.8f, 0.3f, 1.0f), "%s", title.c_str());
}

// Draws one option as the widget for its kind. Each case reads the value afresh through the
// getter, lets ImGui edit a local copy and calls the setter only on a change, so the game stays
// the owner of the value. The callbacks for the option's kind must be set, since calling an empty
// std::function throws.
void DrawOption(const DebugOption& o) {
    // The option's address is the ImGui ID, so options with the same display name under two
    // categories don't share widget state.
    ImGui::PushID(&o);
    switch (o.kind) {
        case DebugOption::Kind::Int: {
            int value = o.getInt();
            ImGui::SetNextItemWidth(160);
            // The last argument is the fast step, taken with Ctrl held: an increment of 5 then
            // moves by 50.
            if (ImGui::InputInt(o.displayName.c_str(), &value, o.increment, o.increment * 10)) {
                // ImGui does not limit typed numbers, so the range is applied here: with 0..100, a
                // typed 250 is set as 100. A value the game itself holds out of range shows as it
                // is until someone edits it.
                if (value < o.min) value = o.min;
                if (value > o.max) value = o.max;
                o.setInt(value);
            }
            ImGui::SameLine();
            ImGui::TextDisabled("(%d..%d)", o.min, o.max);
            break;
        }
        case DebugOption::Kind::Bool: {
            bool value = o.getBool();
            if (ImGui::Checkbox(o.displayName.c_str(), &value)) o.setBool(value);
            break;
        }
        case DebugOption::Kind::Choice: {
            const int current = o.getInt();
            // An index outside `choices` (an empty list, or -1) shows "?" instead of reading past
            // the vector; picking an entry then sets a valid index.
            const char* shown = current >= 0 && current < static_cast<int>(o.choices.size()) ? o.choices[static_cast<size_t>(current)].c_str() : "?";
            ImGui::SetNextItemWidth(200);
            if (ImGui::BeginCombo(o.displayName.c_str(), shown)) {
                for (size_t i = 0; i < o.choices.size(); ++i)
                    if (ImGui::Selectable(o.choices[i].c_str(), static_cast<int>(i) == current)) o.setInt(static_cast<int>(i));
                ImGui::EndCombo();
            }
            break;
        }
        case DebugOption::Kind::Action:
            if (ImGui::Button(o.displayName.c_str())) o.run();
            break;
    }
    ImGui::PopID();
}

void DrawPage() {
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(380, 460), ImGuiCond_FirstUseEver);
    // The window's close button writes false straight through the reference visible() returns.
    // Begin gives false while the window is collapsed, and End must be called even then.
    if (!ImGui::Begin("Debug options (F1)", &DebugConsole::visible())) {
        ImGui::End();
        return;
    }
    std::string category;
    for (const DebugOption* o : DebugConsole::Options()) {
        // Options() keeps a category's options together, so comparing with the previous one gives
        // one heading per category. `category` starts empty, so options with an empty category
        // that come first get no heading.
        if (o->category != category) {
            category = o->category;
            Heading(category);
        }
        DrawOption(*o);
    }
    for (const DebugSection& section : DebugConsole::Sections()) {
        Heading(section.title);
        const std::vector<std::string> lines = section.lines();
        if (lines.empty()) ImGui::TextDisabled("none");
        for (const std::string& line : lines) ImGui::TextWrapped("%s", line.c_str());
    }
    ImGui::End();
}

bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION || type == SDL_MOUSEWHEEL ||
           type == SDL_FINGERDOWN || type == SDL_FINGERUP || type == SDL_FINGERMOTION;
}

// The pages show level texts in every language: a CJK face with the usual sets and the pages' own characters.
void AddTextFont(ImGuiIO& io) {
    // On a load failure no font is added here, and ImGui falls back to its built-in one when the
    // atlas is built.
    FontFaces faces;
    std::string error;
    if (!faces.Load(&error)) {
        Log::Error("overlay: " + error);
        return;
    }
    const FontFace& face = faces.ForText("jp");
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesJapanese());
    builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    builder.AddRanges(io.Fonts->GetGlyphRangesKorean());
    for (const OverlayPage& page : OverlayPages::All()) builder.AddText(page.glyphs.c_str());
    static ImVector<ImWchar> ranges;  // the atlas reads them until it is built
    ranges.clear();
    builder.BuildRanges(&ranges);
    ImFontConfig config;
    // A font collection file holds several faces; the index picks the one chosen above.
    config.FontNo = face.index;
    // One horizontal sample per pixel keeps the atlas small, which matters with thousands of CJK
    // glyphs.
    config.OversampleH = 1;
    if (!io.Fonts->AddFontFromFileTTF(face.file.c_str(), 16.0f, &config, ranges.Data))
        Log::Error("overlay: cannot read the font " + face.file);
}

// What the draw lists show, as one number (vertices, indices, clipping and textures of every command).
uint64_t DrawnOf(const ImDrawData* data) {
    uint64_t hash = 0xcbf29ce484222325ull;
    const auto add = [&hash](const void* bytes, size_t size) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 0x100000001b3ull;
    };
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        add(list->VtxBuffer.Data, static_cast<size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert));
        add(list->IdxBuffer.Data, static_cast<size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx));
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // Fields are added one at a time, not the whole command, which also holds things that
            // don't show, such as callback pointers.
            add(&cmd.ClipRect, sizeof cmd.ClipRect);
            const ImTextureID texture = cmd.GetTexID();
            add(&texture, sizeof texture);
        }
    }
    return hash;
}

// ProcessEvent, Update and Draw all pass through this check, so a hidden overlay builds no ImGui
// frame and takes no input except the toggle keys.
bool AnythingShown() { return DebugConsole::visible() || OverlayPages::AnyShown(); }

}  // namespace

// The ImGui context and the SDL textures behind it. The textures belong to `renderer`, which is
// borrowed and must outlive the overlay.
struct DebugOverlay::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* font = nullptr;
    ImGuiContext* context = nullptr;
    std::map<const Image*, SDL_Texture*> pictures;  // the pages' thumbnails, made on first use
    uint64_t drawn = 0;                              // DrawnOf the last frame built

    SDL_Texture* Picture(const Image* image) {
        // The entry goes in as null before loading, so a picture that fails to load stays null and
        // is not read from disk again every frame.
        auto [at, added] = pictures.emplace(image, nullptr);
        if (added) at->second = IMG_LoadTexture(renderer, image->file().string().c_str());
        return at->second;
    }

    // Turns ImGui's draw lists into SDL geometry calls. ImGui lays out in window units while SDL
    // draws in output pixels, so the scale bridges the two: a 640x360 window with a 1280x720
    // output draws at scale 2.
    void Render(ImDrawData* data) {
        int outputWidth = 0, outputHeight = 0;
        SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
        // A minimised window can have a zero size, which would divide by zero in the scale below.
        if (data->DisplaySize.x <= 0 || data->DisplaySize.y <= 0) return;
        // The game's letterbox settings are put back afterwards.
        SDL_Rect viewport;
        SDL_RenderGetViewport(renderer, &viewport);
        float scaleX = 1, scaleY = 1;
        SDL_RenderGetScale(renderer, &scaleX, &scaleY);
        // Asked separately, because the clip rectangle alone can't tell "no clipping" from an
        // empty clip.
        const SDL_bool clipped = SDL_RenderIsClipEnabled(renderer);
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);

        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetScale(renderer, static_cast<float>(outputWidth) / data->DisplaySize.x,
                           static_cast<float>(outputHeight) / data->DisplaySize.y);
        for (int n = 0; n < data->CmdListsCount; ++n) {
            const ImDrawList* list = data->CmdLists[n];
            for (const ImDrawCmd& cmd : list->CmdBuffer) {
                if (cmd.UserCallback) continue;
                // ClipRect holds two corners, not a size: (8, 8, 388, 468) becomes x 8, y 8, width
                // 380, height 460.
                const SDL_Rect rect{static_cast<int>(cmd.ClipRect.x - data->DisplayPos.x), static_cast<int>(cmd.ClipRect.y - data->DisplayPos.y),
                                    static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x), static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
                if (rect.w <= 0 || rect.h <= 0) continue;
                SDL_RenderSetClipRect(renderer, &rect);
                // A command's indices count from its own VtxOffset, so the vertex pointer moves
                // forward and the vertex count passed below shrinks by the same amount.
                const ImDrawVert* vertices = list->VtxBuffer.Data + cmd.VtxOffset;
                SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()), &vertices->pos.x, sizeof(ImDrawVert),
                                      reinterpret_cast<const SDL_Color*>(&vertices->col), sizeof(ImDrawVert), &vertices->uv.x,
                                      sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                      list->IdxBuffer.Data + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
            }
        }
        // The scale goes back first: SDL reads and stores the viewport and clip rectangle relative
        // to the current scale, so restoring them under the overlay's scale would change their
        // size.
        SDL_RenderSetScale(renderer, scaleX, scaleY);
        SDL_RenderSetViewport(renderer, &viewport);
        SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    }
};

DebugOverlay::DebugOverlay(SDL_Window* window, SDL_Renderer* renderer) : impl_(new Impl) {
    impl_->renderer = renderer;
    impl_->context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written next to the game
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    // Fonts must be added before GetTexDataAsRGBA32, which builds the atlas. Without pages the
    // built-in font is enough for the console, and the large CJK atlas is spared.
    if (!OverlayPages::All().empty()) AddTextFont(io);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    impl_->font = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (impl_->font) {
        SDL_UpdateTexture(impl_->font, nullptr, pixels, width * 4);
        SDL_SetTextureBlendMode(impl_->font, SDL_BLENDMODE_BLEND);
    }
    // Text commands carry this pointer as their texture ID, and Render hands it back to SDL as the
    // texture to draw with.
    io.Fonts->SetTexID(static_cast<ImTextureID>(impl_->font));
    OverlayPages::SetTextureMaker([impl = impl_.get()](const Image* image) -> void* { return impl->Picture(image); });
}

DebugOverlay::~DebugOverlay() {
    // The maker holds a raw pointer to Impl, so it is withdrawn before anything it uses goes away.
    OverlayPages::SetTextureMaker({});
    // The backend keeps its data in the ImGui context, so it shuts down before the context is
    // destroyed.
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(impl_->context);
    if (impl_->font) SDL_DestroyTexture(impl_->font);
    for (const auto& [image, texture] : impl_->pictures)
        if (texture) SDL_DestroyTexture(texture);
}

bool DebugOverlay::ProcessEvent(const SDL_Event& event) {
    // Toggle keys are checked before the test for anything shown, since they must work while all
    // is hidden. Key repeats are skipped, or holding the key would flicker the page.
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        if (event.key.keysym.sym == SDLK_F1 && DebugConsole::enabled()) {
            DebugConsole::visible() = !DebugConsole::visible();
            return true;
        }
        for (const OverlayPage& page : OverlayPages::All())
            if (!page.toggleKey.empty() && event.key.keysym.sym == SDL_GetKeyFromName(page.toggleKey.c_str())) {
                page.shown() = !page.shown();
                return true;
            }
    }
    if (!AnythingShown()) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    // ImGui sets the capture flags in NewFrame, so an event is judged against the last frame
    // Update built.
    if (IsPointerEvent(event.type)) return io.WantCaptureMouse;
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT) return io.WantCaptureKeyboard;
    return false;
}

bool DebugOverlay::Shown() const { return AnythingShown(); }

bool DebugOverlay::Update() {
    if (!AnythingShown()) return false;
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (DebugConsole::visible()) DrawPage();
    for (const OverlayPage& page : OverlayPages::All())
        if (page.shown()) page.draw();
    ImGui::Render();
    const uint64_t drawn = DrawnOf(ImGui::GetDrawData());
    // Stores the new number and compares it with the old one in one step. While nothing shows, the
    // early return above leaves the stored number as it was.
    return std::exchange(impl_->drawn, drawn) != drawn;
}

void DebugOverlay::Draw() {
    // Shown state is tested again because the console's close button may have hidden it during
    // Update; the frame just built is then not drawn.
    if (AnythingShown()) impl_->Render(ImGui::GetDrawData());
}
