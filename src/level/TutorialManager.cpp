// The Work 2 tutorials.
#include "level/TutorialManager.hpp"

#include <algorithm>
#include <string>

#include "level/LevelHost.hpp"
#include "level/LevelManager.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/OverlayPassThrough.hpp"
#include "widgets/SoundButton.hpp"

namespace MirvoEditor {

namespace {

constexpr float kStartOverlaySeconds = 0.5f;
constexpr float kGlideDelay = 0.5f;
constexpr float kGlideSeconds = 1.0f;
constexpr Vec3 kItemUseTarget{37, 228, 0};  // where tutorial 3's pointer shows the item going
constexpr Vec3 kWearTarget{56, -64, 0};     // tutorial 4's pointer: onto the protagonist

// Scene references may be unset, so a null element is skipped and the tutorial step carries on
// without it.
void Show(GameObject* element, bool shown) {
    if (element) element->SetActive(shown);
}

// A press on what the overlay's pointer shows dismisses the overlay and acts on that thing in the same
// gesture: `target`, or when none is given whatever lies under `pointer`'s tip.
void PassThroughTo(GameObject* overlay, GameObject* target, GameObject* pointer = nullptr) {
    if (!overlay) return;
    if (auto* passThrough = overlay->GetComponent<OverlayPassThrough>()) {
        // Both fields are written on each call, so nothing from an earlier call stays behind. A
        // null target leaves the choice to the pointer.
        passThrough->target = target;
        passThrough->pointer = pointer;
    }
}

// Matches on target and operation and ignores the name. It removes all matching entries, so a
// handler that was pushed twice is gone after one call.
void Detach(CallList& calls, const BoundCall& call) {
    std::erase_if(calls, [&](const BoundCall& c) { return c.target == call.target && c.operation == call.operation; });
}

}  // namespace

void TutorialManager::Register() {
    // Handler() looks operations up under these names, so a renamed entry must be renamed in the
    // Handler() calls too.
    ComponentTypes::Register<TutorialManager>()
        .Bind("StartTutorial2", &TutorialManager::StartTutorial2)
        .Bind("ViewTutorial1", &TutorialManager::ViewTutorial1)
        .Bind("ViewTutorial2", &TutorialManager::ViewTutorial2)
        .Bind("ViewTutorial3", &TutorialManager::ViewTutorial3)
        .Bind("ViewTutorial4", &TutorialManager::ViewTutorial4)
        .Bind("CloseTutorial1", &TutorialManager::CloseTutorial1)
        .Bind("CloseTutorial2", &TutorialManager::CloseTutorial2)
        .Bind("CloseTutorial3", &TutorialManager::CloseTutorial3)
        .Bind("CloseTutorial4", &TutorialManager::CloseTutorial4);
}

void TutorialManager::Fields(FieldVisitor& f) {
    f.Field("_tutorial1Canvas", _tutorial1Canvas);
    f.Field("_tutorial2Canvas", _tutorial2Canvas);
    f.Field("_tutorial3Canvas", _tutorial3Canvas);
    f.Field("_tutorial4Canvas", _tutorial4Canvas);
    f.Field("_tutorialStartCanvas", _tutorialStartCanvas);
    f.Field("_nav1", _nav1);
    f.Field("_nav2", _nav2);
    f.Field("_nav3", _nav3);
    f.Field("_nav4", _nav4);
    f.Field("_rightButton", _rightButton);
    f.Field("_itemGetDialogCloseButton", _itemGetDialogCloseButton);
    f.Field("navOffset", navOffset);
}

void TutorialManager::Start() {
    const LevelHost* host = LevelHost::Current();
    if (!host || host->IsPrototype()) return;
    // Level numbers count from 0 here. The first level goes through the timed start overlay into
    // tutorial 1; the second only attaches a handler and shows nothing yet.
    if (!host->TutorialWatched(LevelTutorial::First) && LevelManager::LevelNumber() == 0) StartSequence(StartTutorial());
    if (!host->TutorialWatched(LevelTutorial::Second) && LevelManager::LevelNumber() == 1) StartTutorial2();
}

void TutorialManager::Update() {
    // ViewTutorial2 raises the flag while the button is still walking its handler list. Erasing an
    // entry at that moment would disturb the walk, so it waits for the next update.
    if (detachTutorial2_ && _rightButton) Detach(_rightButton->onClick, callTutorial2);
    detachTutorial2_ = false;
}

// Builds the full operation name, for example "TutorialManager.ViewTutorial2", and resolves it
// against the registered operations, so Register() has to have run first.
BoundCall TutorialManager::Handler(std::string_view operation) {
    BoundCall call;
    call.name = std::string(kTypeName) + "." + std::string(operation);
    call.target = this;
    call.operation = ComponentTypes::FindOperation(call.name);
    return call;
}

// Runs as a sequence: the overlay stays for half a second, then tutorial 1 follows. From there
// each Close method arranges the next View by hooking a button.
Sequence TutorialManager::StartTutorial() {
    Show(_tutorialStartCanvas, true);
    co_await Wait(kStartOverlaySeconds);
    Show(_tutorialStartCanvas, false);
    ViewTutorial1();
}

void TutorialManager::ViewTutorial1() {
    // The offset is subtracted here, whereas PointFromFirstItem adds it: a button at (400, 0) puts
    // the pointer at (330, -70). Both are local positions, so the two parents must share a frame.
    if (_nav1 && _rightButton) _nav1->transform.localPosition = _rightButton->gameObject().transform.localPosition - navOffset;
    PassThroughTo(_tutorial1Canvas, _rightButton ? &_rightButton->gameObject() : nullptr);
    Show(_tutorial1Canvas, true);
}

void TutorialManager::CloseTutorial1() {
    Show(_tutorial1Canvas, false);
    if (!_rightButton) return;
    // The call is kept in a member because Detach later needs the same target and operation to
    // find it. Without a right button the chain ends here.
    callTutorial2 = Handler("ViewTutorial2");
    _rightButton->onClick.push_back(callTutorial2);
}

void TutorialManager::ViewTutorial2() {
    // The stage still scrolls when this shows: the thing under the pointer counts at the moment of the tap.
    PassThroughTo(_tutorial2Canvas, nullptr, _nav2);
    Show(_tutorial2Canvas, true);
    detachTutorial2_ = true;
}

void TutorialManager::CloseTutorial2() {
    Show(_tutorial2Canvas, false);
    if (!_itemGetDialogCloseButton) return;
    // Tutorial 3 waits for the item dialog to close, since its pointer starts from an item that
    // must already be in the bar.
    callTutorial3 = Handler("ViewTutorial3");
    _itemGetDialogCloseButton->onClick.push_back(callTutorial3);
}

void TutorialManager::ViewTutorial3() {
    // With an empty bar this passes a null target and no pointer, and the overlay is still shown.
    PassThroughTo(_tutorial3Canvas, PointFromFirstItem(_nav3, kItemUseTarget));
    Show(_tutorial3Canvas, true);
    // Tutorial 3 belongs to one closing of the dialog; left attached, the handler would bring it
    // back on the next one.
    if (_itemGetDialogCloseButton) Detach(_itemGetDialogCloseButton->onClick, callTutorial3);
}

void TutorialManager::CloseTutorial3() {
    Show(_tutorial3Canvas, false);
    // The first tutorial is recorded only at the end of the chain, so a visit abandoned during
    // tutorial 1 or 2 does not mark it as watched from here.
    if (LevelHost* host = LevelHost::Current()) host->SetTutorialWatched(LevelTutorial::First);
}

// Shows nothing itself: tutorial 4 appears once the item dialog is closed.
void TutorialManager::StartTutorial2() {
    if (_itemGetDialogCloseButton) _itemGetDialogCloseButton->onClick.push_back(Handler("ViewTutorial4"));
}

void TutorialManager::ViewTutorial4() {
    PassThroughTo(_tutorial4Canvas, PointFromFirstItem(_nav4, kWearTarget));
    Show(_tutorial4Canvas, true);
}

void TutorialManager::CloseTutorial4() {
    Show(_tutorial4Canvas, false);
    if (LevelHost* host = LevelHost::Current()) host->SetTutorialWatched(LevelTutorial::Second);
}

GameObject* TutorialManager::PointFromFirstItem(GameObject* nav, Vec3 target) {
    GameObject* bar = gameObject().engine().FindByName("ItemBar", true);
    if (!nav || !bar || bar->children().empty()) {
        Log::Error("TutorialManager: no item in \"ItemBar\" to point at");
        return nullptr;
    }
    GameObject* first = bar->children().front();
    TweenSystem& tweens = gameObject().engine().tweens();
    // An earlier glide still running would keep overwriting the position set on the next line.
    tweens.Kill(*nav);
    // Adding the bar's position brings the item into the frame of the bar's parent: an item at
    // (10, 0) in a bar at (0, -300) gives (80, -230) with the default offset. The plain sum holds
    // only while the bar is neither scaled nor rotated.
    nav->transform.localPosition = first->transform.localPosition + bar->transform.localPosition + navOffset;
    tweens.MoveLocal(*nav, target, kGlideSeconds).SetDelay(kGlideDelay);
    return first;
}

}  // namespace MirvoEditor
