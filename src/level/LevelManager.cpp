// The level manager: level start, the event-flow runner, drops, scrolls, the level's end and the
// ways out of the level scene.
#include "level/LevelManager.hpp"

#include <algorithm>
#include <string>

#include "level/EventValidator.hpp"
#include "level/IItemUseObject.hpp"
#include "level/ItemObject.hpp"
#include "level/LevelHost.hpp"
#include "level/LevelGenerater.hpp"
#include "level/LevelLoader.hpp"
#include "level/PlayerObject.hpp"
#include "level/StageObject.hpp"
#include "level/StepKinds.hpp"
#include "level/UIHandler.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/TapReaction.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/PointerInput.hpp"
#include "platform/Trace.hpp"
#include "publisher/StageFlow.hpp"
#include "publisher/VashelUtils.hpp"
#include "widgets/RewardButton.hpp"

namespace MirvoEditor {

namespace {
// Runs one visit to the level scene. Start picks the level record, BuildLevel copies it, builds
// the scene from the copy and plays the start steps; after that, flows, item drops and scrolls act
// on it until the level ends or is left. The lock _isPlayingEvent ties these together: while a
// flow or scroll holds it, another is refused. The level index, the connected-stage counter and
// the pending connected level are left behind for the manager of the next scene, whose Start reads
// them. Exit hands the change of scene to the installed host.
constexpr int kBeforeFinalLevel = 29;  // its next button leads to the final level's opening
// Compared with the record's _stageNumber, not with the list index in LevelNumber().
constexpr int kFinalLevel = 30;        // its clear leads to the ending
// ChangeUIActive compares names with this, so the scene object must be called exactly so for its
// opening to go through the hint video.
constexpr std::string_view kHintPanel = "Panel_Hint";
}  // namespace

// The bound names are plain strings: renaming a method does not change them, and whatever looks a
// method up by name needs the string.
void LevelManager::Register() {
    ComponentTypes::Register<LevelManager>()
        .Bind("MoveStage", &LevelManager::MoveStage)
        .Bind("GameRetry", &LevelManager::GameRetry)
        .Bind("NextStage", &LevelManager::NextStage)
        .Bind("GameExit", &LevelManager::GameExit)
        .Bind("CloseWindow", &LevelManager::CloseWindow)
        .Bind("ChangeUIActive", &LevelManager::ChangeUIActive)
        .Bind("TrackingHint", &LevelManager::TrackingHint)
        .Bind("TrackingAnswer", &LevelManager::TrackingAnswer)
        .Bind("OpenRecommend", &LevelManager::OpenRecommend);
}

void LevelManager::Fields(FieldVisitor& f) {
    f.Field("_itemBar", _itemBar);
    f.Field("_uiCanvas", _uiCanvas);
    f.Field("_stage", _stage);
    f.Field("error_Panel", error_Panel);
    f.Field("_uiHandler", _uiHandler);
    f.Field("_stageMoveTime", _stageMoveTime);
}


// ---- scene start ----

void LevelManager::Start() {
    // Without a level nothing is built and no start flow runs; LoadLevelData has logged the
    // reason.
    if (!LoadLevelData()) return;
    BuildLevel();
}

bool LevelManager::LoadLevelData() {
    // A pending connected level takes precedence over LevelNumber(). It is moved out and cleared,
    // so the next load of the scene, for instance after GameRetry, goes back to the level at
    // LevelNumber().
    if (_nextLevelData()) {
        _levelData = std::move(*_nextLevelData());
        _nextLevelData().reset();
        _isConnectStage = true;
        return true;
    }
    // -1 stands for no level chosen. It is tested before the host, so this case gives an info line
    // and not an error.
    if (LevelNumber() == -1) {
        Log::Info("ステージが設定されていません。");
        return false;
    }
    const LevelHost* host = LevelHost::Current();
    if (!host) {
        Log::Error("LevelManager: no GameManager holds the game data, so level " + std::to_string(LevelNumber()) +
                   " cannot be played");
        return false;
    }
    const int count = host->LevelCount();
    if (LevelNumber() == 0 && count == 0) {
        Log::Info("ステージ何もありません");
        return false;
    }
    // With 30 levels the indices 0 to 29 pass. The test must come before the load, because
    // LevelLoader leaves the range to its caller.
    if (LevelNumber() < 0 || LevelNumber() >= count) {
        Log::Error("LevelManager: LevelNumber " + std::to_string(LevelNumber()) + " is not an index of the " +
                   std::to_string(count) + " levels of the game data");
        return false;
    }
    _levelData = LevelLoader::Load(LevelNumber());
    StageFlow::Enter(StageFlow::kWork2, _levelData._stageNumber);
    return true;
}

void LevelManager::BuildLevel() {
    // Steps and objects change inside the copy (layers, bound branches); the authored level never does.
    _playingLevel = _levelData;
    const std::string scene = gameObject().engine().activeSceneName();
    const auto require = [&](GameObject* element, std::string_view field) {
        if (!element) Log::Error("scene \"" + scene + "\": LevelManager." + std::string(field) + " is not set");
        return element != nullptr;
    };
    if (require(_stage, "_stage")) LevelGenerater::GenerateBackGround(_playingLevel, *_stage);
    if (require(_uiCanvas, "_uiCanvas")) LevelGenerater::GeneratePlayer(_playingLevel, *_uiCanvas, _player);
    // No message of its own, since a missing _stage was logged above.
    if (_stage)
        LevelGenerater::GenerateObjects(_playingLevel._stageObjects, _objects, *_stage, *this,
                                        _playingLevel._stageColor);
    if (require(_itemBar, "_itemBar")) LevelGenerater::GenerateItems(_playingLevel, _items, *_itemBar, *this);

    StageFlow::Begin(StageFlow::kWork2, _levelData._stageNumber);
    if (_uiHandler) _uiHandler->Initialize(_levelData);
    SortObjects(_objects);
    // _playingLevel is a member, so the steps stay alive while the flow waits. The flag is set
    // when the flow ends, also for an empty list; until then Update leaves the item bar alone and
    // AnswerUnchangedTap does nothing.
    OnPlayEventFlow(_playingLevel._startEventContainers, [this] { _isGameStart = true; });
}

// ---- the event-flow runner ----

bool LevelManager::OnPlayEventFlow(const std::vector<EventResourceContainer>& steps,
                                   std::function<void()> endCallback) {
    if (_isPlayingEvent) return false;
    // Returns true when the flow may run, contrary to its name. Both refusals come before the lock
    // is taken, so neither leaves anything to undo.
    if (!EventValidator::EventCantRunning(steps, _items)) return false;
    SetFlowLock(true);
    EventQueue queue;
    // The queue holds pointers, not copies: the step list must outlive the flow and must not be
    // reallocated while it runs.
    for (const EventResourceContainer& step : steps) queue.push_back(&step);
    StartSequence(RunEventFlow(std::move(queue), [this, endCallback = std::move(endCallback)] {
        // Called while the lock is still held, so a flow started from the callback would be
        // refused.
        if (endCallback) endCallback();
        SetFlowLock(false);
    }));
    return true;
}

// Both parameters are taken by value because the coroutine outlives the call when it waits;
// references to the caller's locals would dangle.
Sequence LevelManager::RunEventFlow(EventQueue queue, std::function<void()> endAction) {
    int count = 0;
    _flowShowedSomething = false;
    while (!queue.empty()) {
        const EventResourceContainer* step = queue.front();
        // Removed before Action runs, so what a branch or call does to the queue concerns the
        // steps still to come.
        queue.pop_front();
        const MirvoEvent kind = step->Event();
        // The range test comes first to keep an unknown number away from StepKindOf. An unknown
        // kind counts as having shown something, so it brings no puzzled answer.
        if (!IsStepKind(static_cast<int>(kind)) || !StepKindOf(kind).showsNothing) _flowShowedSomething = true;
        float delay = 0;
        step->Action(*this, delay, queue);
        // With a delay of 0 the next step follows without a wait.
        if (delay != 0) co_await Wait(delay);
        // Counts the steps that branches and calls add as well, which is what stops a loop. The
        // step that crosses the limit has already acted. Clearing the queue ends the loop in the
        // normal way, so endAction still runs and frees the lock.
        if (++count > kMaxFlowSteps) {
            Log::Error(
                "なんらかの原因でイベントが100以上続いているため中断します\n分岐でループしている可能性があります");
            queue.clear();
        }
    }
    endAction();
}

bool LevelManager::PlayAnsweredFlow(const std::vector<EventResourceContainer>& steps, Vec2 point) {
    // The callback runs before the lock is released, so _flowShowedSomething still describes this
    // flow. An empty list shows nothing and gets the answer too; a refused flow gets none.
    return OnPlayEventFlow(steps, [this, point] {
        if (!_flowShowedSomething) AnswerUnchangedTap(point);
    });
}

void LevelManager::AnswerUnchangedTap(Vec2 point) {
    if (_isGameStart && !_isGameEnd) TapReaction::Puzzled(gameObject().engine(), point);
}

// Items received during the start steps get their place in the bar only after that flow, once
// _isGameStart is set.
void LevelManager::Update() {
    // A held item stays under the pointer only while the button is down and nothing runs.
    if (!_isGameEnd && _isGameStart && (_isPlayingEvent || !gameObject().engine().input().held()))
        _itemClamper.Update(_items);
}

void LevelManager::OnDestroy() {
    // Ends the lock of an unfinished flow or scroll, so that the trace does not stop at a locked
    // entry.
    if (_isPlayingEvent) SetFlowLock(false);
}

void LevelManager::SetFlowLock(bool locked) {
    _isPlayingEvent = locked;
    Trace::Emit("flow", {{"locked", locked}});
}

// ---- stage scroll ----

void LevelManager::MoveStage(std::string direction) {
    if (_isPlayingEvent) return;
    if (!_uiHandler || !_stage) {
        Log::Error("LevelManager.MoveStage: the scene sets no _uiHandler or _stage to scroll");
        return;
    }
    SetFlowLock(true);
    // The scroll reports back later, when this manager may be gone; the handle turns that late
    // call into nothing.
    _uiHandler->MoveStage(
        [self = Handle<LevelManager>(this)] {
            if (self) self->MoveStageEvent();
        },
        _stage, _stageMoveTime, std::move(direction));
}

void LevelManager::MoveStageEvent() {
    // Released first, as OnPlayEventFlow would refuse a flow started from an object's MoveStage
    // below.
    SetFlowLock(false);
    // Collected before the first call, so an object shown or hidden by another's MoveStage does
    // not change who is told.
    std::vector<StageObject*> shown;
    for (StageObject* object : _objects)
        if (object->activeSelf()) shown.push_back(object);
    for (StageObject* object : shown) object->MoveStage(*_stage, object->gameObject().transform.localPosition);
}

// ---- items ----

void LevelManager::UseItem(const StageItemData& item) {
    PointerInput& input = gameObject().engine().input();
    std::vector<GameObject*> hits;
    input.RaycastAll(input.position(), hits);
    bool offered = false;
    // Offers the item to the hits in raycast order and stops at the first that accepts. offered
    // remembers that something could take items, even if it refused.
    for (GameObject* hit : hits) {
        auto* acceptor = hit->GetComponent<IItemUseObject>();
        offered = offered || acceptor;
        if (!acceptor || !acceptor->UseItem(item)) continue;
        if (item._isDisposable) ItemDestroy(item);
        return;
    }
    // Reached when nothing accepted. The item in the bar reacts in either case; the puzzled answer
    // at the pointer needs a target that refused, so a drop on empty ground does not bring it.
    for (ItemObject* object : _items)
        if (object->gameObject().name() == item._name) TapReaction::Refused(object->gameObject());
    if (offered && !_isPlayingEvent) AnswerUnchangedTap(input.position());
}

void LevelManager::ItemDestroy(const StageItemData& item) {
    for (ItemObject* object : _items) {
        if (object->gameObject().name() == item._name) {
            // Hidden, not deleted, so the pointers in _items stay valid; the bar layout skips it
            // and the items after it move up.
            object->SetActive(false);
            return;
        }
    }
}

void LevelManager::GetItem(const Image* image) {
    // Items given by the start steps are not announced, because _isGameStart is still false then.
    if (_isGameStart && _uiHandler) _uiHandler->GetItem(image);
}

void LevelManager::GetCombineItem(const Image* image) {
    if (_uiHandler) _uiHandler->GetCombineItem(image);
}

// ---- presentation ----

void LevelManager::FadeIn(float seconds) {
    if (_uiHandler) _uiHandler->FadeIn(seconds);
}

void LevelManager::FadeOut(float seconds) {
    if (_uiHandler) _uiHandler->FadeOut(seconds);
}

void LevelManager::ViewPlayer() {
    if (_player) _player->gameObject().SetActive(true);
}

void LevelManager::HidePlayer() {
    if (_player) _player->gameObject().SetActive(false);
}

void LevelManager::AncharStage() {
    if (_uiHandler) _uiHandler->AncharStage();
}

void LevelManager::SortObjects(const std::vector<StageObject*>& list) {
    // Sorts a copy, so the caller's list keeps its order. Higher layers go first and each object
    // in turn becomes the last sibling, which leaves the lowest layer in front. For A, B, C on
    // layers 9, 0, 9 the result is A, C, B; the stable sort keeps A before C.
    std::vector<StageObject*> order(list);
    std::stable_sort(order.begin(), order.end(), [](const StageObject* a, const StageObject* b) {
        return a->ObjectData()._layer > b->ObjectData()._layer;
    });
    for (StageObject* object : order) object->gameObject().SetAsLastSibling();
}

bool LevelManager::IsLastStage() const {
    const LevelHost* host = LevelHost::Current();
    // Stage numbers count from 1 here: with 12 levels, stage 12 is the last. Without a host the
    // answer is false.
    return host && _levelData._stageNumber == host->LevelCount();
}

// ---- the level's end ----

void LevelManager::GameClear(const Image* image) {
    const int n = _levelData._stageNumber;
    StageFlow::Clear(StageFlow::kWork2, n, [this, n] {
        _isGameEnd = true;
        connectLevelNumber() = 1;
        if (LevelHost* host = LevelHost::Current()) host->SaveProgress(n);
    });
    // Leaves before the clear windows, so the final level shows neither of them, even when it is
    // also the last of the list.
    if (n == kFinalLevel) {
        Exit(LevelExit::Ending, false);
        return;
    }
    if (!_uiHandler) return;
    if (IsLastStage()) {
        _uiHandler->GameClearLastStage(image);
    } else {
        _uiHandler->GameClear(image);
    }
}

void LevelManager::GameOver(const Image* image) {
    // Stops the bar layout in Update and the puzzled answers.
    _isGameEnd = true;
    StageFlow::Fail(StageFlow::kWork2, _levelData._stageNumber);
    if (_uiHandler) _uiHandler->GameOver(image);
}

// ---- ways out of the level scene ----

void LevelManager::GameRetry(bool playAD) {
    // Leaves LevelNumber() and the hint count as they are, so a retry keeps the hints already
    // watched.
    StageFlow::Retry(playAD);
    Exit(LevelExit::Level, true);
}

void LevelManager::GameExit() {
    connectLevelNumber() = 1;
    if (LevelHost* host = LevelHost::Current()) host->SetTipCount(0);
    Exit(LevelExit::Select, false);
}

void LevelManager::NextStage() {
    // Must come before the exits, since the reloaded level scene reads the new index.
    ++LevelNumber();
    const int count = LevelHost::Current() ? LevelHost::Current()->LevelCount() : 0;
    // Tested before the stage number: if the list ended at stage 29, index 28 would become 29,
    // equal to the count, and lead to the stage select instead of the final opening.
    if (LevelNumber() == count) {
        GameExit();
    } else if (_levelData._stageNumber == kBeforeFinalLevel) {
        Exit(LevelExit::FinalOpening, false);
    } else {
        GameRetry(false);
    }
    // Still runs after the exits above, because the host changes the scene at the end of the
    // frame. It gives the next level a fresh hint count.
    if (LevelHost* host = LevelHost::Current()) host->SetTipCount(0);
}

void LevelManager::NextConnectStage(const std::string& path) {
    // Loaded before anything changes, so a missing stage leaves the counter and the pending level
    // alone and play goes on.
    std::optional<LevelData> level = LevelLoader::Load(path);
    if (!level) {
        Log::Error("指定したステージが存在しません");
        return;
    }
    ++connectLevelNumber();
    _nextLevelData() = std::move(level);
    Exit(LevelExit::Level, false);
}

// ---- interface buttons ----

void LevelManager::CloseWindow() {
    if (_uiHandler) _uiHandler->CloseWindow();
}

void LevelManager::ToggleElement(GameObject& element) {
    if (_uiHandler) {
        _uiHandler->ActiveChangeObject(&element);
    } else {
        element.SetActive(!element.activeSelf());
    }
}

void LevelManager::ChangeUIActive(GameObject* element) {
    if (!element) return;
    // Only opening the hint panel costs a video; closing it takes the ordinary path below.
    if (element->name() == kHintPanel && !element->activeSelf()) {
        // The video answers after it closed: the level scene may be gone by then.
        const Handle<LevelManager> self(this);
        const Handle<GameObject> hintPanel(element);
        StageFlow::HintVideo(
            [self, hintPanel] {
                if (self && hintPanel) self->OnHintVideoWatched(*hintPanel);
            },
            [self] {
                if (self && self->error_Panel) self->error_Panel->SetActive(true);
            });
        return;
    }
    if (_isPlayingEvent) return;
    ToggleElement(*element);
}

void LevelManager::OnHintVideoWatched(GameObject& hintPanel) {
    if (!_isPlayingEvent) ToggleElement(hintPanel);
    LevelHost* host = LevelHost::Current();
    if (!host) return;
    // The first hint video opens the hint; every later one also grants the answer.
    if (host->TipCount() != 0) {
        // The answer is granted through the answer button's own reward calls. The count is not
        // raised again, and a missing handler, image or button means nothing is granted.
        RewardButton* answer = _uiHandler && _uiHandler->_watchVideoAnswerImage
                                   ? _uiHandler->_watchVideoAnswerImage->gameObject().GetComponent<RewardButton>()
                                   : nullptr;
        if (answer) RunCalls(answer->OnReward);
    } else {
        // Goes from 0 to 1, which sends the next video of this visit down the other path. GameExit
        // and NextStage set it back to 0.
        host->SetTipCount(host->TipCount() + 1);
    }
}

void LevelManager::TrackingHint() { TrackingView("ViewHint"); }

void LevelManager::TrackingAnswer() { TrackingView("ViewAnswer"); }

void LevelManager::TrackingView(std::string_view what) {
    // A level from the list reports 0. GameClear and GameExit reset the counter to 1 and
    // NextConnectStage raises it, so the first connected stage after a reset reports 2.
    StageFlow::Viewed(StageFlow::kWork2, what, _levelData._stageNumber, _isConnectStage ? connectLevelNumber() : 0);
}

void LevelManager::OpenRecommend() { VashelUtils::OpenMoreGames(); }

void LevelManager::Exit(LevelExit exit, bool throughLoading) {
    if (LevelHost* host = LevelHost::Current()) {
        host->Open(exit, throughLoading);
    } else {
        Log::Error("LevelManager: no game installed to leave the level scene");
    }
}

}  // namespace MirvoEditor
