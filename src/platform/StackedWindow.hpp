// Windows stacked above one another show one at a time: of the sibling objects carrying this component, only
// the frontmost open one is drawn and hit; the open ones behind it are covered until it closes.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

class StackedWindow : public Component {
public:
    static constexpr std::string_view kTypeName = "StackedWindow";
    std::string_view TypeName() const override { return kTypeName; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Restack() const;
};
