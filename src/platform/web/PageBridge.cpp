// What the page's script (web/page.js) and the browser tests call in the game: the phone's back gesture,
// and where a named object is on the canvas, what it says and which scene shows, so that tests tap by
// name as play scripts do, through real touches.
#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PlayScript.hpp"
#include "platform/Renderer.hpp"

extern "C" {

// The back gesture arrives as the back key, as a phone's back key would.
EMSCRIPTEN_KEEPALIVE void page_back() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        event.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&event);
    }
}

// "X,Y": the centre of the frontmost active object of that name or path, in the canvas element's pixels;
// otherwise "" with the reason in the browser's console.
EMSCRIPTEN_KEEPALIVE const char* page_point(const char* target) {
    static std::string answer;
    answer.clear();
    Engine* engine = Engine::TryCurrent();
    if (!engine) return "";
    std::string error;
    const auto point = PlayScript::ResolvePoint(*engine, target, &error);
    if (!point) {
        EM_ASM({ console.warn(UTF8ToString($0)); }, error.c_str());
        return "";
    }
    const Vec2 screen = Device::screenSize();
    const Vec2 pixel = CanvasView::Letterbox(static_cast<int>(screen.x), static_cast<int>(screen.y)).ToPixel(*point);
    answer = std::to_string(pixel.x) + "," + std::to_string(pixel.y);
    return answer.c_str();
}

// The text shown by the object of that name or path, active or not; "" when it has none.
EMSCRIPTEN_KEEPALIVE const char* page_text(const char* target) {
    Engine* engine = Engine::TryCurrent();
    GameObject* object = engine ? engine->Find(target) : nullptr;
    if (engine && !object) object = engine->FindByName(target, true);
    const auto* text = object ? object->GetComponent<TextComponent>() : nullptr;
    return text ? text->text.c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* page_scene() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->activeSceneName().c_str() : "";
}

}  // extern "C"
