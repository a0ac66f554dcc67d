// The fingerprint of a frame: a walk of the tree the Renderer's Collect makes, hashing its inputs.
#include "platform/DrawnState.hpp"

#include <bit>
#include <functional>
#include <string_view>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"

namespace {

class Fingerprint {
public:
    void Add(uint64_t value) {
        // One multiply-xorshift round per value (the mixer of a splitmix step): cheap, and it spreads every bit.
        hash_ = (hash_ ^ value) * 0xbf58476d1ce4e5b9ull;
        hash_ ^= hash_ >> 31;
    }
    void Add(float value) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }
    void Add(Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(std::string_view text) {
        Add(static_cast<uint64_t>(std::hash<std::string_view>{}(text)));
        Add(static_cast<uint64_t>(text.size()));
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0x9e3779b97f4a7c15ull;
};

// Markers between the values, so that a different nesting of the same values reads differently.
enum Marker : uint64_t { kObject = 1, kImage, kText };

bool AddImage(Fingerprint& f, const ImageComponent& image) {
    if (!image.Draws()) return false;
    f.Add(uint64_t{kImage});
    f.Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(image.sprite)));  // one interned image per picture
    f.Add(image.color);
    f.Add(image.gameObject().transform.RectMin());
    f.Add(image.gameObject().transform.RectMax());
    return true;
}

bool AddText(Fingerprint& f, const TextComponent& text) {
    if (!text.Draws()) return false;
    f.Add(uint64_t{kText});
    f.Add(text.text);
    f.Add(text.font);
    f.Add(text.color);
    f.Add(static_cast<uint64_t>(static_cast<uint32_t>(text.fontSize)) << 32 | static_cast<uint32_t>(text.resizeTextMinSize));
    f.Add(static_cast<uint64_t>(text.alignment) << 2 | uint64_t{text.wrap} << 1 | uint64_t{text.resizeTextForBestFit});
    f.Add(text.gameObject().transform.RectMin());
    f.Add(text.gameObject().transform.RectMax());
    return true;
}

// An object counts only when it or something under it draws: moving an invisible tap area, or an empty
// holder with nothing drawn inside, shows nothing new.
bool AddTree(Fingerprint& f, const GameObject& object) {
    if (!object.activeSelf() || object.covered()) return false;
    Fingerprint inside;
    bool draws = false;
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const ImageComponent*>(component.get()))
            draws |= AddImage(inside, *image);
        else if (const auto* text = dynamic_cast<const TextComponent*>(component.get()))
            draws |= AddText(inside, *text);
    }
    for (const GameObject* child : object.children()) draws |= AddTree(inside, *child);
    if (!draws) return false;
    const RectTransform& t = object.transform;
    f.Add(uint64_t{kObject});
    f.Add(t.localPosition.xy());
    f.Add(t.localRotationZ);
    f.Add(t.localScale.xy());
    f.Add(inside.value());
    return true;
}

}  // namespace

uint64_t DrawnStateOf(const Engine& engine) {
    Fingerprint f;
    for (const GameObject* root : engine.roots()) AddTree(f, *root);
    return f.value();
}
