// Scene texts and pictures that come in the five languages: the scene lists one per language (Japanese,
// English, Simplified Chinese, Traditional Chinese, Korean) and the device's language picks one at wake.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"

class Image;

namespace MirvoEditor {

// Sets the object's Text to texts[LanguageNo()].
class LanguageText : public Component {
public:
    static constexpr std::string_view kTypeName = "LanguageText";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    std::vector<std::string> texts;

    void Awake() override;
    void Fields(FieldVisitor& f) override;
};

// Sets the object's Image to images[LanguageNo()], at the picture's native size when asked.
class LanguageImage : public Component {
public:
    static constexpr std::string_view kTypeName = "LanguageImage";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    std::vector<const Image*> images;
    bool nativeSize = false;

    void Awake() override;
    void Fields(FieldVisitor& f) override;
};

}  // namespace MirvoEditor
