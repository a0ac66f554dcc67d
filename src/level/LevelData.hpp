// One Work 2 level as authored: background, protagonist, stage objects, items, start steps and texts.
#pragma once
#include <string>
#include <vector>

#include "level/EventResourceContainer.hpp"
#include "level/PlayerData.hpp"
#include "level/StageItemData.hpp"
#include "level/StageObjectData.hpp"
#include "platform/Vec.hpp"

class Image;

namespace MirvoEditor {

class LevelData {
public:
    std::string _version = "1.0.6";
    int _stageNumber = 0;
    Color _stageColor = Color::White();  // tints the background, the protagonist and objects with an image
    PlayerData _playerData;
    const Image* _backGround = nullptr;
    const Image* _stageSelectImage = nullptr;
    std::vector<StageItemData> _stageItems;
    std::vector<StageObjectData> _stageObjects;  // authoring order decides drawing ties and lookups
    std::vector<EventResourceContainer> _startEventContainers;
    // One text per LocalizeTarget (Japanese, English, Simplified and Traditional Chinese, Korean).
    std::vector<std::string> _hintTexts{"jp", "us", "zh-cn", "zh-tw", "ko"};
    std::vector<std::string> _answerTexts{"jp", "us", "zh-cn", "zh-tw", "ko"};

    LevelData() = default;
    // Copies every record below it (items, objects, steps, texts); images and the protagonist's
    // states are shared.
    LevelData(const LevelData&) = default;
    LevelData(LevelData&&) noexcept = default;
    LevelData& operator=(const LevelData&) = default;
    LevelData& operator=(LevelData&&) noexcept = default;

    // Overwrites this level with a copy of `source`, as the copy constructor makes it.
    void CopyValue(const LevelData& source) {
        if (this != &source) *this = source;
    }
};

}  // namespace MirvoEditor
