// The Work 2 level scene's controller: level start, the event-flow runner with its lock and step guard,
// item drops, stage scrolls, clear, fail, retry, next level, connected stages and the hint panel.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/EventResourceContainer.hpp"
#include "level/ItemClamper.hpp"
#include "level/LevelHost.hpp"
#include "level/LevelData.hpp"
#include "platform/Component.hpp"
#include "platform/RunState.hpp"

class GameObject;
class Image;

namespace MirvoEditor {

class UIHandler;
class PlayerObject;
class StageObject;
class ItemObject;
class StageItemData;

class LevelManager : public Component {
public:
    static constexpr std::string_view kTypeName = "LevelManager";
    std::string_view TypeName() const override { return kTypeName; }
    // The component type and its bound operations.
    static void Register();

    // Once more steps than this have run in one flow, the guard empties its queue.
    static constexpr int kMaxFlowSteps = 100;

    // Carried across scene loads, kept by the run.
    struct CarryOver {
        int LevelNumber = -1;                     // index into GameData.levelDatas of the level to play
        int connectLevelNumber = 1;               // part of a chain of connected stages (1 = the first)
        std::optional<LevelData> _nextLevelData;  // a connected stage for the next scene start
    };
    static int& LevelNumber() { return RunState::Current().Part<CarryOver>().LevelNumber; }
    static int& connectLevelNumber() { return RunState::Current().Part<CarryOver>().connectLevelNumber; }
    static std::optional<LevelData>& _nextLevelData() { return RunState::Current().Part<CarryOver>()._nextLevelData; }

    LevelData _levelData;  // the level being played, as authored
    // Scene elements, set from the scene file by object path.
    GameObject* _itemBar = nullptr;
    GameObject* _uiCanvas = nullptr;
    GameObject* _stage = nullptr;
    GameObject* error_Panel = nullptr;
    UIHandler* _uiHandler = nullptr;
    // Built at start.
    PlayerObject* _player = nullptr;
    std::vector<StageObject*> _objects;  // authoring order
    std::vector<ItemObject*> _items;     // authoring order, shown or not
    ItemClamper _itemClamper;
    float _stageMoveTime = 0.3f;
    bool _isGameStart = false;
    bool _isPlayingEvent = false;  // the flow lock: a flow or a stage scroll is running
    bool _isGameEnd = false;
    bool _isConnectStage = false;

    UIHandler* UiHandler() const { return _uiHandler; }
    PlayerObject* Player() const { return _player; }
    const std::vector<StageObject*>& Objects() const { return _objects; }
    const std::vector<ItemObject*>& Items() const { return _items; }

    // Starts running `steps` unless a flow runs or the item capacity check refuses; the steps must
    // outlive the flow (they live in the level's private copy). Steps up to the first delay run before
    // this returns.
    bool OnPlayEventFlow(const std::vector<EventResourceContainer>& steps, std::function<void()> endCallback = {});
    // Runs a list the player started with a tap or a drop at `point`: a list that shows nothing answers
    // with the "?" there once it has run. A tap that starts nothing (no list) answers at once while no
    // flow runs.
    bool PlayAnsweredFlow(const std::vector<EventResourceContainer>& steps, Vec2 point);
    void AnswerUnchangedTap(Vec2 point);
    // Offers a released item to what lies under the pointer, front to back, until one accepts; a refused
    // item wiggles back, with the "?" over what refused it.
    void UseItem(const StageItemData& item);
    // Hides the first item of the bar with the item's name.
    void ItemDestroy(const StageItemData& item);
    void GameClear(const Image* image);
    void GameOver(const Image* image);
    // Plays the level at "LevelDatas/<path>" as the next part of the chain.
    void NextConnectStage(const std::string& path);
    // The item window, only once the start steps have finished.
    void GetItem(const Image* image);
    void GetCombineItem(const Image* image);
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    void ViewPlayer();
    void HidePlayer();
    void AncharStage();
    // Drawing order: highest `_layer` at the back, ties in list order; only stage objects move.
    void SortObjects(const std::vector<StageObject*>& list);
    bool IsLastStage() const;
    bool IsSpecialStage(int n) const { return n == _levelData._stageNumber; }

    // Bound to the level scene's buttons.
    void MoveStage(std::string direction);
    void MoveStageEvent();
    void GameRetry(bool playAD);
    void NextStage();
    void GameExit();
    void CloseWindow();
    void ChangeUIActive(GameObject* element);
    void TrackingHint();
    void TrackingAnswer();
    void OpenRecommend();

    void Start() override;
    void Update() override;
    // A level left while a flow or a scroll runs ends with the flow lock given back.
    void OnDestroy() override;
    void Fields(FieldVisitor& f) override;

private:
    // Takes or frees the flow lock; the trace shows each change, so automated play can bound how long it is held.
    void SetFlowLock(bool locked);
    // Picks the level; false when there is none to build.
    bool LoadLevelData();
    void BuildLevel();
    Sequence RunEventFlow(EventQueue queue, std::function<void()> endAction);
    void TrackingView(std::string_view what);
    void ToggleElement(GameObject& element);
    // Leaves the level scene through the installed host.
    void Exit(LevelExit exit, bool throughLoading);
    // The hint video was watched: open the hint, and from the second video on grant the answer too.
    void OnHintVideoWatched(GameObject& hintPanel);

    LevelData _playingLevel;  // private deep copy of _levelData; objects and running steps point into it
    bool _flowShowedSomething = false;  // the running flow has shown, hidden, moved or changed something
};

}  // namespace MirvoEditor
