// The Work 1 stage guide.
#include "work1/TutorialManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/OverlayPassThrough.hpp"
#include "shell/LanguageNo.hpp"
#include "work1/StageNoManager.hpp"
#include "work1/Work1Setup.hpp"

void TutorialManager::Register() {
    ComponentTypes::Register<TutorialManager>()
        .Bind("TutorialStart", &TutorialManager::TutorialStart)
        .Bind("TapNavi_OkBtn", &TutorialManager::TapNavi_OkBtn)
        .Bind("TapNaviPanel", &TutorialManager::TapNaviPanel);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&TutorialManager::Register);

void TutorialManager::Fields(FieldVisitor& f) {
    f.Field("naviPanel", naviPanel);
    f.Field("navi", navi);
    f.Field("rightButton", rightButton);
    f.Field("item1", item1);
    f.Field("shop", shop);
    f.Field("navi_Log", navi_Log);
    f.Field("naviText_Text", naviText_Text);
    f.Field("text1", text1);
    f.Field("text2", text2);
    f.Field("text3", text3);
    f.Field("text4", text4);
    f.Field("text5", text5);
    f.Field("stageNoManager", stageNoManager);
}

void TutorialManager::Awake() {
    languageNo = LanguageNo();
    if (!naviText_Text || !stageNoManager) return;
    if (languageNo == 2 || languageNo == 3) naviText_Text->font = stageNoManager->zhFont;
    if (languageNo == 4) naviText_Text->font = stageNoManager->koFont;
}

std::string TutorialManager::TextOf(const std::vector<std::string>& texts) const {
    return languageNo >= 0 && languageNo < static_cast<int>(texts.size()) ? texts[languageNo] : std::string();
}

void TutorialManager::TutorialStart(int no) {
    step = no;
    if (naviPanel) naviPanel->SetActive(true);
    // The step that says to tap the arrow lets a tap on the arrow through the overlay.
    if (auto* passThrough = naviPanel ? naviPanel->GetComponent<OverlayPassThrough>() : nullptr)
        passThrough->target = no == 1 ? rightButton : nullptr;
    const std::vector<std::string>* text = nullptr;
    switch (no) {
        case 1:
            if (rightButton) naviPos = rightButton->transform.localPosition - Vec3{80, 80, 0};
            naviScale = {1, 1, 1};
            naviLogPos = {0, -118, 0};
            text = &text1;
            break;
        case 2:
            naviPos = {-70, 102, 0};
            naviScale = {1, 1, 1};
            naviLogPos = {85, -57, 0};
            text = &text2;
            break;
        case 3:
            naviPos = {-25, 95, 0};
            naviScale = {1, -1, 1};
            naviLogPos = {-40, 450, 0};  // above the shelf and below the top bar: clear of the bucket it points at
            text = &text3;
            break;
        case 4:
            if (item1) {
                const Vec3 slotParent = item1->parent() ? item1->parent()->transform.localPosition : Vec3{};
                naviPos = item1->transform.localPosition + slotParent + Vec3{90, 90, 0};
            }
            naviScale = {1, -1, 1};
            naviLogPos = {106, -242, 0};
            text = &text4;
            needSwipeGuide = true;
            break;
        case 5:
            naviScale = {1, -1, 1};
            naviLogPos = {96, -197, 0};
            text = &text5;
            if (navi_Log) navi_Log->SetActive(true);
            break;
        default:
            break;
    }
    if (text && naviText_Text) naviText_Text->text = TextOf(*text);
    if (navi) {
        navi->transform.localPosition = naviPos;
        navi->transform.localScale = naviScale;
    }
    if (navi_Log) navi_Log->transform.localPosition = naviLogPos;
    if (no == 5) {
        const Vec3 shopPos = shop ? shop->transform.localPosition : Vec3{};
        const Vec3 d = shopPos - naviPos + Vec3{-360, 0, 0};
        naviSwipeValue = {d.x / kSwipeSteps, d.y / kSwipeSteps, 0};
        swipeGuideStart = true;
    }
}

void TutorialManager::FixedUpdate() {
    if (!swipeGuideStart) return;
    if (swipeMoveValue < kSwipeSteps) {
        naviPos = naviPos + naviSwipeValue;
        swipeMoveValue += 1;
        if (navi) navi->transform.localPosition = naviPos;
    } else {
        swipeGuideStart = false;
    }
}

Sequence TutorialManager::SwipeGuideAfterLog() {
    if (navi_Log) navi_Log->SetActive(false);
    co_await Wait(0.5f);
    TutorialStart(5);
}

// The arrow's step goes when its overlay is tapped: a tap on the arrow then reaches the arrow (the overlay's
// pass-through hands it on), a tap elsewhere dismisses the step as its OK does. Later steps wait for OK.
void TutorialManager::TapNaviPanel() {
    if (step == 1 && naviPanel) naviPanel->SetActive(false);
}

void TutorialManager::TapNavi_OkBtn() {
    if (needSwipeGuide) {
        needSwipeGuide = false;
        StartSequence(SwipeGuideAfterLog());
    } else if (naviPanel) {
        naviPanel->SetActive(false);
    }
}
