// The hint and answer panel.
#include "work1/HintManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/StageFlow.hpp"
#include "shell/LanguageNo.hpp"
#include "work1/AudioManager.hpp"
#include "work1/StageNoManager.hpp"
#include "work1/Work1Setup.hpp"

namespace {

// Fills the hint and answer panel for one stage and reveals its two texts on request. Init settles
// the stage number, the language and the table, and Localize sets headings, messages, fonts and
// button pictures. ReturnReward then shows the hint or the answer through Cell and stores that it
// was viewed. ADError, OpenCantLoad and TapViweAnswerBtn share one error panel and one text, so
// the last write to that text decides what the panel says.
TextComponent* TextOfChild(GameObject* parent, std::string_view child) {
    GameObject* object = parent ? parent->Find(child) : nullptr;
    return object ? object->GetComponent<TextComponent>() : nullptr;
}

void SetText(TextComponent* target, const std::string& text) {
    if (target) target->text = text;
}

// Saved at once, so the flag does not wait for a later Save elsewhere.
void StoreFlag(const std::string& key) {
    SettingsStore::Current().SetInt(key, 1);
    SettingsStore::Current().Save();
}

}  // namespace

void HintManager::Register() {
    ComponentTypes::Register<HintManager>()
        .Bind("TapHintCanselBtn", &HintManager::TapHintCanselBtn)
        .Bind("TapViweHintBtn", &HintManager::TapViweHintBtn)
        .Bind("TapViweAnswerBtn", &HintManager::TapViweAnswerBtn)
        .Bind("TapErrorPanelOK", &HintManager::TapErrorPanelOK)
        .Bind("OpenCantLoad", &HintManager::OpenCantLoad);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&HintManager::Register);

void HintManager::Fields(FieldVisitor& f) {
    f.Field("viewHintBtn", viewHintBtn);
    f.Field("viewAnswerBtn", viewAnswerBtn);
    f.Field("viewHintBtn_img", viewHintBtn_img);
    f.Field("viewAnswerBtn_img", viewAnswerBtn_img);
    f.Field("hintLog", hintLog);
    f.Field("answerLog", answerLog);
    f.Field("hintFrameCaution", hintFrameCaution);
    f.Field("hintFrameCaution_jp", hintFrameCaution_jp);
    f.Field("hintFrameCaution_en", hintFrameCaution_en);
    f.Field("hintFrameCaution_cn", hintFrameCaution_cn);
    f.Field("hintFrameCaution_tw", hintFrameCaution_tw);
    f.Field("hintFrameCaution_ko", hintFrameCaution_ko);
    f.Field("hintIndex", hintIndex);
    f.Field("hintIndex_jp", hintIndex_jp);
    f.Field("hintIndex_en", hintIndex_en);
    f.Field("hintIndex_cn", hintIndex_cn);
    f.Field("hintIndex_ko", hintIndex_ko);
    f.Field("answerIndex", answerIndex);
    f.Field("answerIndex_jp", answerIndex_jp);
    f.Field("answerIndex_en", answerIndex_en);
    f.Field("answerIndex_cn", answerIndex_cn);
    f.Field("answerIndex_ko", answerIndex_ko);
    f.Field("errorPanel", errorPanel);
    f.Field("errorText", errorText);
    f.Field("cantCautionText", cantCautionText);
    f.Field("cantLoadText", cantLoadText);
    f.Field("stageNoManager", stageNoManager);
}

// Has to run before ReturnReward, which relies on the stage number, text components and rows set
// here. The language number precedes LoadTable because the file name is built from it, and the two
// text components precede Localize, which sets their font and size.
void HintManager::Init() {
    thisStageNo = stageNoManager ? stageNoManager->stageNo : 0;
    hintText = TextOfChild(hintLog, "HintTextBox");
    answerText = TextOfChild(answerLog, "AnswerTextBox");
    languageNo = LanguageNo();
    fileName = "HintAnswerDatabase" + std::string(LanguageSuffix(languageNo));
    LoadTable();
    Localize();
}

void HintManager::LoadTable() {
    const auto text = Resources::Get().LoadText("CSV/" + fileName, ResourceKind::Text);
    if (!text) {
        Log::Error("HintManager: no table \"CSV/" + fileName + "\"; the hint panel stays empty");
        return;
    }
    // Rows go behind whatever the list already holds, so a row number matches the parsed table
    // only if the list was empty.
    for (TableRow& row : ReadSemicolonTable(*text)) hintAnswerDatabase.push_back(std::move(row));
}

void HintManager::Localize() {
    // Ordered by language number, 0 to 4. The pointer arrays are indexed without a range test, so
    // the number must lie in that range; the two message lists further down are tested and fall
    // back to an empty message.
    const std::string* cautions[] = {&hintFrameCaution_jp, &hintFrameCaution_en, &hintFrameCaution_cn,
                                     &hintFrameCaution_tw, &hintFrameCaution_ko};
    // Traditional Chinese shares the Simplified Chinese headings.
    const std::string* hintHeadings[] = {&hintIndex_jp, &hintIndex_en, &hintIndex_cn, &hintIndex_cn, &hintIndex_ko};
    const std::string* answerHeadings[] = {&answerIndex_jp, &answerIndex_en, &answerIndex_cn, &answerIndex_cn,
                                           &answerIndex_ko};
    const size_t n = static_cast<size_t>(languageNo);
    viewHintBtnSprite = "viewHint" + std::string(LanguageSuffix(languageNo));
    viewAnswerBtnSprite = "viewAnswer" + std::string(LanguageSuffix(languageNo));
    SetText(hintFrameCaution, *cautions[n]);
    SetText(hintIndex, *hintHeadings[n]);
    SetText(answerIndex, *answerHeadings[n]);
    localizedCantCaution = n < cantCautionText.size() ? cantCautionText[n] : "";
    localizedCantLoad = n < cantLoadText.size() ? cantLoadText[n] : "";
    // The message a failed video shows: the scene's one text would speak a single language.
    SetText(errorText, localizedCantLoad);
    if (languageNo >= 2) {
        // The fonts belong to the stage manager. Without one the name is empty and the loop below
        // leaves each text its own font, though the sizes still change.
        const std::string font = !stageNoManager ? "" : languageNo == 4 ? stageNoManager->koFont : stageNoManager->zhFont;
        if (hintFrameCaution) hintFrameCaution->fontSize = 40;
        for (TextComponent* text : {hintText, answerText})
            if (text) text->fontSize = 50;
        for (TextComponent* text : {hintFrameCaution, hintIndex, answerIndex, hintText, answerText, errorText})
            if (text && !font.empty()) text->font = font;
    }
    if (viewHintBtn_img) viewHintBtn_img->sprite = Resources::Get().LoadImage("Localize/" + viewHintBtnSprite);
    if (viewAnswerBtn_img) viewAnswerBtn_img->sprite = Resources::Get().LoadImage("Localize/" + viewAnswerBtnSprite);
}

std::string HintManager::Cell(size_t index) const {
    // The stage number is the row number itself: stage 5 reads row 5, and row 0 is used when there
    // is no stage manager. A negative number becomes a huge size_t and fails the range test, so it
    // ends in the error below.
    const size_t row = static_cast<size_t>(thisStageNo);
    if (row < hintAnswerDatabase.size() && index < hintAnswerDatabase[row].size()) return hintAnswerDatabase[row][index];
    Log::Error("HintManager: CSV/" + fileName + " has no field " + std::to_string(index) + " in row " +
               std::to_string(row) + " (stage " + std::to_string(thisStageNo) + ")");
    return "";
}

// 1 reveals the hint from field 1 of the stage's row, 2 the answer from field 2, and any other
// number does nothing. The flags carry the stage number, so the hint of stage 5 is stored as
// VIEW_HINT5.
void HintManager::ReturnReward(int returnNo) {
    const std::string stage = std::to_string(thisStageNo);
    if (returnNo == 1) {
        if (viewHintBtn) viewHintBtn->SetActive(false);
        if (hintLog) hintLog->SetActive(true);
        SetText(hintText, Cell(1));
        // Showing the hint also makes the answer button usable: its Button is enabled here and its
        // picture turned white.
        if (viewAnswerBtn)
            if (auto* button = viewAnswerBtn->GetComponent<Button>()) button->SetEnabled(true);
        if (viewAnswerBtn_img) viewAnswerBtn_img->color = Color::White();
        StoreFlag("VIEW_HINT" + stage);
        StageFlow::Viewed(StageFlow::kWork1, "ViewHint", thisStageNo, 0);
    } else if (returnNo == 2) {
        if (viewAnswerBtn) viewAnswerBtn->SetActive(false);
        if (answerLog) answerLog->SetActive(true);
        SetText(answerText, Cell(2));
        StoreFlag("VIEW_ANSWER" + stage);
        StageFlow::Viewed(StageFlow::kWork1, "ViewAnswer", thisStageNo, 0);
    }
}

// Leaves the text alone, so the panel shows what Localize, TapViweAnswerBtn or OpenCantLoad wrote
// last.
void HintManager::ADError() {
    if (errorPanel) errorPanel->SetActive(true);
}

void HintManager::TapHintCanselBtn() {
    gameObject().SetActive(false);
    PlaySE("s_OK");
}

void HintManager::TapViweHintBtn() {}

void HintManager::TapViweAnswerBtn() {
    // Only a missing connection is dealt with here; with a network the tap leaves the panel and
    // its text untouched.
    if (Device::reachable()) return;
    SetText(errorText, localizedCantCaution);
    if (errorPanel) errorPanel->SetActive(true);
}

void HintManager::TapErrorPanelOK() {
    if (errorPanel) errorPanel->SetActive(false);
    PlaySE("s_OK");
}

void HintManager::OpenCantLoad() {
    // Written again although Localize already set it, since an offline tap on the answer button
    // may have replaced it.
    SetText(errorText, localizedCantLoad);
    if (errorPanel) errorPanel->SetActive(true);
}
