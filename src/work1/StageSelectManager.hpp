// The Work 1 stage select (scene "StageSelect"): 24 stage buttons on four pages of six, opened up to one
// past the highest stage cleared, a fixed-step page scroll, the page number, and the buttons for the
// opening and the work select. Scenes name it "Work1StageSelectManager" (Work 2's select has the plain name).
#pragma once
#include <string_view>
#include <vector>

#include "platform/Component.hpp"

class TextComponent;

class StageSelectManager : public Component {
public:
    static constexpr std::string_view kTypeName = "Work1StageSelectManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    static constexpr int kStages = 24;
    static constexpr int kPages = 4;
    static constexpr float kStepX = 72;  // a page turn: 10 steps of 72, finished in the 11th
    static constexpr int kTurnSteps = 10;

    GameObject* rightBtn = nullptr;
    GameObject* leftBtn = nullptr;
    GameObject* stageBtnPanel = nullptr;  // the strip of all buttons; scrolling moves it
    TextComponent* pageNoText = nullptr;
    GameObject* blockPanel = nullptr;
    GameObject* loadPanel = nullptr;
    // In stage order; each has an Image, a Button and as first child the cleared mark.
    std::vector<GameObject*> stageBtns;
    bool rightBtnTapped = false;
    bool leftBtnTapped = false;
    float moveValue = 0;
    int viewNo = 1;
    int clearStageNo = 0;

    void Fields(FieldVisitor& f) override;
    // Opens and marks the buttons by the stored "CLEAR" and shows the page of the first stage to play.
    void Awake() override;
    void FixedUpdate() override;

    void TapRightBtn();
    void TapLeftBtn();
    void TapSelectNo(int stageNo);
    void TapOpeningBtn();
    void TapStageSelectSelectButton();

    // The strip's x for a stored "CLEAR", with the page; false above 24 (the strip stays where it is).
    static bool PageOf(int clear, int& page, float& x);

private:
    void UpdatePageButtons();
    bool Turn(bool& tapped, float dx, int pageStep);
};
