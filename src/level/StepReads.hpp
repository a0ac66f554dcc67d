// How many entries of each parameter list a step kind reads (entries past these are ignored).
#pragma once
#include "level/MirvoEvent.hpp"

namespace MirvoEditor {

struct StepReads {
    int ints = 0, floats = 0, strings = 0, vectors = 0, sprites = 0, clips = 0, colors = 0;
};

constexpr StepReads ReadsOf(MirvoEvent kind) {
    using E = MirvoEvent;
    switch (kind) {
        case E::オブジェクト生成:
        case E::オブジェクト削除:
        case E::アイテム取得:
        case E::アイテム削除:
        case E::オブジェクト反転:
        case E::ステージ変更:
        case E::アイテム合成:  // the result; the materials are the strings after it, there may be none
            return {.strings = 1};
        case E::オブジェクト移動: return {.ints = 1, .floats = 1, .strings = 1, .vectors = 1};
        case E::ゲームクリア:
        case E::ゲームオーバー: return {.sprites = 1};
        case E::イベント遅延:
        case E::フェードイン:
        case E::フェードアウト: return {.floats = 1};
        case E::ステート変更:
        case E::レイヤ変更:
        case E::レイキャスト: return {.ints = 1, .strings = 1};
        case E::音再生: return {.clips = 1};
        case E::オブジェクト回転: return {.floats = 2, .strings = 1};
        case E::アイテム分岐:
        case E::オブジェクト分岐: return {.ints = 3, .strings = 2};
        case E::ステート分岐: return {.ints = 4, .strings = 2};
        case E::プレイヤー分岐: return {.ints = 4, .strings = 1};
        case E::主人公ステート変更: return {.ints = 1};
        case E::別フロー呼び出し: return {.ints = 2, .strings = 1};
        case E::カラー変更: return {.strings = 1, .colors = 1};
        case E::主人公非表示:
        case E::主人公表示:
        case E::画面固定:
        case E::画面揺れ:
        case E::MAX: return {};
    }
    return {};
}

}  // namespace MirvoEditor
