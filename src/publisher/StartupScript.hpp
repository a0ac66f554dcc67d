// Starts the crash reporting when its component starts, and says where the previous run's report is.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

class StartupScript : public Component {
public:
    static constexpr std::string_view kTypeName = "StartupScript";
    std::string_view TypeName() const override { return kTypeName; }

    void Start() override;
};
