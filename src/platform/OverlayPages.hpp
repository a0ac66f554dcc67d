// Windows of the game's own drawn with Dear ImGui over the game window beside the debug console (the
// level editor): each shown and hidden by a key of its own. While one shows, the window's input goes to
// ImGui first and reaches the game only where ImGui does not want it.
#pragma once
#include <functional>
#include <string>
#include <vector>

class Image;

struct OverlayPage {
    std::string toggleKey;          // an SDL key name ("F2"); empty for none
    std::function<bool&()> shown;   // the page's own flag
    std::function<void()> draw;     // called between ImGui's new frame and its render while shown
    // Characters the page shows beyond ASCII, Japanese, common Simplified Chinese and Korean (its
    // font covers them once the overlay starts).
    std::string glyphs;
};

class OverlayPages {
public:
    static void Add(OverlayPage page);
    static const std::vector<OverlayPage>& All();
    static bool AnyShown();

    // A texture of the picture for ImGui::Image, made and kept by the window's overlay; null in a run
    // without a window or when the picture cannot be read.
    static void* Texture(const Image* image);
    static void SetTextureMaker(std::function<void*(const Image*)> maker);
};
