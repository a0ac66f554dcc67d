// The review request panel (the template "ReviewPanel", assets/templates/): a line in the device language with yes and no;
// yes opens the game's store page.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"

class TextComponent;

class RequestReview : public Component {
public:
    static constexpr std::string_view kTypeName = "RequestReview";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    TextComponent* reviewSerifText = nullptr;
    std::vector<std::string> reviewSerif_langs;  // by language number
    TextComponent* yesBtnText = nullptr;
    std::vector<std::string> yesBtn_langs;
    TextComponent* noBtnText = nullptr;
    std::vector<std::string> noBtn_langs;
    std::string zhFont = "zh", koFont = "ko";
    int languageNo = 1;

    void Fields(FieldVisitor& f) override;
    // Hidden, filled in the device language, then shown.
    void Start() override;

    void TapYesBtn();
    void TapNoBtn();
};
