// The overlay pages' registry, kept by the run.
#include "platform/OverlayPages.hpp"

#include <algorithm>

#include "platform/RunState.hpp"

namespace {
// Keeps the overlay pages and the texture maker as one part of the current RunState, which every
// OverlayPages call reaches through State().
struct PagesState {
    std::vector<OverlayPage> pages;
    std::function<void*(const Image*)> textureMaker;
};
PagesState& State() { return RunState::Current().Part<PagesState>(); }
}  // namespace

void OverlayPages::Add(OverlayPage page) { State().pages.push_back(std::move(page)); }
// An Add may move the pages, so hold no reference to one across it.
const std::vector<OverlayPage>& OverlayPages::All() { return State().pages; }

bool OverlayPages::AnyShown() {
    const auto& pages = State().pages;
    return std::any_of(pages.begin(), pages.end(), [](const OverlayPage& p) { return p.shown(); });
}

void* OverlayPages::Texture(const Image* image) {
    // Null without a picture or a maker.
    return image && State().textureMaker ? State().textureMaker(image) : nullptr;
}

void OverlayPages::SetTextureMaker(std::function<void*(const Image*)> maker) { State().textureMaker = std::move(maker); }
