// The item bar's layout: shown items in authoring order, one slot each from the left.
#pragma once
#include <vector>

namespace MirvoEditor {

class ItemObject;

class ItemClamper {
public:
    static constexpr float minX = 272;  // half the span of the first five slots

    // The i-th shown item goes to (minX * 0.5 * i - minX, 0).
    static void Update(const std::vector<ItemObject*>& items);
};

}  // namespace MirvoEditor
