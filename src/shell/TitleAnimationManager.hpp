// The Work 1 title's endless backdrop: a layer of objects that jumps back after its width, and two
// backgrounds and two tiles that leapfrog each other. Speeds are units per frame at 60 frames per second
// (negative: to the left), scaled by the frame's real length.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

class TitleAnimationManager : public Component {
public:
    static constexpr std::string_view kTypeName = "TitleAnimationManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    float tileScrollSpeed = 0;
    float bgScrollSpeed = 0;
    GameObject* objects = nullptr;
    GameObject *bg_0 = nullptr, *bg_1 = nullptr;
    GameObject *tile_0 = nullptr, *tile_1 = nullptr;
    float bgWidth = 0;
    float objectsWidth = 0;

    void Fields(FieldVisitor& f) override;
    void Update() override;
};
