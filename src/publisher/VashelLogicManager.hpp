// The publisher's game-logic manager, made when analytics start; it has nothing to set up.
#pragma once
#include <string_view>

#include "publisher/VashelSingletonComponent.hpp"

class VashelLogicManager : public VashelSingletonComponent<VashelLogicManager> {
public:
    static constexpr std::string_view kTypeName = "VashelLogicManager";
    std::string_view TypeName() const override { return kTypeName; }

    void Init() {}
};
