// The table of step kinds.
#include "level/StepKinds.hpp"

#include <cassert>

#include "level/EventSteps.hpp"

namespace MirvoEditor {

namespace {
using E = MirvoEvent;
using C = StepCheck;
using Ints = std::vector<int>;
using Floats = std::vector<float>;
using Strings = std::vector<std::string>;

constexpr StepKindTable kTable = {{
    // kind, member name, menu label, menu row, start step, operation, reads, defaults, check
    {E::オブジェクト生成, "オブジェクト生成", "オブジェクト生成", 0, true, Steps::Spawn,  // show an object
     {.strings = 1}, [] { return StepDefaults{.strings = Strings{""}}; }, C::Object},
    {E::オブジェクト移動, "オブジェクト移動", "オブジェクト移動", 1, true, Steps::Translate,  // move it, at once or over time
     {.ints = 1, .floats = 1, .strings = 1, .vectors = 1},
     [] { return StepDefaults{.ints = Ints{0}, .floats = Floats{1.0f}, .strings = Strings{""}, .vectors = std::vector<Vec2>{{0, 0}}}; }, C::Object},
    {E::オブジェクト削除, "オブジェクト削除", "オブジェクト削除", 3, true, Steps::Destroy,  // hide an object
     {.strings = 1}, [] { return StepDefaults{.strings = Strings{""}}; }, C::Object},
    {E::アイテム取得, "アイテム取得", "アイテム取得", 7, true, Steps::GetItem,  // an item enters the bar
     {.strings = 1}, [] { return StepDefaults{.strings = Strings{""}}; }, C::Item},
    // Materials in the bar become the result: reads the result; the materials are the strings after it.
    {E::アイテム合成, "アイテム合成", "アイテム合成", 8, true, Steps::Combine,
     {.strings = 1}, [] { return StepDefaults{.strings = Strings{"", "", ""}}; }, C::EveryItem},
    {E::アイテム削除, "アイテム削除", "アイテム削除", 9, true, Steps::ItemDestroy,  // an item leaves the bar
     {.strings = 1}, [] { return StepDefaults{.strings = Strings{""}}; }, C::Item},
    {E::ゲームクリア, "ゲームクリア", "ゲームクリア", 14, false, Steps::GameClear,  // the level is cleared
     {.sprites = 1}, [] { return StepDefaults{.sprites = std::vector<const Image*>{nullptr}}; }, C::None},
    {E::ゲームオーバー, "ゲームオーバー", "ゲームオーバー", 15, false, Steps::GameOver,  // the level is failed
     {.sprites = 1}, [] { return StepDefaults{.sprites = std::vector<const Image*>{nullptr}}; }, C::None},
    {E::イベント遅延, "イベント遅延", "イベント遅延", 16, true, Steps::Delay,  // the runner waits before the next step
     {.floats = 1}, [] { return StepDefaults{.floats = Floats{1.0f}}; }, C::None, true},
    {E::ステート変更, "ステート変更", "ステート変更", 5, true, Steps::PhaseChange,  // an object changes state
     {.ints = 1, .strings = 1}, [] { return StepDefaults{.ints = Ints{0}, .strings = Strings{""}}; }, C::ObjectState},
    {E::音再生, "音再生", "音再生", 17, true, Steps::PlaySound,  // one sound effect
     {.clips = 1}, [] { return StepDefaults{.clips = Strings{""}}; }, C::None, true},
    {E::フェードイン, "フェードイン", "フェードイン", 18, true, Steps::FadeIn,  // the fade overlay clears
     {.floats = 1}, [] { return StepDefaults{.floats = Floats{1.0f}}; }, C::None},
    {E::フェードアウト, "フェードアウト", "フェードアウト", 19, true, Steps::FadeOut,  // the fade overlay darkens
     {.floats = 1}, [] { return StepDefaults{.floats = Floats{1.0f}}; }, C::None},
    {E::主人公非表示, "主人公非表示", "主人公非表示", 20, true, Steps::HidePlayer,  // hide the protagonist
     {}, [] { return StepDefaults{}; }, C::None},
    {E::主人公表示, "主人公表示", "主人公表示", 21, true, Steps::ViewPlayer,  // show the protagonist
     {}, [] { return StepDefaults{}; }, C::None},
    {E::レイヤ変更, "レイヤ変更", "レイヤー変更", 6, true, Steps::ChangeLayer,  // an object's layer, then the drawing order
     {.ints = 1, .strings = 1}, [] { return StepDefaults{.ints = Ints{0}, .strings = Strings{""}}; }, C::Object},
    {E::オブジェクト反転, "オブジェクト反転", "オブジェクト反転", 4, true, Steps::InversionObject,  // mirror an object
     {.strings = 1}, [] { return StepDefaults{.strings = Strings{""}}; }, C::Object},
    {E::オブジェクト回転, "オブジェクト回転", "オブジェクト回転", 2, true, Steps::RotateObject,  // turn an object
     {.floats = 2, .strings = 1}, [] { return StepDefaults{.floats = Floats{0.0f, 0.0f}, .strings = Strings{""}}; }, C::Object},
    {E::ステージ変更, "ステージ変更", "ステージ変更", 23, true, Steps::ChangeStage,  // on to a connected stage
     {.strings = 1}, [] { return StepDefaults{.strings = Strings{""}}; }, C::Stage},
    {E::アイテム分岐, "アイテム分岐", "条件分岐/アイテム分岐", 10, false, Steps::BranchItem,  // on an item in the bar
     {.ints = 3, .strings = 2}, [] { return StepDefaults{.ints = Ints{0, 0, 0}, .strings = Strings{"", ""}}; }, C::BranchOnItemOrObject, true},
    {E::オブジェクト分岐, "オブジェクト分岐", "条件分岐/オブジェクト", 11, false, Steps::BranchObject,  // on a shown object
     {.ints = 3, .strings = 2}, [] { return StepDefaults{.ints = Ints{0, 0, 0}, .strings = Strings{"", ""}}; }, C::BranchOnItemOrObject, true},
    {E::ステート分岐, "ステート分岐", "条件分岐/ステート", 12, false, Steps::BranchState,  // on another object's state
     {.ints = 4, .strings = 2}, [] { return StepDefaults{.ints = Ints{0, 0, 0, 0}, .strings = Strings{"", ""}}; }, C::BranchOnState, true},
    {E::プレイヤー分岐, "プレイヤー分岐", "条件分岐/プレイヤー", 13, false, Steps::BranchPlayer,  // on the protagonist's state
     {.ints = 4, .strings = 1}, [] { return StepDefaults{.ints = Ints{0, 0, 0, 0}, .strings = Strings{""}}; }, C::BranchOnPlayer, true},
    {E::主人公ステート変更, "主人公ステート変更", "主人公ステート変更", 22, true, Steps::ChangePlayerState,  // the protagonist changes state
     {.ints = 1}, [] { return StepDefaults{.ints = Ints{0}}; }, C::PlayerState},
    {E::画面固定, "画面固定", "画面固定", 24, true, Steps::AncharStage,  // hide the stage-scroll buttons
     {}, [] { return StepDefaults{}; }, C::None},
    {E::レイキャスト, "レイキャスト", "レイキャスト", 25, true, Steps::RayCast,  // an object takes taps or lets them through
     {.ints = 1, .strings = 1}, [] { return StepDefaults{.ints = Ints{0}, .strings = Strings{""}}; }, C::Object, true},
    {E::別フロー呼び出し, "別フロー呼び出し", "別フロー呼び出し", 26, false, Steps::CallOtherFlow,  // run another object's list here
     {.ints = 2, .strings = 1}, [] { return StepDefaults{.ints = Ints{0, 0}, .strings = Strings{""}}; }, C::CallFlow, true},
    {E::画面揺れ, "画面揺れ", "画面揺れ", 27, false, Steps::ShakeCam,  // shake the stage
     {}, [] { return StepDefaults{}; }, C::None},
    {E::カラー変更, "カラー変更", "カラー変更", 28, true, Steps::ChangeColor,  // recolour an object
     {.strings = 1, .colors = 1}, [] { return StepDefaults{.strings = Strings{""}, .colors = std::vector<Color>{Color::White()}}; }, C::Object},
}};

// Row i holds the kind of value i, as StepKindOf reads it.
constexpr bool RowsInKindOrder() {
    for (size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<size_t>(kTable[i].kind) != i) return false;
    return true;
}
static_assert(RowsInKindOrder(), "the step-kind table's rows must follow the order of MirvoEvent's values");
}  // namespace

const StepKindTable& StepKinds() { return kTable; }

const StepKind& StepKindOf(MirvoEvent kind) {
    assert(IsStepKind(static_cast<int>(kind)));
    return kTable[static_cast<size_t>(kind)];
}

}  // namespace MirvoEditor
