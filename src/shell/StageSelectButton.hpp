// One level's button on the Work 2 stage select: its thumbnail, locked tint, clear badge and tap.
#pragma once
#include <functional>
#include <string_view>

#include "platform/Component.hpp"

class Image;
class ImageComponent;

namespace MirvoEditor {

class StageSelectButton : public Component {
public:
    static constexpr std::string_view kTypeName = "StageSelectButton";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    // Resource path of the badge on cleared levels.
    static constexpr std::string_view kClearImage = "clearImage";

    // Shows `sprite` at its native size, half transparent while the level is locked and with the clear
    // badge "OK" once it is cleared (judged from the saved progress); a tap then calls onPointerClick(index).
    void Initialize(int index, const Image* sprite, std::function<void(int)> onPointerClick);

    int index() const { return _index; }

    unsigned PointerHandlers() const override { return kPointerClick; }
    // A locked level's card answers with the "?" and a wiggle instead.
    void OnPointerClick(const PointerEvent& event) override;

private:
    int _index = 0;
    bool _locked = false;
    ImageComponent* _image = nullptr;
    std::function<void(int)> _onPointerClick;
};

}  // namespace MirvoEditor
