// The bundle lookup of the game data.
#include "shell/GameData.hpp"

namespace MirvoEditor {

// Searches localizeResources in order, so the first of duplicate bundles wins; the returned
// pointer aims into that vector and lasts only while it stays unchanged.
const LocalizeResource* GameData::GetLocalizeResource(LocalizeTarget target) const {
    auto find = [this](LocalizeTarget t) -> const LocalizeResource* {
        for (const auto& bundle : localizeResources)
            if (bundle.localizeTarget == t) return &bundle;
        return nullptr;
    };
    if (const LocalizeResource* bundle = find(target)) return bundle;
    return find(LocalizeTarget::日本);
}

}  // namespace MirvoEditor
