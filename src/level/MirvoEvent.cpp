// Member names of the step kinds.
#include "level/MirvoEvent.hpp"

#include <array>

namespace MirvoEditor {

namespace {
constexpr std::array<std::string_view, static_cast<size_t>(MirvoEvent::MAX) + 1> kNames = {
    "オブジェクト生成", "オブジェクト移動", "オブジェクト削除", "アイテム取得", "アイテム合成",
    "アイテム削除", "ゲームクリア", "ゲームオーバー", "イベント遅延", "ステート変更",
    "音再生", "フェードイン", "フェードアウト", "主人公非表示", "主人公表示",
    "レイヤ変更", "オブジェクト反転", "オブジェクト回転", "ステージ変更", "アイテム分岐",
    "オブジェクト分岐", "ステート分岐", "プレイヤー分岐", "主人公ステート変更", "画面固定",
    "レイキャスト", "別フロー呼び出し", "画面揺れ", "カラー変更", "MAX",
};
}  // namespace

std::string_view MemberName(MirvoEvent kind) {
    const int value = static_cast<int>(kind);
    if (value < 0 || value >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<size_t>(value)];
}

bool IsBranch(MirvoEvent kind) { return MemberName(kind).find("分岐") != std::string_view::npos; }

}  // namespace MirvoEditor
