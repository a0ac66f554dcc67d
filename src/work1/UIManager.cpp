// The Work 1 stage screen controller.
#include "work1/UIManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/StageFlow.hpp"
#include "shell/LanguageNo.hpp"
#include "shell/Work1Host.hpp"
#include "work1/AudioManager.hpp"
#include "work1/DragItemCont.hpp"
#include "work1/HintManager.hpp"
#include "widgets/NotchCanvasScaler.hpp"
#include "work1/StageNoManager.hpp"
#include "work1/Work1Setup.hpp"

namespace {

// Runs the screen around a Work 1 stage: the scroll between its two views, the menu and hints, the
// got-an-item dialog, the result panels and the ways out to other scenes. Awake records the scene
// name and language that Start and the later handlers build on. Scroll taps only raise flags,
// which FixedUpdate turns into movement. An item passes from OpenDialog, which remembers it, to
// TapOKbtn, which puts it in a free slot of the bar. Results go through StageFlow, whose callback
// shows the panel and starts ResultButtons.
constexpr int kLevelIdOffset = 30;  // Work 1 stages report their number plus 30
constexpr float kItemBarHeight = 190;  // the bar sits this far above the fitted screen's bottom edge

// Accepts null, so a scene that leaves one of the optional objects unset just skips that step.
void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetSprite(ImageComponent* target, const std::string& name) {
    if (target) target->sprite = Resources::Get().LoadImage("Localize/" + name);
}

// Hints granted in this stage visit are kept by the game manager across retries.
using MirvoEditor::Work1Host;

// One row per language. The rows are filled by position, so the order of these members must match
// the order of the strings in kLocalised.
struct Localised {
    const char* menu;
    const char* hint;
    const char* retry;
    const char* otherStage;
    const char* hintInResult;
    const char* stageClear;
    const char* stageOut;
    const char* nextStage;
    const char* skip;
    // The message itself, shown as text; the other members name images under "Localize/".
    const char* dialog;
};

// By language number. Traditional Chinese shows the Simplified Chinese hint buttons.
constexpr Localised kLocalised[] = {
    {"menuBtn_jp", "hintBtn_jp", "retryBtn_jp", "otherStageBtn_jp", "hintBtn_inResult_jp", "stageClear_jp",
     "stageOut_jp", "nextStageBtn_jp", "skipBtn_jp", "アイテムを入手！"},
    {"menuBtn_en", "hintBtn_en", "retryBtn_en", "otherStageBtn_en", "hintBtn_inResult_en", "stageClear_en",
     "stageOut_en", "nextStageBtn_en", "skipBtn_en", "Got an item!"},
    {"menuBtn_cn", "hintBtn_cn", "retryBtn_cn", "otherStageBtn_cn", "hintBtn_inResult_cn", "stageClear_cn",
     "stageOut_cn", "nextStageBtn_cn", "skipBtn_cn", "道具入手！"},
    {"menuBtn_tw", "hintBtn_cn", "retryBtn_tw", "otherStageBtn_tw", "hintBtn_inResult_cn", "stageClear_tw",
     "stageOut_tw", "nextStageBtn_tw", "skipBtn_tw", "獲得物品！"},
    {"menuBtn_ko", "hintBtn_ko", "retryBtn_ko", "otherStageBtn_ko", "hintBtn_inResult_ko", "stageClear_ko",
     "stageOut_ko", "nextStageBtn_ko", "skipBtn_ko", "아이템을 입수!"},
};

}  // namespace

void UIManager::Register() {
    ComponentTypes::Register<UIManager>()
        .Bind("TapRightBtn", &UIManager::TapRightBtn)
        .Bind("TapLeftBtn", &UIManager::TapLeftBtn)
        .Bind("TapMenuBtn", &UIManager::TapMenuBtn)
        .Bind("TapCancelBtn", &UIManager::TapCancelBtn)
        .Bind("TapHintBtn", &UIManager::TapHintBtn)
        .Bind("TapHintBtn_inResult", &UIManager::TapHintBtn_inResult)
        .Bind("TapOKbtn", &UIManager::TapOKbtn)
        .Bind("TapRetryBtn", &UIManager::TapRetryBtn)
        .Bind("TapOtherStageBtn", &UIManager::TapOtherStageBtn)
        .Bind("TapNextStage", &UIManager::TapNextStage)
        .Bind("SkipStage", &UIManager::SkipStage)
        .Bind("OpenRecommend", &UIManager::OpenRecommend);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&UIManager::Register);

// itemList and background are absent here because Start looks them up by name.
void UIManager::Fields(FieldVisitor& f) {
    f.Field("dialogPanel", dialogPanel);
    f.Field("clearPanel", clearPanel);
    f.Field("clearImage", clearImage);
    f.Field("outPanel", outPanel);
    f.Field("outImage", outImage);
    f.Field("retryBtn2", retryBtn2);
    f.Field("retryBtn3", retryBtn3);
    f.Field("otherStageBtn2", otherStageBtn2);
    f.Field("hintBtn_inResult", hintBtn_inResult);
    f.Field("skipBtn", skipBtn);
    f.Field("safeAreaPanel", safeAreaPanel);
    f.Field("stageNoManager", stageNoManager);
    f.Field("hintManager", hintManager);
    f.Field("rightBtn", rightBtn);
    f.Field("leftBtn", leftBtn);
    f.Field("blockPanel", blockPanel);
    f.Field("menuPanel", menuPanel);
    f.Field("hintPanel", hintPanel);
    f.Field("sceneLoadPanel", sceneLoadPanel);
    f.Field("menuBtn_Img", menuBtn_Img);
    f.Field("hintBtn_Img", hintBtn_Img);
    f.Field("retryBtn1_Img", retryBtn1_Img);
    f.Field("retryBtn2_Img", retryBtn2_Img);
    f.Field("retryBtn3_Img", retryBtn3_Img);
    f.Field("otherStageBtn1_Img", otherStageBtn1_Img);
    f.Field("nextStageBtn_Img", nextStageBtn_Img);
    f.Field("hintBtnResult_Img", hintBtnResult_Img);
    f.Field("stageClear_Img", stageClear_Img);
    f.Field("stageOut_Img", stageOut_Img);
    f.Field("itemImage", itemImage);
    f.Field("dialogText", dialogText);
}

// Derived from stageName on each call, so it means nothing before Awake has run.
int UIManager::StageNo() const { return StageNumberOf(stageName); }

// ---- waking and start ----

void UIManager::Awake() {
    stageName = gameObject().engine().activeSceneName();
    // Every stage but Stage24 is covered by the load panel with its start sound; the delayed
    // LoadFinish from Start takes the cover off.
    if (stageName != "Stage24") {
        SetActive(sceneLoadPanel, true);
        PlaySE("s_stageStart");
    }
    languageNo = LanguageNo();
}

void UIManager::Start() {
    Engine& engine = gameObject().engine();
    itemList = engine.FindByName("Itemlist", true);
    background = engine.FindByName("Background", true);
    // A missing bar or background is only logged. The code that uses them checks for null, so the
    // rest of the screen still works.
    if (!itemList) Log::Error("UIManager: scene \"" + stageName + "\" has no object \"Itemlist\"");
    if (!background) Log::Error("UIManager: scene \"" + stageName + "\" has no object \"Background\"");
    SetActive(safeAreaPanel, true);
    BtnManager(view1);
    CallLater(1.0f, [this] { LoadFinish(); });
    inStageLocalize();
    ResizeUI();
    // Stage 5 is reported as 35.
    StageFlow::Enter(StageFlow::kWork1, StageNo() + kLevelIdOffset);
}

void UIManager::LoadFinish() { SetActive(sceneLoadPanel, false); }

// languageNo indexes the table directly, so it must lie between 0 and 4. The names are copied into
// members because the menu and result images are only set when their panels open; the menu and
// hint buttons, visible from the start, are set at once.
void UIManager::inStageLocalize() {
    const Localised& l = kLocalised[languageNo];
    menuBtnSprite = l.menu;
    hintBtnSprite = l.hint;
    retryBtnSprite = l.retry;
    otherStageBtnSprite = l.otherStage;
    hintBtnResultSprite = l.hintInResult;
    stageClearSprite = l.stageClear;
    stageOutSprite = l.stageOut;
    nextStageBtnSprite = l.nextStage;
    skipBtnSprite = l.skip;
    SetSprite(menuBtn_Img, menuBtnSprite);
    SetSprite(hintBtn_Img, hintBtnSprite);
    // Takes the size from the sprite, so it has to follow the SetSprite call above.
    if (hintBtn_Img) hintBtn_Img->SetNativeSize();
}

void UIManager::ResizeUI() {
    GameObject* parent = gameObject().parent();
    if (!parent) {
        Log::Error("UIManager: the object " + gameObject().Path() + " needs a parent rectangle to fit the safe area");
        return;
    }
    // The parent must be fitted first: the height read below is the fitted one.
    NotchCanvasScaler::Resize(parent->transform);
    if (!itemList) return;
    const float height = parent->transform.Size().y;
    // Half the height down from the centre is the bottom edge, and the bar sits 190 above it. For
    // a parent 1280 high, y is 190 - 640 = -450.
    itemList->transform.localPosition.y = kItemBarHeight - height * 0.5f;
    itemList->SetParent(parent);
    itemList->SetSiblingIndex(1);
}

// ---- the views ----

void UIManager::BtnManager(int view) {
    // view1 offers only the right arrow and view2 only the left one; any other value leaves both
    // as they are.
    if (view == view1) {
        SetActive(rightBtn, true);
        SetActive(leftBtn, false);
    } else if (view == view2) {
        SetActive(rightBtn, false);
        SetActive(leftBtn, true);
    }
}

void UIManager::TapRightBtn() { RightBtnTapped = true; }

void UIManager::TapLeftBtn() { LeftBtnTapped = true; }

// The background moves by kScrollStep in each fixed step until moveValue reaches kScrollSteps. The
// closing block runs in the same pass as the last move, so the blocker is lowered and the flags
// cleared without an extra step, unlike the page turn of the stage select.
void UIManager::FixedUpdate() {
    if (RightBtnTapped && moveValue < kScrollSteps) {
        if (background) background->transform.localPosition.x -= kScrollStep;
        moveValue += 1;
        SetActive(blockPanel, true);
        // Repeated in each step of the scroll, so the arrows already match the destination from
        // the first one.
        BtnManager(view2);
    }
    if (LeftBtnTapped && moveValue < kScrollSteps) {
        if (background) background->transform.localPosition.x += kScrollStep;
        moveValue += 1;
        SetActive(blockPanel, true);
        BtnManager(view1);
    }
    if (moveValue >= kScrollSteps) {
        SetActive(blockPanel, false);
        moveValue = 0;
        RightBtnTapped = LeftBtnTapped = false;
    }
}

// BtnManager is what brings an arrow back, and it is called from Start and from a scroll in
// progress.
void UIManager::BtnsFalse() {
    SetActive(rightBtn, false);
    SetActive(leftBtn, false);
}

// ---- menu and hints ----

void UIManager::TapMenuBtn() {
    SetActive(menuPanel, true);
    // The menu's images are set here, when it opens, from the names inStageLocalize stored.
    SetSprite(retryBtn1_Img, retryBtnSprite);
    SetSprite(otherStageBtn1_Img, otherStageBtnSprite);
    PlaySE("s_OK");
}

void UIManager::TapCancelBtn() {
    SetActive(menuPanel, false);
    PlaySE("s_OK");
}

void UIManager::TapHintBtn() {
    // The video answers after it closed, when the stage may be gone.
    const Handle<UIManager> self(this);
    // The first callback grants the hint, the second passes a failed video on to the hint manager.
    StageFlow::HintVideo(
        [self] {
            if (UIManager* ui = self.get()) ui->ShowHint();
        },
        [self] {
            if (UIManager* ui = self.get(); ui && ui->hintManager) ui->hintManager->ADError();
        });
}

// The first video of a visit reveals the hint, every later one the hint and the answer.
void UIManager::ShowHint() {
    SetActive(hintPanel, true);
    if (hintManager) {
        Work1Host* host = Work1Host::Current();
        // Without a host there is no count to consult, so each video is treated as the first and
        // reveals only the hint.
        if (host && host->TipCount() != 0) {
            hintManager->ReturnReward(1);
            hintManager->ReturnReward(2);
        } else {
            // Takes the count from 0 to 1. The branch above does not count further, so for this
            // method the value only tells the first video from later ones.
            if (host) host->SetTipCount(host->TipCount() + 1);
            hintManager->ReturnReward(1);
        }
    }
    PlaySE("s_OK");
}

// Opens the panel without a video and grants nothing, so the visit's count stays as it is.
void UIManager::TapHintBtn_inResult() {
    SetActive(hintPanel, true);
    PlaySE("s_OK");
}

// ---- items ----

void UIManager::OpenDialog(const std::string& itemName) {
    const Localised& l = kLocalised[languageNo];
    inDialogText = l.dialog;
    // Name and sprite are held until TapOKbtn moves them into the bar; opening another dialog
    // before that replaces them.
    getItemName = itemName;
    getItemSprite = Resources::Get().LoadImage(itemName);
    if (dialogText) {
        dialogText->text = inDialogText;
        // Languages 0 and 1 keep the font the text already has; 2 and 3 take zhFont, 4 takes
        // koFont.
        if (stageNoManager && languageNo >= 2)
            dialogText->font = languageNo == 4 ? stageNoManager->koFont : stageNoManager->zhFont;
    }
    if (itemImage) itemImage->sprite = getItemSprite;
    SetActive(dialogPanel, true);
    PlaySE("s_get");
}

void UIManager::TapOKbtn() {
    SetActive(dialogPanel, false);
    SetItemList();
    PlaySE("s_OK");
}

// An active slot is a taken one. The item goes to the first inactive slot among Item1 to Item5:
// with Item1 and Item3 active it lands in Item2. When all five are taken the bar stays unchanged.
void UIManager::SetItemList() {
    if (!itemList) return;
    for (int i = 1; i <= 5; ++i) {
        GameObject* slot = itemList->Find("Item" + std::to_string(i));
        if (!slot || slot->activeSelf()) continue;
        if (auto* image = slot->GetComponent<ImageComponent>()) image->sprite = getItemSprite;
        slot->SetActive(true);
        // The drag component gets the same string the picture was loaded from, so the name given
        // to OpenDialog is also the item's identity in the bar.
        if (auto* drag = slot->GetComponent<DragItemCont>()) drag->myName = getItemName;
        return;
    }
}

// ---- results ----

void UIManager::StageClear(const std::string& resultNo) {
    // The callback holds resultNo by reference, so it is only valid while this call is running. A
    // callback kept for later would need its own copy.
    StageFlow::Clear(StageFlow::kWork1, StageNo() + kLevelIdOffset, [this, &resultNo] {
        SetSprite(stageClear_Img, stageClearSprite);
        SetActive(blockPanel, false);
        SetActive(clearPanel, true);
        if (clearImage) clearImage->sprite = Resources::Get().LoadImage(resultNo);
        StartSequence(ResultButtons("CL"));
    });
}

void UIManager::StageOut(const std::string& resultNo) {
    // Follows the same path as StageClear with the out panel and "GO", and the same limit on
    // resultNo applies.
    StageFlow::Fail(StageFlow::kWork1, StageNo() + kLevelIdOffset, [this, &resultNo] {
        SetSprite(stageOut_Img, stageOutSprite);
        SetActive(blockPanel, false);
        SetActive(outPanel, true);
        if (outImage) outImage->sprite = Resources::Get().LoadImage(resultNo);
        StartSequence(ResultButtons("GO"));
    });
}

// kind is taken by value because the sequence carries on after its caller has returned, and a
// reference could dangle across the wait. "CL" and "GO" are the two kinds handled; any other ends
// at once without showing a button.
Sequence UIManager::ResultButtons(std::string kind) {
    if (kind == "CL") {
        SetSprite(retryBtn2_Img, retryBtnSprite);
        SetSprite(nextStageBtn_Img, nextStageBtnSprite);
        // The panel's other-stages button speaks the player's language too.
        if (otherStageBtn2) SetSprite(otherStageBtn2->GetComponent<ImageComponent>(), otherStageBtnSprite);
        // The images are set before the wait, so the buttons appear a second later already in the
        // player's language.
        co_await Wait(1.0f);
        SetActive(retryBtn2, true);
        SetActive(otherStageBtn2, true);
    } else if (kind == "GO") {
        SetSprite(retryBtn3_Img, retryBtnSprite);
        SetSprite(hintBtnResult_Img, hintBtnResultSprite);
        // The hint button is up at once and pulses between its own size and 1.1 without end, while
        // retry and skip follow a second later.
        SetActive(hintBtn_inResult, true);
        if (hintBtn_inResult)
            gameObject().engine().tweens().Scale(*hintBtn_inResult, {1.1f, 1.1f, 1}, 0.3f)
                .SetLoops(-1, LoopType::Yoyo)
                .SetEase(Ease::InOutBounce);
        if (skipBtn) SetSprite(skipBtn->GetComponent<ImageComponent>(), skipBtnSprite);
        co_await Wait(1.0f);
        SetActive(retryBtn3, true);
        SetActive(hintBtn_inResult, true);
        SetActive(skipBtn, true);
    }
}

// ---- leaving ----

void UIManager::TapRetryBtn(bool playAD) {
    // Reloads the active scene without calling StartStageVisit, which is what lets the hint count
    // carry over to the next try.
    StageFlow::Retry(playAD);
    gameObject().engine().LoadScene(gameObject().engine().activeSceneName());
}

void UIManager::TapOtherStageBtn() {
    PlaySE("s_OK");
    gameObject().engine().LoadScene("StageSelect");
    // Leaving for another stage begins a new visit, unlike a retry.
    Work1Host::StartStageVisit();
    // The last stage plays its own music.
    if (stageName == "Stage24" && AudioManager::instance() && !AudioManager::instance()->pause)
        AudioManager::instance()->ChangeBGM("normal");
}

// From stage 22 this loads "Stage23"; from stage 23 the name becomes "Stage24" and is replaced by
// "Stage0". SkipStage ends here too, so both ways forward start a new visit.
void UIManager::TapNextStage() {
    std::string next = "Stage" + std::to_string(StageNo() + 1);
    // The last stage is entered through its lead-in, which loads it.
    if (next == "Stage24") next = "Stage0";
    gameObject().engine().LoadScene(next);
    Work1Host::StartStageVisit();
}

void UIManager::SkipStage() {
    const int n = StageNo();
    SettingsStore& store = SettingsStore::Current();
    // "CLEAR" only ever rises here: skipping stage 5 with 4 stored makes it 5, while skipping
    // stage 3 leaves 4 in place and reports no completion. The stage select opens one stage past
    // this value, so the skipped stage counts as cleared there.
    if (store.GetInt("CLEAR", 0) < n) {
        store.SetInt("CLEAR", n);
        // Saved before TapNextStage leaves the scene, so the progress is stored before the next
        // stage loads.
        store.Save();
        StageFlow::Completed(StageFlow::kWork1, n);
    }
    TapNextStage();
}

void UIManager::OpenRecommend() {}
