// The Work 1 stage guide: five steps with a pointing figure and a speech box that teach the scroll button,
// tapping, picking up and dragging an item onto its target. The stage scripts start steps 1 to 4 (stage 1 the
// arrow and tapping, stage 2, the first with an item, picking up and the bar); the OK after step 4 runs the
// drag demonstration (step 5), the next OK closes the guide. The figure points at the things themselves,
// wherever they are on screen; each speech box sits where it leaves them clear. Scenes name it
// "Work1TutorialManager" (Work 2's guide has the plain name); its overlay is the part "parts/Work1Tutorial".
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Vec.hpp"

class StageNoManager;
class TextComponent;

class TutorialManager : public Component {
public:
    static constexpr std::string_view kTypeName = "Work1TutorialManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    static constexpr int kSwipeSteps = 60;

    GameObject* naviPanel = nullptr;
    GameObject* navi = nullptr;  // the pointing figure
    Vec3 naviPos{}, naviScale{1, 1, 1};
    GameObject* rightButton = nullptr;
    GameObject* item1 = nullptr;  // the first inventory slot
    GameObject* shop = nullptr;   // what the first item is dropped on
    GameObject* tapTarget = nullptr;  // what steps 2 and 3 point at: a thing to tap, a thing to pick up
    GameObject* navi_Log = nullptr;
    TextComponent* naviText_Text = nullptr;
    Vec3 naviLogPos{};
    std::vector<std::string> text1, text2, text3, text4, text5;  // by language number
    StageNoManager* stageNoManager = nullptr;
    int languageNo = 1;
    int step = 0;  // the step showing
    bool needSwipeGuide = false;
    bool swipeGuideStart = false;
    float swipeMoveValue = 0;
    Vec3 naviSwipeValue{};

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void FixedUpdate() override;

    // Whether the guide still shows on stage `stageNo`: until the player first clears it.
    static bool ShowsOn(int stageNo);
    // Steps 1 to 5; any other number re-applies the current positions.
    void TutorialStart(int no);
    void TapNavi_OkBtn();
    void TapNaviPanel();

private:
    Sequence SwipeGuideAfterLog();
    std::string TextOf(const std::vector<std::string>& texts) const;
    // A canvas point in the figure's own space (the overlay's).
    Vec3 OnPanel(Vec2 canvasPoint) const;
    // The object the step points at and lets a tap through to; none for the bar and the demonstration.
    GameObject* PointedAt(int no) const;
};
