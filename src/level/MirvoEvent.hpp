// The step kinds of a Work 2 event list, with the Japanese member names the authoring tool shows.
#pragma once
#include <string_view>

namespace MirvoEditor {

enum class MirvoEvent : int {
    オブジェクト生成 = 0,     // show an object
    オブジェクト移動 = 1,     // move an object
    オブジェクト削除 = 2,     // hide an object
    アイテム取得 = 3,         // get an item
    アイテム合成 = 4,         // combine items
    アイテム削除 = 5,         // remove an item
    ゲームクリア = 6,         // level cleared
    ゲームオーバー = 7,       // level failed
    イベント遅延 = 8,         // delay the next step
    ステート変更 = 9,         // change an object's state
    音再生 = 10,              // play a sound
    フェードイン = 11,        // fade in
    フェードアウト = 12,      // fade out
    主人公非表示 = 13,        // hide the protagonist
    主人公表示 = 14,          // show the protagonist
    レイヤ変更 = 15,          // change an object's layer
    オブジェクト反転 = 16,    // flip an object horizontally
    オブジェクト回転 = 17,    // rotate an object
    ステージ変更 = 18,        // go to a connected stage
    アイテム分岐 = 19,        // branch on an item in the bar
    オブジェクト分岐 = 20,    // branch on a shown object
    ステート分岐 = 21,        // branch on another object's state
    プレイヤー分岐 = 22,      // branch on the protagonist's state
    主人公ステート変更 = 23,  // change the protagonist's state
    画面固定 = 24,            // hide the stage-scroll buttons
    レイキャスト = 25,        // make an object tappable or tap-through
    別フロー呼び出し = 26,    // call another object's event list
    画面揺れ = 27,            // shake the stage
    カラー変更 = 28,          // recolour an object
    MAX = 29,                 // count of kinds; never a step
};

// True for 0 … MAX − 1: the values a stored step may carry.
constexpr bool IsStepKind(int value) { return value >= 0 && value < static_cast<int>(MirvoEvent::MAX); }

// The member's name ("オブジェクト生成"), "MAX" for MAX, empty for a value outside the enumeration.
std::string_view MemberName(MirvoEvent kind);

// The branch kinds are the members whose name contains "分岐".
bool IsBranch(MirvoEvent kind);
}  // namespace MirvoEditor
