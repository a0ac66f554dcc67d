// A row of buttons that closes up when some of them are hidden: Arrange() sets the shown children side by
// side, `spacing` apart, centred on the row, each keeping its height in the row.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

namespace MirvoEditor {

class CentredRow : public Component {
public:
    static constexpr std::string_view kTypeName = "CentredRow";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    float spacing = 120;  // between the centres of neighbours

    void Arrange();
    void Fields(FieldVisitor& f) override { f.Field("spacing", spacing); }
};

}  // namespace MirvoEditor
