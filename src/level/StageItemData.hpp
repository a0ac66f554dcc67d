// One item of a level: its picture (which is also its identity when dropped) and its name.
#pragma once
#include <string>
#include <utility>

class Image;

namespace MirvoEditor {

class StageItemData {
public:
    bool _isDisposable = true;  // leaves the bar once used successfully
    const Image* _sprite = nullptr;
    std::string _name = "Item";  // steps find the item by it (the first with the name)

    StageItemData() = default;
    explicit StageItemData(std::string name) : _name(std::move(name)) {}
};

}  // namespace MirvoEditor
