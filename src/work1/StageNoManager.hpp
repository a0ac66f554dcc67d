// The stage label of a Work 1 stage screen: "Stage" and the number in the device language on the screen
// and on its loading cover, the localised logo, the two extra fonts; it starts the hint panel.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"

class Image;
class ImageComponent;
class TextComponent;

class StageNoManager : public Component {
public:
    static constexpr std::string_view kTypeName = "StageNoManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    TextComponent* inStageNo = nullptr;
    TextComponent* loadStageNo = nullptr;
    std::string zhFont = "zh";  // font names of the Chinese and the Korean texts
    std::string koFont = "ko";
    ImageComponent* logo = nullptr;
    const Image* logo_jp = nullptr;
    const Image* logo_en = nullptr;
    const Image* logo_cn = nullptr;
    const Image* logo_tw = nullptr;
    const Image* logo_ko = nullptr;
    std::string stageText;
    int stageNo = 0;

    // Labels and logo, then the hint panel's Init.
    void Start() override;
    void Fields(FieldVisitor& f) override;
};

// The stage number of a scene name: every character that is not an ASCII digit removed ("Stage7" is 7;
// no digits at all is 0).
int StageNumberOf(std::string_view sceneName);
