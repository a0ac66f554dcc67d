// The Work 1 stage screen: the loading cover, the two views and the fixed-step scroll between them, the
// input blocker, the menu, the hint button and its rewarded video, the got-an-item dialog, and the clear
// and out panels with their buttons. Stage scripts drive it through OpenDialog, BtnsFalse, StageClear and
// StageOut.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"

class HintManager;
class Image;
class ImageComponent;
class StageNoManager;
class TextComponent;

class UIManager : public Component {
public:
    static constexpr std::string_view kTypeName = "UIManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    static constexpr int view1 = 1;
    static constexpr int view2 = 2;
    static constexpr int kScrollSteps = 10;       // fixed steps of one scroll
    static constexpr float kScrollStep = 72;      // canvas units per step: one view is 720 wide

    GameObject* background = nullptr;  // "Background", found at start
    GameObject* dialogPanel = nullptr;
    GameObject* clearPanel = nullptr;
    ImageComponent* clearImage = nullptr;
    GameObject* outPanel = nullptr;
    ImageComponent* outImage = nullptr;
    GameObject* retryBtn2 = nullptr;
    GameObject* retryBtn3 = nullptr;
    GameObject* otherStageBtn2 = nullptr;
    GameObject* hintBtn_inResult = nullptr;
    GameObject* skipBtn = nullptr;  // the out panel's skip, behind a rewarded video; optional
    GameObject* safeAreaPanel = nullptr;
    GameObject* itemList = nullptr;  // "Itemlist", found at start
    StageNoManager* stageNoManager = nullptr;
    HintManager* hintManager = nullptr;
    GameObject* rightBtn = nullptr;
    GameObject* leftBtn = nullptr;
    GameObject* blockPanel = nullptr;
    GameObject* menuPanel = nullptr;
    GameObject* hintPanel = nullptr;
    GameObject* sceneLoadPanel = nullptr;
    ImageComponent* menuBtn_Img = nullptr;
    ImageComponent* hintBtn_Img = nullptr;
    ImageComponent* retryBtn1_Img = nullptr;
    ImageComponent* retryBtn2_Img = nullptr;
    ImageComponent* retryBtn3_Img = nullptr;
    ImageComponent* otherStageBtn1_Img = nullptr;
    ImageComponent* nextStageBtn_Img = nullptr;
    ImageComponent* hintBtnResult_Img = nullptr;
    ImageComponent* stageClear_Img = nullptr;
    ImageComponent* stageOut_Img = nullptr;
    std::string menuBtnSprite, hintBtnSprite, retryBtnSprite, otherStageBtnSprite, hintBtnResultSprite,
        stageClearSprite, stageOutSprite, nextStageBtnSprite, skipBtnSprite;
    bool RightBtnTapped = false;
    bool LeftBtnTapped = false;
    float moveValue = 0;
    int languageNo = 1;
    std::string stageName;
    std::string getItemName;
    const Image* getItemSprite = nullptr;
    ImageComponent* itemImage = nullptr;
    TextComponent* dialogText = nullptr;
    std::string inDialogText;

    // Waking: the loading cover with its sound (not on the last stage) and the language number.
    void Awake() override;
    // Start: the bars, view 1, the cover lifted after 1 s, the localised buttons, the safe-area fit.
    void Start() override;
    // One step of a running scroll.
    void FixedUpdate() override;
    void Fields(FieldVisitor& f) override;

    // Called by the stage scripts.
    void OpenDialog(const std::string& itemName);
    void BtnsFalse();
    void StageClear(const std::string& resultNo);
    void StageOut(const std::string& resultNo);

    // Bound to the stage screen's buttons.
    void TapRightBtn();
    void TapLeftBtn();
    bool CheckRightTap() const { return RightBtnTapped; }
    void TapMenuBtn();
    void TapCancelBtn();
    void TapHintBtn();
    void TapHintBtn_inResult();
    void TapOKbtn();
    void TapRetryBtn(bool playAD);
    void TapOtherStageBtn();
    void TapNextStage();
    void SkipStage();
    void OpenRecommend();

    void LoadFinish();
    void inStageLocalize();
    void ResizeUI();
    void BtnManager(int view);
    // Puts the dialog's item into the lowest free slot of the inventory bar.
    void SetItemList();
    // The stage number of `stageName`.
    int StageNo() const;

private:
    // "CL" or "GO": the result panel's buttons appear after a second.
    Sequence ResultButtons(std::string kind);
    void ShowHint();
};
