// One state of a stage object: its animation frames and its event lists.
#pragma once
#include <vector>

#include "level/EventResources.hpp"

class Image;

namespace MirvoEditor {

class StageObjectEventResources {
public:
    std::vector<const Image*> _sprites{nullptr};  // frame 0 fixes size and pivot; one empty entry by default
    bool _isAnimate = false;
    float animationTime = 0.0f;  // seconds per frame
    bool isLooping = true;
    // Addressed by index from branch and call steps.
    std::vector<MirvoEditor::EventResources> _eventResources;

    // A new frame list with the same images, the flags, and a copy of every event list, in order.
    StageObjectEventResources() = default;
    StageObjectEventResources(const StageObjectEventResources&) = default;
    StageObjectEventResources(StageObjectEventResources&&) noexcept = default;
    StageObjectEventResources& operator=(const StageObjectEventResources&) = default;
    StageObjectEventResources& operator=(StageObjectEventResources&&) noexcept = default;

    std::vector<MirvoEditor::EventResources>& EventResources() { return _eventResources; }
    const std::vector<MirvoEditor::EventResources>& EventResources() const { return _eventResources; }
};

}  // namespace MirvoEditor
