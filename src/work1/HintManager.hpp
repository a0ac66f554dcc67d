// The hint and answer panel of a Work 1 stage: the per-language table, the panel's localisation, the
// revealing of the hint and the answer (recorded and reported), and the error panel.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "work1/SemicolonTable.hpp"

class ImageComponent;
class StageNoManager;
class TextComponent;

class HintManager : public Component {
public:
    static constexpr std::string_view kTypeName = "HintManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    GameObject* viewHintBtn = nullptr;  // covers of the two sections until they are revealed
    GameObject* viewAnswerBtn = nullptr;
    ImageComponent* viewHintBtn_img = nullptr;
    ImageComponent* viewAnswerBtn_img = nullptr;
    GameObject* hintLog = nullptr;    // has a child "HintTextBox" with a text
    GameObject* answerLog = nullptr;  // has a child "AnswerTextBox" with a text
    TextComponent* hintFrameCaution = nullptr;
    std::string hintFrameCaution_jp, hintFrameCaution_en, hintFrameCaution_cn, hintFrameCaution_tw, hintFrameCaution_ko;
    TextComponent* hintIndex = nullptr;
    std::string hintIndex_jp, hintIndex_en, hintIndex_cn, hintIndex_ko;  // Traditional Chinese uses _cn
    TextComponent* answerIndex = nullptr;
    std::string answerIndex_jp, answerIndex_en, answerIndex_cn, answerIndex_ko;
    GameObject* errorPanel = nullptr;
    TextComponent* errorText = nullptr;
    std::string localizedCantCaution, localizedCantLoad;
    std::vector<std::string> cantCautionText, cantLoadText;  // by language number
    std::string viewHintBtnSprite, viewAnswerBtnSprite;
    StageNoManager* stageNoManager = nullptr;
    int thisStageNo = 0;
    int languageNo = 1;
    std::string fileName;
    std::vector<TableRow> hintAnswerDatabase;
    TextComponent* hintText = nullptr;
    TextComponent* answerText = nullptr;

    void Fields(FieldVisitor& f) override;

    // Once per scene, from the stage label: the stage number, the table of the device language, the
    // panel's texts, fonts and cover images.
    void Init();
    // 1 reveals the hint, 2 the answer; each reveal is stored and reported, again on every call.
    void ReturnReward(int returnNo);
    // The error panel with the message it has.
    void ADError();

    // Bound to the panel's buttons.
    void TapHintCanselBtn();
    void TapViweHintBtn();
    void TapViweAnswerBtn();
    void TapErrorPanelOK();
    void OpenCantLoad();

private:
    void LoadTable();
    void Localize();
    // Field `index` of this stage's row; empty (with an error naming the table) when there is none.
    std::string Cell(size_t index) const;
};
