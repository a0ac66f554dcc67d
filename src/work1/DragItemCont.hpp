// One slot of the inventory bar: the item it holds, dragged by the player; the tag of the stage object it
// last started to touch is where a drop goes.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"

class DragItemCont : public Component {
public:
    static constexpr std::string_view kTypeName = "DragItemCont";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Vec3 startR;                  // local position when the current drag began
    std::string stageName;        // the active scene, read at start
    std::string myName;           // the held item's name (its picture's resource path); empty: free
    std::string receivingObjTag;  // tag of the stage object last entered; empty: touching nothing

    void Start() override;
    unsigned PointerHandlers() const override { return kBeginDrag | kDrag | kEndDrag; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    // Hands the item to the stage script; true when the drop used it up.
    bool Drop();
};
