// The Work 1 ending's texts in the device language: the boss's line, the apps panel's line and the
// to-be-continued button's label.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"

class TextComponent;

class EndingLocalize : public Component {
public:
    static constexpr std::string_view kTypeName = "EndingLocalize";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    TextComponent* serifText = nullptr;
    std::string serif_jp, serif_en, serif_cn, serif_tw, serif_ko;
    TextComponent* appsSerifText = nullptr;
    std::string appSerif_jp, appSerif_en, appSerif_cn, appSerif_tw, appSerif_ko;
    TextComponent* toBeText = nullptr;  // the to-be-continued button's label
    std::string toBe_jp, toBe_en, toBe_cn, toBe_tw, toBe_ko;
    std::string zhFont = "zh", koFont = "ko";
    int languageNo = 1;

    void Fields(FieldVisitor& f) override;
    void Start() override;
};
