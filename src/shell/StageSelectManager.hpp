// The Work 2 stage select: a page-turning grid of level buttons built from the game data, with the page
// counter, the sound toggle and the ways back and out to the web pages.
#pragma once
#include <string_view>

#include "platform/Component.hpp"
#include "platform/Vec.hpp"

class GameObject;
class Image;
class TextComponent;

namespace MirvoEditor {

// Where each level button sits in the button parent: pages of two columns by three rows side by side.
struct StageSelectLayout {
    static constexpr int kButtonsPerPage = 6;

    float xOffSet = 140;        // half the distance between the two columns
    float xCanvasOffset = 720;  // width of a page
    float yOffSet = 232;        // distance between rows
    float yOriginal = 17;       // height of the middle row

    Vec3 GetButtonPosition(int number) const;
    float GetButtonXPosition(int number) const;
    float GetButtonYPosition(int number) const;

    // The scene overrides the defaults as "layout.xOffSet" and so on.
    void Fields(FieldVisitor& f);
};

class StageSelectManager : public Component {
public:
    static constexpr std::string_view kTypeName = "StageSelectManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    // The level whose choice plays the final level's opening first.
    static constexpr int kFinalLevelIndex = 29;

    float turnPageTime = 1;
    GameObject* RightButton = nullptr;
    GameObject* LeftButton = nullptr;
    GameObject* stageButtons = nullptr;  // parent of the level buttons; moving it turns pages
    TextComponent* pageText = nullptr;
    StageSelectLayout layout;
    GameObject* soundButton = nullptr;  // carries the image that shows `on` or `off`
    const Image* on = nullptr;
    const Image* off = nullptr;
    TextComponent* policyHeader = nullptr;  // scene texts this screen leaves as they are
    TextComponent* policyText = nullptr;
    int maxPage = 0;
    int currentPage = 1;
    bool isAnimating = false;  // a page turn is running

    // Builds the page of the level last played, its buttons and the sound toggle's face.
    void Start() override;
    void Fields(FieldVisitor& f) override;

    // Bound to the scene's buttons.
    void TapLeftButton();
    void TapRightButton();
    void TapStageSelectSelectButton();
    void TapFollowButton();
    void TapWebPageButton();
    void TapPolicyButton();
    void TapSoundButton();
    // Every level button's tap: plays the level unless it is locked or a page turn runs.
    void TapStageButtons(int index);

private:
    // direction -1 turns to the previous page, +1 to the next.
    Sequence TurnPage(int direction);
    void UpdatePageText();
    void UpdatePageButtons();
    void ShowSoundFace();
};

}  // namespace MirvoEditor
