// Shows the native advertisement while its panel is active: not on the clear panel of the first Work 2
// stage ("Panel_GameClear" while the saved Work 2 progress is 1).
#pragma once
#include <functional>
#include <string_view>

#include "platform/Component.hpp"
#include "platform/RunState.hpp"

class NativeADController : public Component {
public:
    static constexpr std::string_view kTypeName = "NativeADController";
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr std::string_view kFirstClearPanel = "Panel_GameClear";
    // The saved Work 2 progress, from the game (the publisher layer does not know the save file).
    struct RunValues {
        std::function<int()> work2Progress;
    };
    static std::function<int()>& Work2Progress() { return RunState::Current().Part<RunValues>().work2Progress; }

    void OnEnable() override;
    void OnDisable() override;
};
