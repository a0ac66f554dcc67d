// The stage label and the start of the hint panel.
#include "work1/StageNoManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Resources.hpp"
#include "shell/LanguageNo.hpp"
#include "work1/HintManager.hpp"
#include "work1/UIManager.hpp"
#include "work1/Work1Setup.hpp"

// Digits are joined across gaps, so "A1b2" gives 12. The cap lets a ninth digit in but no tenth:
// the largest result is 999999999, which still fits an int.
int StageNumberOf(std::string_view sceneName) {
    int number = 0;
    for (char c : sceneName) {
        // Far more digits than a stage has must not overflow.
        if (c >= '0' && c <= '9' && number < 100000000) number = number * 10 + (c - '0');
    }
    return number;
}

void StageNoManager::Register() { ComponentTypes::Register<StageNoManager>(); }

// stageText and stageNo are left out because Start works them out afresh from the language and the
// scene name.
void StageNoManager::Fields(FieldVisitor& f) {
    f.Field("inStageNo", inStageNo);
    f.Field("loadStageNo", loadStageNo);
    f.Field("zhFont", zhFont);
    f.Field("koFont", koFont);
    f.Field("logo", logo);
    f.Field("logo_jp", logo_jp);
    f.Field("logo_en", logo_en);
    f.Field("logo_cn", logo_cn);
    f.Field("logo_tw", logo_tw);
    f.Field("logo_ko", logo_ko);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&StageNoManager::Register);

void StageNoManager::Start() {
    // English puts a space before the number ("Stage 16"), as the Work 2 labels do.
    static constexpr const char* kStageWords[] = {"ステージ", "Stage ", "关卡", "關卡", "스테이지"};
    // Indexes both kStageWords and logos, so the two must keep the same order (Japanese, English,
    // simplified and traditional Chinese, Korean) and the value must stay within 0 to 4.
    const int language = LanguageNo();
    const Image* logos[] = {logo_jp, logo_en, logo_cn, logo_tw, logo_ko};
    stageText = kStageWords[language];
    // Both Chinese languages share zhFont; for Japanese and English the null pointer leaves each
    // label the font it already has.
    const std::string* font = language == 2 || language == 3 ? &zhFont : language == 4 ? &koFont : nullptr;
    if (logo) logo->sprite = logos[language];
    stageNo = StageNumberOf(gameObject().engine().activeSceneName());
    for (TextComponent* label : {inStageNo, loadStageNo}) {
        if (!label) continue;
        if (font) label->font = *font;
        label->text = stageText + std::to_string(stageNo);
    }
    // The UIManager is looked up on this component's own object; if it, its hintPanel or the
    // HintManager is absent, the hints are skipped silently.
    if (auto* ui = gameObject().GetComponent<UIManager>(); ui && ui->hintPanel)
        if (auto* hints = ui->hintPanel->GetComponent<HintManager>()) hints->Init();
}
