// The Work 1 stage guide.
#include "work1/TutorialManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/OverlayPassThrough.hpp"
#include "platform/SettingsStore.hpp"
#include "shell/LanguageNo.hpp"
#include "work1/StageNoManager.hpp"
#include "work1/Work1Setup.hpp"

namespace {
// Each step's speech box, clear of what the step points at on the stage that shows it: steps 1 and 2 on
// stage 1 (under the arrow; above the shelf with the bucket), steps 3 to 5 on stage 2 (the sky over the
// coin, the bar and the kiosk, clear of the drag between them).
constexpr Vec3 kLogPos[] = {{}, {0, -118, 0}, {-40, 455, 0}, {0, 380, 0}, {0, 380, 0}, {0, 380, 0}};

// What a thing looks like on screen: an invisible tap area is the picture inside it.
const GameObject& Pictured(const GameObject& thing) {
    const auto* image = thing.GetComponent<ImageComponent>();
    if (image && image->Draws()) return thing;
    for (const GameObject* child : thing.children()) {
        const auto* own = child->GetComponent<ImageComponent>();
        if (own && own->Draws() && child->activeSelf()) return *child;
    }
    return thing;
}

// A point of the picture on the canvas, midway across, `up` of the way from its bottom edge to its top.
Vec2 PointOn(const GameObject& thing, float up) {
    const RectTransform& t = Pictured(thing).transform;
    const Vec2 lo = t.RectMin(), hi = t.RectMax();
    return t.WorldMatrix().Apply({(lo.x + hi.x) / 2, lo.y + (hi.y - lo.y) * up});
}
}  // namespace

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
    f.Field("tapTarget", tapTarget);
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
    // The font names are fields of stageNoManager, so they can be read here without waiting for
    // its Start. Languages 0 and 1 keep the font already set.
    if (!naviText_Text || !stageNoManager) return;
    if (languageNo == 2 || languageNo == 3) naviText_Text->font = stageNoManager->zhFont;
    if (languageNo == 4) naviText_Text->font = stageNoManager->koFont;
}

// A language without an entry gives an empty text rather than an index past the end.
std::string TutorialManager::TextOf(const std::vector<std::string>& texts) const {
    return languageNo >= 0 && languageNo < static_cast<int>(texts.size()) ? texts[languageNo] : std::string();
}

void TutorialManager::TutorialStart(int no) {
    step = no;
    if (naviPanel) naviPanel->SetActive(true);
    // A step that says to tap something lets a tap on it through the overlay.
    if (auto* passThrough = naviPanel ? naviPanel->GetComponent<OverlayPassThrough>() : nullptr)
        passThrough->target = PointedAt(no);
    const std::vector<std::string>* text = nullptr;
    switch (no) {
        case 1:
            if (rightButton) naviPos = rightButton->transform.localPosition - Vec3{80, 80, 0};
            naviScale = {1, 1, 1};
            text = &text1;
            break;
        case 2:
        case 3:
            // The fingertip just under the thing, pointing up at it.
            if (tapTarget) naviPos = OnPanel(PointOn(*tapTarget, 0));
            naviScale = {1, 1, 1};
            text = no == 2 ? &text2 : &text3;
            break;
        case 4:
            // The fingertip on top of the first slot, pointing down at it: where the drag starts.
            if (item1) naviPos = OnPanel(PointOn(*item1, 1));
            naviScale = {1, -1, 1};
            text = &text4;
            needSwipeGuide = true;
            break;
        case 5:
            naviScale = {1, -1, 1};
            text = &text5;
            if (navi_Log) navi_Log->SetActive(true);
            break;
        default:
            break;
    }
    if (no >= 1 && no <= 5) naviLogPos = kLogPos[no];
    if (text && naviText_Text) naviText_Text->text = TextOf(*text);
    if (navi) {
        navi->transform.localPosition = naviPos;
        navi->transform.localScale = naviScale;
    }
    if (navi_Log) navi_Log->transform.localPosition = naviLogPos;
    if (no == 5) {
        // The demonstration drags from the slot to the middle of the thing the item is used on, as it shows.
        const Vec3 to = shop ? OnPanel(PointOn(*shop, 0.5f)) : naviPos;
        naviSwipeValue = {(to.x - naviPos.x) / kSwipeSteps, (to.y - naviPos.y) / kSwipeSteps, 0};
        swipeGuideStart = true;
    }
}

Vec3 TutorialManager::OnPanel(Vec2 canvasPoint) const {
    Affine2 toPanel;
    const GameObject* panel = navi ? navi->parent() : nullptr;
    if (!panel || !panel->transform.WorldMatrix().Invert(toPanel)) return {canvasPoint.x, canvasPoint.y, 0};
    const Vec2 p = toPanel.Apply(canvasPoint);
    return {p.x, p.y, 0};
}

GameObject* TutorialManager::PointedAt(int no) const {
    if (no == 1) return rightButton;
    if (no == 2 || no == 3) return tapTarget;
    return nullptr;
}

void TutorialManager::FixedUpdate() {
    if (!swipeGuideStart) return;
    if (swipeMoveValue < kSwipeSteps) {
        naviPos = naviPos + naviSwipeValue;
        swipeMoveValue += 1;
        if (navi) navi->transform.localPosition = naviPos;
    } else {
        // swipeMoveValue stays at its end value, so the glide plays once in this component's life.
        swipeGuideStart = false;
    }
}

Sequence TutorialManager::SwipeGuideAfterLog() {
    if (navi_Log) navi_Log->SetActive(false);
    co_await Wait(0.5f);
    TutorialStart(5);
}

bool TutorialManager::ShowsOn(int stageNo) { return SettingsStore::Current().GetInt("CLEAR", 0) < stageNo; }

// A step that points at something to tap goes when its overlay is tapped: a tap on that thing then reaches it
// (the overlay's pass-through hands it on), a tap elsewhere dismisses the step as its OK does. The bar and the
// demonstration wait for OK.
void TutorialManager::TapNaviPanel() {
    if (PointedAt(step) && naviPanel) naviPanel->SetActive(false);
}

void TutorialManager::TapNavi_OkBtn() {
    if (needSwipeGuide) {
        // Cleared before the sequence starts, so a second tap during the half-second wait cannot
        // start it again.
        needSwipeGuide = false;
        StartSequence(SwipeGuideAfterLog());
    } else if (naviPanel) {
        naviPanel->SetActive(false);
    }
}
