// Built-in drawable components: images and texts, both tinted by a colour and hit-testable.
#pragma once
#include <string>

#include "platform/Component.hpp"
#include "platform/Vec.hpp"

class Image;

// Base of what is drawn: colour tint (alpha included) and whether the hit test sees it.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Whether the renderer puts anything on the screen for it (not fully transparent, something to show).
    virtual bool Draws() const = 0;
    void Fields(FieldVisitor& f) override;
};

// A sprite; without a sprite it is a plain coloured rectangle (alpha 0 makes an invisible tap area).
class ImageComponent : public Graphic {
public:
    static constexpr std::string_view kTypeName = "Image";
    std::string_view TypeName() const override { return kTypeName; }

    const Image* sprite = nullptr;
    // Gives the object the sprite's native pixel size and pivot.
    void SetNativeSize();
    bool Draws() const override { return color.a > 0; }
    void Fields(FieldVisitor& f) override;
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class TextComponent : public Graphic {
public:
    static constexpr std::string_view kTypeName = "Text";
    std::string_view TypeName() const override { return kTypeName; }
    TextComponent() { raycastTarget = false; }

    std::string text;
    std::string font;   // font resource name; empty: the face of the current language
    int fontSize = 32;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    // Best fit: the size drops from `fontSize` towards `resizeTextMinSize` until the lines fit the
    // rectangle's height (and, unwrapped, its width), so a long translation stays inside its box.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    bool Draws() const override { return !text.empty() && color.a > 0; }
    void Fields(FieldVisitor& f) override;
};

// A clickable: runs its calls when clicked, unless not interactable.
class Button : public Component {
public:
    static constexpr std::string_view kTypeName = "Button";
    std::string_view TypeName() const override { return kTypeName; }

    bool interactable = true;
    CallList onClick;
    // A click whose calls change nothing on screen and start nothing shows the "?" (TapReaction).
    bool answersUnchangedTap = false;
    // A click while not interactable (something locked) is turned away: the button wiggles under a "?".
    bool answersLockedTap = false;
    unsigned PointerHandlers() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent&) override;
    void Fields(FieldVisitor& f) override;
};
