// The Work 2 tutorials: on the first level scrolling, getting and using an item; on the second, dropping
// an item on the protagonist. Each is shown until it has been completed once.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

class Button;

namespace MirvoEditor {

class SoundButton;

class TutorialManager : public Component {
public:
    static constexpr std::string_view kTypeName = "TutorialManager";
    std::string_view TypeName() const override { return kTypeName; }
    // The component type and its bound operations.
    static void Register();

    // Scene elements, set from the scene file by object path.
    GameObject* _tutorial1Canvas = nullptr;
    GameObject* _tutorial2Canvas = nullptr;
    GameObject* _tutorial3Canvas = nullptr;
    GameObject* _tutorial4Canvas = nullptr;
    GameObject* _tutorialStartCanvas = nullptr;
    GameObject* _nav1 = nullptr;
    GameObject* _nav2 = nullptr;  // placed in the scene, never moved
    GameObject* _nav3 = nullptr;
    GameObject* _nav4 = nullptr;
    Button* _rightButton = nullptr;
    SoundButton* _itemGetDialogCloseButton = nullptr;
    // The one-shot handlers attached for tutorials 2 and 3, kept so they can be detached.
    BoundCall callTutorial2;
    BoundCall callTutorial3;
    Vec3 navOffset{70, 70, 0};  // between a pointer and what it points at

    // Decides which tutorial this level visit runs.
    void Start() override;
    void Update() override;

    Sequence StartTutorial();
    void StartTutorial2();
    void ViewTutorial1();
    void ViewTutorial2();
    void ViewTutorial3();
    void ViewTutorial4();
    void CloseTutorial1();
    void CloseTutorial2();
    void CloseTutorial3();
    void CloseTutorial4();

    void Fields(FieldVisitor& f) override;

private:
    BoundCall Handler(std::string_view operation);
    // Places `nav` by the first item of the bar, then glides it to `target` after a short pause; answers
    // that item (null when the bar is empty).
    GameObject* PointFromFirstItem(GameObject* nav, Vec3 target);

    // The right-scroll button runs its handler list directly, so tutorial 2's handler leaves it only
    // after the click that ran it.
    bool detachTutorial2_ = false;
};

}  // namespace MirvoEditor
