// bench_reference DRAWLIST [--headless] [--frames N] [--window WxH]: the bare SDL2 program the game is measured
// against. It opens a window with vsync (headless: SDL's software renderer on a 720 x 1280 surface), decodes
// the list's pictures and rasterises its texts, and draws them every frame, printing BENCH_FIRST_FRAME <ms>
// when the first frame is presented and BENCH_FPS <fps> at exit, as the game does with --timings.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DrawList.hpp"
#include "ReferenceFrame.hpp"

namespace {

using Clock = std::chrono::steady_clock;
// Runs the benchmark from argument parsing to the printed timings. The draw list is read first,
// then a renderer is made for a window or for a memory surface, and a ReferenceFrame is loaded and
// drawn until the frame count is reached or a quit event arrives. This clock value is taken during
// static initialisation, before main, so the first-frame time includes reading the list, opening
// the window and decoding. The frame rate uses a later start and leaves those out.
const Clock::time_point kProcessStart = Clock::now();

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Appends SDL's last error, so call it directly after the SDL call that failed. Its exit code 1
// differs from the 2 for an unreadable list.
int Fail(const std::string& what) {
    std::fprintf(stderr, "bench_reference: %s: %s\n", what.c_str(), SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string listFile;
    bool headless = false;
    long frames = 600;
    int width = 450, height = 800;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") headless = true;
        else if (a == "--frames" && i + 1 < argc) frames = std::strtol(argv[++i], nullptr, 10);
        else if (a == "--window" && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &width, &height);
        else listFile = a;
    }
    std::string error;
    const auto items = ReadDrawList(listFile, &error);
    if (!items) {
        std::fprintf(stderr, "bench_reference: %s\n", error.c_str());
        return 2;
    }

    SDL_Surface* canvas = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* target = nullptr;
    // The software renderer draws straight into the surface, which therefore has to stay alive
    // until the renderer is destroyed. The fixed size replaces any --window value and gives scale
    // 1 with no offset.
    if (headless) {
        canvas = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888);
        target = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
        width = 720, height = 1280;
    } else {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL video");
        window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
        target = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    }
    if (!target) return Fail("renderer");
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    {
        // The enclosing block ends the frame's life, and with it its textures, before the renderer
        // is destroyed below.
        ReferenceFrame frame;
        // A failed load is only reported; the run continues with the draws that did load.
        if (!frame.Load(target, *items, &error)) std::fprintf(stderr, "bench_reference: %s\n", error.c_str());
        // The smaller ratio fits the whole canvas. A 600 x 800 window gives min(0.833, 0.625) =
        // 0.625, a picture 450 wide, and x = (600 - 450) / 2 = 75.
        const float scale = std::min(static_cast<float>(width) / 720.0f, static_cast<float>(height) / 1280.0f);
        const int x = (width - static_cast<int>(720 * scale)) / 2, y = (height - static_cast<int>(1280 * scale)) / 2;
        const Clock::time_point loopStart = Clock::now();
        long drawn = 0;
        for (bool running = true; running && drawn < frames;) {
            // A quit event still lets the current frame finish, since running is tested only at
            // the top of the loop.
            for (SDL_Event e; SDL_PollEvent(&e);)
                if (e.type == SDL_QUIT) running = false;
            SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
            // Clearing also blackens the margins around the canvas.
            SDL_RenderClear(target);
            frame.Draw(scale, x, y);
            SDL_RenderPresent(target);
            if (++drawn == 1) {
                std::printf("BENCH_FIRST_FRAME %.1f\n", SecondsSince(kProcessStart) * 1000.0);
                std::fflush(stdout);
            }
        }
        std::printf("BENCH_FPS %.1f\n", static_cast<double>(drawn) / SecondsSince(loopStart));
        std::fflush(stdout);
    }
    TTF_Quit();
    IMG_Quit();
    SDL_DestroyRenderer(target);
    if (window) SDL_DestroyWindow(window);
    if (canvas) SDL_FreeSurface(canvas);
    SDL_Quit();
    return 0;
}
