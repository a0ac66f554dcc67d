// A position-based placement of the five bar slots (bar positions with "space" tags), for scene
// bindings; the stage flow fills slots through UIManager.SetItemList instead.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/Component.hpp"

class ItemlistManager : public Component {
public:
    static constexpr std::string_view kTypeName = "ItemlistManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    std::array<GameObject*, 5> items{};      // "Item1" … "Item5", found when it wakes
    std::array<bool, 5> inSpace{};           // bar positions 1 … 5 taken

    // Finds the five slots and hides them.
    void Awake() override;
    // Places slot 1 … 5 at the first free bar position and shows it; other numbers do nothing.
    void DisplayItem(int itemNo);
    // "space1" … "space5" free their position; any other tag does nothing.
    void SpaceUpdate(const std::string& tag);
};
