// The authored game-wide data: prototype flag, item sound, music, store address, language bundles and
// the Work 2 levels in play order.
#pragma once
#include <string>
#include <vector>

#include "level/LevelData.hpp"
#include "level/LocalizeResource.hpp"
#include "level/LocalizeTarget.hpp"

namespace MirvoEditor {

struct GameData {
    bool isPrototype = false;
    std::string itemSound;  // sound resource path; empty when none
    std::string bgm;        // sound resource path of the game's music
    std::string androidReviewURL;
    std::vector<LocalizeResource> localizeResources;
    std::vector<LevelData> levelDatas;  // LevelManager::LevelNumber() indexes it

    int levelCount() const { return static_cast<int>(levelDatas.size()); }

    // The bundle for `target`, else the Japanese one; null when neither exists.
    const LocalizeResource* GetLocalizeResource(LocalizeTarget target) const;
};

}  // namespace MirvoEditor
