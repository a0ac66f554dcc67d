// Shows its object only when the outside address it is about is set, so that no player meets a link that
// goes nowhere: `address` names a "pages" setting of the settings file ("storePageUrl", "developerSiteUrl",
// ...) or the game data's "androidReviewURL"; with `whenSet` false it shows only while the address is not set
// (what stands in for the link). A hidden object's row (a CentredRow parent) closes up.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"

namespace MirvoEditor {

class ShownWithAddress : public Component {
public:
    static constexpr std::string_view kTypeName = "ShownWithAddress";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    std::string address;
    bool whenSet = true;

    // Whether `name` stands for an address (the content check reports one that does not).
    static bool Known(std::string_view name);
    // The address `name` stands for; empty when it is not set. An unknown name is logged and unset.
    static std::string Address(std::string_view name);

    void Start() override;
    void Fields(FieldVisitor& f) override {
        f.Field("address", address);
        f.Field("whenSet", whenSet);
    }
};

}  // namespace MirvoEditor
