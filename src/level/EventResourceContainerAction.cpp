// A step's Action: the one table from step kind to the operation that performs it.
#include <array>

#include "level/EventResourceContainer.hpp"
#include "level/EventSteps.hpp"

namespace MirvoEditor {

namespace {
using StepOperation = void (*)(StepContext&);

constexpr std::array<StepOperation, static_cast<size_t>(MirvoEvent::MAX)> kOperations = {
    Steps::Spawn,              // 0  オブジェクト生成: show an object
    Steps::Translate,          // 1  オブジェクト移動: move an object, at once or over time
    Steps::Destroy,            // 2  オブジェクト削除: hide an object
    Steps::GetItem,            // 3  アイテム取得: an item enters the bar
    Steps::Combine,            // 4  アイテム合成: materials in the bar become the result
    Steps::ItemDestroy,        // 5  アイテム削除: an item leaves the bar
    Steps::GameClear,          // 6  ゲームクリア: the level is cleared
    Steps::GameOver,           // 7  ゲームオーバー: the level is failed
    Steps::Delay,              // 8  イベント遅延: the runner waits before the next step
    Steps::PhaseChange,        // 9  ステート変更: an object changes state
    Steps::PlaySound,          // 10 音再生: one sound effect
    Steps::FadeIn,             // 11 フェードイン: the fade overlay clears
    Steps::FadeOut,            // 12 フェードアウト: the fade overlay darkens
    Steps::HidePlayer,         // 13 主人公非表示: hide the protagonist
    Steps::ViewPlayer,         // 14 主人公表示: show the protagonist
    Steps::ChangeLayer,        // 15 レイヤ変更: an object's layer, then the drawing order again
    Steps::InversionObject,    // 16 オブジェクト反転: mirror an object
    Steps::RotateObject,       // 17 オブジェクト回転: turn an object by an angle
    Steps::ChangeStage,        // 18 ステージ変更: on to a connected stage
    Steps::BranchItem,         // 19 アイテム分岐: on whether an item is in the bar
    Steps::BranchObject,       // 20 オブジェクト分岐: on whether an object is shown
    Steps::BranchState,        // 21 ステート分岐: on another object's state
    Steps::BranchPlayer,       // 22 プレイヤー分岐: on the protagonist's state
    Steps::ChangePlayerState,  // 23 主人公ステート変更: the protagonist changes state
    Steps::AncharStage,        // 24 画面固定: hide the stage-scroll buttons
    Steps::RayCast,            // 25 レイキャスト: an object takes taps or lets them through
    Steps::CallOtherFlow,      // 26 別フロー呼び出し: run another object's event list in this flow
    Steps::ShakeCam,           // 27 画面揺れ: shake the stage
    Steps::ChangeColor,        // 28 カラー変更: recolour an object
};
}  // namespace

void EventResourceContainer::Action(LevelManager& levelManager, float& delay, EventQueue& queue) const {
    const int kind = static_cast<int>(_event);
    if (!IsStepKind(kind)) return;
    StepContext context{levelManager, *this, delay, queue};
    kOperations[static_cast<size_t>(kind)](context);
}

}  // namespace MirvoEditor
