// Default parameter lists per step kind and the authoring tool's menu tables.
#include "level/EventResourceContainer.hpp"

namespace MirvoEditor {

EventResourceContainer::EventResourceContainer(MirvoEvent kind) : _event(kind) {
    using E = MirvoEvent;
    switch (kind) {
        case E::オブジェクト生成:
        case E::オブジェクト削除:
        case E::アイテム取得:
        case E::アイテム削除:
        case E::オブジェクト反転:
        case E::ステージ変更:
            _stringResources = {""};
            break;
        case E::オブジェクト移動:
            _intResources = {0};
            _floatResources = {1.0f};
            _stringResources = {""};
            _vectorResources = {Vec2{0, 0}};
            break;
        case E::アイテム合成:
            _stringResources = {"", "", ""};  // result, then two materials
            break;
        case E::ゲームクリア:
        case E::ゲームオーバー:
            _spriteResources = {nullptr};
            break;
        case E::イベント遅延:
        case E::フェードイン:
        case E::フェードアウト:
            _floatResources = {1.0f};
            break;
        case E::ステート変更:
        case E::レイヤ変更:
            _intResources = {0};
            _stringResources = {""};
            break;
        case E::音再生:
            _clipResources = {""};
            break;
        case E::オブジェクト回転:
            _floatResources = {0.0f, 0.0f};
            _stringResources = {""};
            break;
        case E::アイテム分岐:
        case E::オブジェクト分岐:
            _intResources = {0, 0, 0};
            _stringResources = {"", ""};
            break;
        case E::ステート分岐:
            _intResources = {0, 0, 0, 0};
            _stringResources = {"", ""};
            break;
        case E::プレイヤー分岐:
            _intResources = {0, 0, 0, 0};
            _stringResources = {""};
            break;
        case E::主人公ステート変更:
            _intResources = {0};
            break;
        case E::レイキャスト:
            _intResources = {0};
            _stringResources = {""};
            break;
        case E::別フロー呼び出し:
            _intResources = {0, 0};
            _stringResources = {""};
            break;
        case E::カラー変更:
            _stringResources = {""};
            _colorResources = {Color::White()};
            break;
        case E::主人公非表示:
        case E::主人公表示:
        case E::画面固定:
        case E::画面揺れ:
        case E::MAX:
            break;
    }
}

const EventMenu& EventResourceContainer::EventMenuDictionary() {
    using E = MirvoEvent;
    static const EventMenu menu = {
        {"オブジェクト生成", E::オブジェクト生成},
        {"オブジェクト移動", E::オブジェクト移動},
        {"オブジェクト回転", E::オブジェクト回転},
        {"オブジェクト削除", E::オブジェクト削除},
        {"オブジェクト反転", E::オブジェクト反転},
        {"ステート変更", E::ステート変更},
        {"レイヤー変更", E::レイヤ変更},
        {"アイテム取得", E::アイテム取得},
        {"アイテム合成", E::アイテム合成},
        {"アイテム削除", E::アイテム削除},
        {"条件分岐/アイテム分岐", E::アイテム分岐},
        {"条件分岐/オブジェクト", E::オブジェクト分岐},
        {"条件分岐/ステート", E::ステート分岐},
        {"条件分岐/プレイヤー", E::プレイヤー分岐},
        {"ゲームクリア", E::ゲームクリア},
        {"ゲームオーバー", E::ゲームオーバー},
        {"イベント遅延", E::イベント遅延},
        {"音再生", E::音再生},
        {"フェードイン", E::フェードイン},
        {"フェードアウト", E::フェードアウト},
        {"主人公非表示", E::主人公非表示},
        {"主人公表示", E::主人公表示},
        {"主人公ステート変更", E::主人公ステート変更},
        {"ステージ変更", E::ステージ変更},
        {"画面固定", E::画面固定},
        {"レイキャスト", E::レイキャスト},
        {"別フロー呼び出し", E::別フロー呼び出し},
        {"画面揺れ", E::画面揺れ},
        {"カラー変更", E::カラー変更},
    };
    return menu;
}

const EventMenu& EventResourceContainer::StartEventMenuDictionary() {
    // The full menu without the branches, the clear and fail steps, the call and the shake.
    static const EventMenu menu = [] {
        EventMenu rows;
        for (const auto& row : EventMenuDictionary()) {
            const MirvoEvent kind = row.second;
            const bool eventListOnly = IsBranch(kind) || kind == MirvoEvent::ゲームクリア ||
                                       kind == MirvoEvent::ゲームオーバー || kind == MirvoEvent::別フロー呼び出し ||
                                       kind == MirvoEvent::画面揺れ;
            if (!eventListOnly) rows.push_back(row);
        }
        return rows;
    }();
    return menu;
}

}  // namespace MirvoEditor
