// The consent screen: version text, the title logo of the device's language, and the continuation that
// routes the player once consent is settled.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

class Image;
class ImageComponent;
class TextComponent;

namespace MirvoEditor {

class GDPRSceneManager : public Component {
public:
    static constexpr std::string_view kTypeName = "GDPRSceneManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    ImageComponent* logo = nullptr;
    const Image* logo_jp = nullptr;
    const Image* logo_en = nullptr;
    const Image* logo_cn = nullptr;
    const Image* logo_tw = nullptr;
    const Image* logo_ko = nullptr;
    TextComponent* versionText = nullptr;

    void Start() override;
    void Fields(FieldVisitor& f) override;

    void StageProgressionFix();
};

}  // namespace MirvoEditor
