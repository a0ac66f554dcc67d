// The Work 1 ending (scene "End"): two background strips scroll without end while the worker runs, the
// boss speaks and gives chase, then the to-be-continued button records Work 1 as complete.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"

class ImageComponent;

class EndingManager : public Component {
public:
    static constexpr std::string_view kTypeName = "EndingManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    static constexpr float kStripStep = 7.2f;
    static constexpr int kStripPass = 400;       // 400 steps of 7.2: the 2880 of two strips
    static constexpr int kFirstStripPass = 200;  // the first strip starts half way
    static constexpr float kStripRestartX = -2160;
    // The review request's template; its field paths start at its root "ReviewPanel".
    static constexpr std::string_view kReviewPanelPath = "ReviewPanel";

    GameObject* fadePanel = nullptr;
    ImageComponent* fadePanel_image = nullptr;
    GameObject *back1 = nullptr, *back2 = nullptr;
    GameObject* otte = nullptr;  // the pursuer
    GameObject* bossSerif = nullptr;
    GameObject* endAppsPanel = nullptr;
    GameObject* toBeBtn = nullptr;
    GameObject* nextBtn = nullptr;
    int refreshCount = 0;
    int languageNo = 1;
    float back1Value = 0, back2Value = 0, fadeValue = 0, otteValue = 0;
    bool fadeIn = false, firstView = false, stopMove = false, otteMove = false;

    void Fields(FieldVisitor& f) override;
    void Start() override;
    void FixedUpdate() override;

    // Puts the named strip back to the left end ("back1" or "back2") and counts the pass.
    void Refresh(const std::string& movedBack);

    void TapToBeBtn();
    void AfterPromotion();
    void TapAppsNext();
    void OpenNext();
    void CallReviewInstance();
    void TapWebsite();
    void TapTwitter();

private:
    Sequence BossLine();
    Sequence Finish();
};
