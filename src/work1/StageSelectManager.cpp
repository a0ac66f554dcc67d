// The Work 1 stage select.
#include "work1/StageSelectManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PointerInput.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/TapReaction.hpp"
#include "work1/AudioManager.hpp"
#include "work1/Work1Setup.hpp"

// Opens the stage buttons from the stored "CLEAR" when the scene wakes, then scrolls the strip of
// buttons page by page and loads the chosen stage. A tap on an arrow only raises a flag;
// FixedUpdate does the moving through Turn, which counts its steps in moveValue and changes viewNo
// when the turn ends. Both directions share moveValue, so the taps refuse to start while either
// flag is up. TapSelectNo checks the stage number against the same clearStageNo that Awake used to
// open the buttons.
void StageSelectManager::Register() {
    ComponentTypes::Register<StageSelectManager>()
        .Bind("TapRightBtn", &StageSelectManager::TapRightBtn)
        .Bind("TapLeftBtn", &StageSelectManager::TapLeftBtn)
        .Bind("TapSelectNo", &StageSelectManager::TapSelectNo)
        .Bind("TapOpeningBtn", &StageSelectManager::TapOpeningBtn)
        .Bind("TapStageSelectSelectButton", &StageSelectManager::TapStageSelectSelectButton);
}

// Work1Type runs while the program's statics are initialised; the constant exists only to trigger
// it.
[[maybe_unused]] const bool kRegistered = Work1Type(&StageSelectManager::Register);

void StageSelectManager::Fields(FieldVisitor& f) {
    f.Field("rightBtn", rightBtn);
    f.Field("leftBtn", leftBtn);
    f.Field("stageBtnPanel", stageBtnPanel);
    f.Field("pageNoText", pageNoText);
    f.Field("blockPanel", blockPanel);
    f.Field("loadPanel", loadPanel);
    f.Field("stageBtns", stageBtns);
}

// The page holds the first uncleared stage: clear 5 gives page 1 and x 1080, clear 6 gives page 2
// and x 360, clear 24 stays on page 4 with x -1080. On false, page and x are left untouched.
bool StageSelectManager::PageOf(int clear, int& page, float& x) {
    if (clear > kStages) return false;
    page = clear < 6 ? 1 : clear < 12 ? 2 : clear < 18 ? 3 : 4;
    x = 1080.f - 720.f * static_cast<float>(page - 1);
    return true;
}

void StageSelectManager::Awake() {
    clearStageNo = SettingsStore::Current().GetInt("CLEAR", 0);
    for (int i = 0; i < static_cast<int>(stageBtns.size()); ++i) {
        GameObject* button = stageBtns[i];
        if (!button) continue;
        auto* tap = button->GetComponent<Button>();
        if (i > clearStageNo) continue;  // locked: the tap answers with the "?" (TapSelectNo)
        // With "CLEAR" 3, buttons 0 to 2 get their mark, button 3 opens without one, and the rest
        // stay as the scene has them.
        if (i < clearStageNo && !button->children().empty()) button->children()[0]->SetActive(true);
        if (auto* image = button->GetComponent<ImageComponent>()) image->color = Color::White();
        if (tap) tap->SetEnabled(true);
    }
    int page = viewNo;
    float x = 0;
    if (PageOf(clearStageNo, page, x)) {
        viewNo = page;
        if (stageBtnPanel) stageBtnPanel->transform.localPosition = {x, 0, 0};
    }
    UpdatePageButtons();
}

void StageSelectManager::UpdatePageButtons() {
    if (blockPanel) blockPanel->SetActive(false);
    if (rightBtn) rightBtn->SetActive(viewNo != kPages);
    if (leftBtn) leftBtn->SetActive(viewNo != 1);
    if (pageNoText) pageNoText->text = std::to_string(viewNo) + " / " + std::to_string(kPages);
}

// Ten steps of 72 make the 720 between two pages in PageOf, so the two must change together. The
// eleventh call moves nothing: it drops the flag, resets the count and lets UpdatePageButtons
// lower the blocker.
bool StageSelectManager::Turn(bool& tapped, float dx, int pageStep) {
    if (!tapped) return false;
    if (moveValue < kTurnSteps) {
        if (stageBtnPanel) stageBtnPanel->transform.localPosition.x += dx;
        moveValue += 1;
        if (blockPanel) blockPanel->SetActive(true);
        return true;
    }
    tapped = false;
    moveValue = 0;
    viewNo += pageStep;
    UpdatePageButtons();
    return true;
}

void StageSelectManager::FixedUpdate() {
    Turn(rightBtnTapped, -kStepX, +1);
    Turn(leftBtnTapped, +kStepX, -1);
}

// A turn already running, or one past the last page, is not started again.
void StageSelectManager::TapRightBtn() {
    if (rightBtnTapped || leftBtnTapped || viewNo >= kPages) return;
    rightBtnTapped = true;
}

void StageSelectManager::TapLeftBtn() {
    if (rightBtnTapped || leftBtnTapped || viewNo <= 1) return;
    leftBtnTapped = true;
}

void StageSelectManager::TapSelectNo(int stageNo) {
    // Stage numbers start at 1, list positions at 0. With "CLEAR" 3, stage 4 (index 3) loads and
    // stage 5 (index 4) is refused.
    const int index = stageNo - 1;
    if (index > clearStageNo) {
        if (index >= 0 && index < static_cast<int>(stageBtns.size()) && stageBtns[index]) {
            TapReaction::RefusedAt(*stageBtns[index], gameObject().engine().input().position());
        }
        return;
    }
    if (loadPanel) loadPanel->SetActive(true);
    gameObject().engine().LoadScene("Stage" + std::to_string(stageNo));
}

void StageSelectManager::TapOpeningBtn() {
    gameObject().engine().LoadScene("Opening");
    PlaySE("s_OK");
}

void StageSelectManager::TapStageSelectSelectButton() { gameObject().engine().LoadScene("StageSelectSelectScene"); }
