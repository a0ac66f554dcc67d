// The window and the headless canvas: SDL set-up, window events to pointer input, frame timing, screenshots.
#include "platform/SdlPresenter.hpp"

#include <SDL.h>

#include <optional>

#include "platform/BackButton.hpp"
#include "platform/DebugConsole.hpp"
#include "platform/DebugOverlay.hpp"
#include "platform/OverlayPages.hpp"
#include "platform/Device.hpp"
#include "platform/DrawnState.hpp"
#include "platform/Engine.hpp"
#include "platform/FontFaces.hpp"
#include "platform/Log.hpp"
#include "platform/PngPixels.hpp"
#include "platform/PointerInput.hpp"
#include "platform/Renderer.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "platform/WindowManagerProbe.hpp"
#include "platform/Worker.hpp"

namespace {

constexpr int kCanvasWidth = static_cast<int>(kCanvasSize.x);
constexpr int kCanvasHeight = static_cast<int>(kCanvasSize.y);

float TargetFrameSeconds() { return 1.0f / static_cast<float>(Time::targetFrameRate()); }

void Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}

// What both presenters share: an SDL renderer drawn by our Renderer, the letterbox bars black.
class CanvasPresenter : public SdlPresenter {
public:
    int64_t textRenderCount() const override { return renderer_->textRenderCount(); }
    size_t cachedTextCount() const override { return renderer_->cachedTextCount(); }

protected:
    // Called first by each presenter's destructor: the textures go before the SDL renderer they belong
    // to, and the renderer before the window or surface it draws on.
    void DestroyRenderer() {
        renderer_.reset();
        if (target_) SDL_DestroyRenderer(target_);
        target_ = nullptr;
    }
    void DrawFrame(const Engine& engine, const CanvasView& view) {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
        renderer_->Draw(engine, view);
    }
    bool StartRenderer(std::string* error) {
        if (!target_) {
            Fail(error, "cannot create an SDL renderer");
            return false;
        }
        renderer_ = Renderer::Create(target_, error);
        return renderer_ != nullptr;
    }

    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// Headless: SDL's software renderer on a 720 x 1280 surface; no display, no events, fixed frame time.
class HeadlessPresenter final : public CanvasPresenter {
public:
    static std::unique_ptr<Presenter> Create(std::string* error) {
        // Nothing in a headless run may reach for a display, whatever else starts SDL video.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::unique_ptr<HeadlessPresenter> p(new HeadlessPresenter);
        p->canvas_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_RGB888);
        if (!p->canvas_) {
            Fail(error, "cannot create the off-screen canvas");
            return nullptr;
        }
        p->target_ = SDL_CreateSoftwareRenderer(p->canvas_);
        if (!p->StartRenderer(error)) return nullptr;
        Device::SetScreenSize(kCanvasSize);
        return p;
    }
    ~HeadlessPresenter() override {
        DestroyRenderer();
        if (canvas_) SDL_FreeSurface(canvas_);
    }

    bool PumpEvents(Engine&) override { return true; }
    void Present(const Engine& engine) override {
        DrawFrame(engine, CanvasView::Letterbox(kCanvasWidth, kCanvasHeight));
        SDL_RenderPresent(target_);
    }
    bool Screenshot(const Engine& engine, const std::filesystem::path& file, std::string* error) override {
        DrawFrame(engine, CanvasView::Letterbox(kCanvasWidth, kCanvasHeight));
        SDL_RenderFlush(target_);
        return WritePng(canvas_, file, error);
    }
    float FrameSeconds() override { return TargetFrameSeconds(); }

private:
    HeadlessPresenter() = default;
    SDL_Surface* canvas_ = nullptr;
};

// The game window: mouse and touch become pointer input on the letterboxed canvas.
class WindowPresenter final : public CanvasPresenter {
public:
    static std::unique_ptr<Presenter> Create(int width, int height, std::string* error) {
        std::unique_ptr<WindowPresenter> p(new WindowPresenter);
        // The font set-up runs while the window and its renderer open; the renderer's fonts wait for it.
        Worker fonts(FontFaces::WarmUp);  // joined on the ways out before the renderer
        // Touches come as finger events; the mouse must not pretend to be a finger.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // A phone's back key comes to the game as a key (the back buttons) instead of ending the run.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail(error, "cannot start SDL video");
            return nullptr;
        }
        p->videoStarted_ = true;
        p->window_ = SDL_CreateWindow("Slip Away", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!p->window_) {
            Fail(error, "cannot open the game window");
            return nullptr;
        }
        p->target_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!p->target_) p->target_ = SDL_CreateRenderer(p->window_, -1, 0);
        fonts.Join();
        if (!p->StartRenderer(error)) return nullptr;
        SDL_RendererInfo info{};
        const bool vsync = SDL_GetRendererInfo(p->target_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
        const char* driver = SDL_GetCurrentVideoDriver();
        Log::Info(std::string("window ") + std::to_string(width) + "x" + std::to_string(height) + " on " + (driver ? driver : "?") +
                  ", SDL renderer " + (info.name ? info.name : "?") + (vsync ? " with vsync" : " without vsync"));
        p->UpdateScreenSize();
        WatchForWindowGone(p->window_);
        return p;
    }
    ~WindowPresenter() override {
        if (DisplayLost()) {
            // Tearing down would wait forever on a display that is gone; the process ends right after.
            (void)overlay_.release();
            return;
        }
        overlay_.reset();
        if (frameCache_) SDL_DestroyTexture(frameCache_);
        DestroyRenderer();
        if (window_) SDL_DestroyWindow(window_);
        SettleWindowGone();
        if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool PumpEvents(Engine& engine) override {
        // Development runs get the debug console once the game has switched it on; a run with overlay
        // pages (the level editor) gets them.
        if ((DebugConsole::enabled() || !OverlayPages::All().empty()) && !overlay_)
            overlay_ = std::make_unique<DebugOverlay>(window_, target_);
        // A window destroyed from outside ends the run like a close.
        if (WindowGone()) return false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (overlay_ && overlay_->ProcessEvent(e)) {
                // While it shows, the overlay tells whether its frame looks different; once hidden the
                // window needs the game's frame alone.
                if (!overlay_->Shown()) stale_ = true;
                continue;
            }
            switch (e.type) {
                case SDL_QUIT: return false;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                    stale_ = true;  // shown, uncovered, resized: the window's pixels need drawing again
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Focus(engine, true);
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Focus(engine, false);
                    // A browser's page going out of sight (another tab, the phone's home screen) and back.
                    if (e.window.event == SDL_WINDOWEVENT_HIDDEN) Focus(engine, false);
                    if (e.window.event == SDL_WINDOWEVENT_SHOWN) Focus(engine, true);
                    break;
                // Phones: the app leaving for the background or coming back.
                case SDL_APP_WILLENTERBACKGROUND: Focus(engine, false); break;
                case SDL_APP_DIDENTERFOREGROUND: Focus(engine, true); break;
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    if (e.key.keysym.sym == SDLK_F11) ToggleFullScreen();
                    if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                        BackButton::PressFrontmost(engine);
                    break;
                // Mouse events SDL makes from touches are skipped: the finger events carry those touches.
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !finger_) {
                        mouseHeld_ = true;
                        Press(engine, FromWindowPoint(e.button.x, e.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID && !finger_) engine.input().Move(FromWindowPoint(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
                        mouseHeld_ = false;
                        Release(engine, FromWindowPoint(e.button.x, e.button.y));
                    }
                    break;
                // One finger at a time drives the pointer; the others are ignored until it lifts.
                case SDL_FINGERDOWN:
                    if (!finger_ && !mouseHeld_) {
                        finger_ = e.tfinger.fingerId;
                        Press(engine, FromFinger(e.tfinger.x, e.tfinger.y));
                    }
                    break;
                case SDL_FINGERMOTION:
                    if (finger_ == e.tfinger.fingerId) engine.input().Move(FromFinger(e.tfinger.x, e.tfinger.y));
                    break;
                case SDL_FINGERUP:
                    if (finger_ == e.tfinger.fingerId) {
                        finger_.reset();
                        Release(engine, FromFinger(e.tfinger.x, e.tfinger.y));
                    }
                    break;
                default: break;
            }
        }
        return true;
    }

    // Nothing drawn changed since the last presented frame: the window keeps showing it.
    void Present(const Engine& engine) override {
        // The console and the pages are built every frame while they show, and drawn when they changed.
        const bool console = overlay_ && overlay_->Shown();
        const bool overlayChanged = console && overlay_->Update();
        const uint64_t drawn = DrawnStateOf(engine);
        if (!stale_ && !overlayChanged && drawn == presentedState_) return;
        if (console) {
            DrawUnderOverlay(engine, drawn);
            overlay_->Draw();
        } else {
            DrawFrame(engine, View());
        }
        SDL_RenderPresent(target_);
        stale_ = false;
        presentedState_ = drawn;
    }

    bool Screenshot(const Engine& engine, const std::filesystem::path& file, std::string* error) override {
        // Drawn afresh and read back before presenting: the canvas at the window's letterboxed size.
        const CanvasView view = View();
        if (view.width <= 0 || view.height <= 0) {
            if (error) *error = "cannot take a screenshot of a minimised window";
            return false;
        }
        DrawFrame(engine, view);
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, view.width, view.height, 32, SDL_PIXELFORMAT_RGB888);
        if (!pixels) {
            Fail(error, "cannot take a screenshot");
            return false;
        }
        const SDL_Rect rect{view.x, view.y, view.width, view.height};
        bool ok = SDL_RenderReadPixels(target_, &rect, SDL_PIXELFORMAT_RGB888, pixels->pixels, pixels->pitch) == 0;
        if (!ok) Fail(error, "cannot read the window's pixels");
        ok = ok && WritePng(pixels, file, error);
        SDL_FreeSurface(pixels);
        return ok;
    }

    float FrameSeconds() override {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float seconds = lastFrame_ ? static_cast<float>(static_cast<double>(now - lastFrame_) /
                                                              static_cast<double>(SDL_GetPerformanceFrequency()))
                                         : TargetFrameSeconds();
        lastFrame_ = now;
        return seconds;
    }

private:
    WindowPresenter() = default;

    CanvasView View() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(target_, &width, &height);
        return CanvasView::Letterbox(width, height);
    }
    void UpdateScreenSize() {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(target_, &width, &height);
        Device::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    }
    // Full screen at the desktop's own mode. Where no window manager would answer that request (SDL then
    // reports the display's size while the window keeps its own), the borderless window covers the display
    // itself. A second toggle gives the window back its place and size.
    void ToggleFullScreen() {
        if (fullScreen_ == FullScreen::Off) {
            SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
            SDL_Rect bounds{};
            if (HasWindowManager(window_)) {
                SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
                fullScreen_ = FullScreen::Desktop;
            } else if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) == 0) {
                SDL_SetWindowBordered(window_, SDL_FALSE);
                SDL_SetWindowPosition(window_, bounds.x, bounds.y);
                SDL_SetWindowSize(window_, bounds.w, bounds.h);
                fullScreen_ = FullScreen::CoveringTheDisplay;
            }
        } else {
            if (fullScreen_ == FullScreen::Desktop) SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
            fullScreen_ = FullScreen::Off;
        }
        UpdateScreenSize();
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(target_, &width, &height);
        Log::Info(std::string(fullScreen_ == FullScreen::Off ? "windowed" : "full screen") + ", drawing " +
                  std::to_string(width) + "x" + std::to_string(height));
    }
    // Mouse positions are in window points; a high-density display has more pixels than points.
    Vec2 FromWindowPoint(int x, int y) const {
        int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
        SDL_GetWindowSize(window_, &points, &pointsHigh);
        SDL_GetRendererOutputSize(target_, &pixels, &pixelsHigh);
        const float sx = points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
        const float sy = pointsHigh > 0 ? static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh) : 1.0f;
        return View().ToCanvas({static_cast<float>(x) * sx, static_cast<float>(y) * sy});
    }
    // Finger positions are fractions of the window.
    Vec2 FromFinger(float x, float y) const {
        int pixels = 0, pixelsHigh = 0;
        SDL_GetRendererOutputSize(target_, &pixels, &pixelsHigh);
        return View().ToCanvas({x * static_cast<float>(pixels), y * static_cast<float>(pixelsHigh)});
    }
    static void Press(Engine& engine, Vec2 p) {
        Trace::Emit("input", {{"what", "press"}, {"x", p.x}, {"y", p.y}});
        engine.input().Press(p);
    }
    static void Release(Engine& engine, Vec2 p) {
        Trace::Emit("input", {{"what", "release"}, {"x", p.x}, {"y", p.y}});
        engine.input().Release(p);
    }
    // The window's focus and the app's background state both arrive; each change is told once.
    void Focus(Engine& engine, bool hasFocus) {
        if (hasFocus == focused_) return;
        focused_ = hasFocus;
        Trace::Emit("input", {{"what", hasFocus ? "focus" : "blur"}});
        engine.ApplicationFocus(hasFocus);
    }
    // Under the overlay, the game's frame is drawn into a texture only when it changed, and the overlay
    // goes over a copy of it each frame: a level of many pictures costs the window nothing while the
    // editor is worked in.
    void DrawUnderOverlay(const Engine& engine, uint64_t drawn) {
        bool changed = stale_ || drawn != cachedState_;
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(target_, &width, &height);
        int cachedWidth = 0, cachedHeight = 0;
        if (frameCache_) SDL_QueryTexture(frameCache_, nullptr, nullptr, &cachedWidth, &cachedHeight);
        if (!frameCache_ || cachedWidth != width || cachedHeight != height) {
            if (frameCache_) SDL_DestroyTexture(frameCache_);
            frameCache_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
            changed = true;
        }
        if (!frameCache_ || SDL_SetRenderTarget(target_, frameCache_) != 0) {
            DrawFrame(engine, View());
            return;
        }
        if (changed) DrawFrame(engine, View());
        cachedState_ = drawn;
        SDL_SetRenderTarget(target_, nullptr);
        SDL_RenderCopy(target_, frameCache_, nullptr, nullptr);
    }

    enum class FullScreen { Off, Desktop, CoveringTheDisplay };

    SDL_Window* window_ = nullptr;
    std::unique_ptr<DebugOverlay> overlay_;  // ends before the renderer it draws with
    SDL_Texture* frameCache_ = nullptr;      // the game's last frame while the overlay shows
    uint64_t cachedState_ = 0;               // what frameCache_ shows (DrawnStateOf)
    FullScreen fullScreen_ = FullScreen::Off;
    SDL_Rect windowed_{};  // the window's place and size before full screen
    bool videoStarted_ = false;
    bool mouseHeld_ = false;
    bool focused_ = true;
    std::optional<SDL_FingerID> finger_;
    Uint64 lastFrame_ = 0;
    bool stale_ = true;             // the window must be drawn whatever changed
    uint64_t presentedState_ = 0;   // what the window shows (DrawnStateOf) since it was last drawn
};

}  // namespace

std::unique_ptr<Presenter> CreateSdlPresenter(const AppOptions& options, std::string* error) {
    if (options.headless) return HeadlessPresenter::Create(error);
    return WindowPresenter::Create(options.windowWidth, options.windowHeight, error);
}
